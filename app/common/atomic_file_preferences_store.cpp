#include "app/common/atomic_file_preferences_store.h"

#include "app/common/common_print.h"
#include "app/common/unique_suffix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <thread>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace common {
namespace {

constexpr int kRenameAttempts = 10;
constexpr std::chrono::milliseconds kRenameRetryDelay{50};

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

bool syncToDisk(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef _WIN32
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

PreferenceValues withPrefix(const PreferenceValues& values, std::string_view prefix)
{
    PreferenceValues selected = PreferenceValues::object();
    for (const auto& [key, value] : values.items()) {
        if (key.starts_with(prefix))
            selected[key] = value;
    }
    return selected;
}

} // namespace

PreferencesFileOps PreferencesFileOps::system()
{
    return {
        .rename = [](const std::filesystem::path& from, const std::filesystem::path& to,
                     std::error_code& error) { std::filesystem::rename(from, to, error); },
        .sleep = [](std::chrono::milliseconds delay) { std::this_thread::sleep_for(delay); },
    };
}

AtomicFilePreferencesStore::AtomicFilePreferencesStore(QString path, PreferencesFileOps fileOps)
    : m_path(std::move(path)), m_fileOps(std::move(fileOps))
{
    // One thread, first in first out: the chain that keeps operations from overlapping.
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);
}

AtomicFilePreferencesStore::~AtomicFilePreferencesStore()
{
    m_worker.waitForDone();
}

QString AtomicFilePreferencesStore::temporaryPath() const
{
    return m_path + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid()) +
           QStringLiteral(".tmp");
}

QFuture<bool> AtomicFilePreferencesStore::setValue(std::string key, PreferenceValues value)
{
    return enqueue([this, key = std::move(key), value = std::move(value)] {
        return update([&](PreferenceValues& values) { values[key] = value; });
    });
}

QFuture<bool> AtomicFilePreferencesStore::setValues(PreferenceValues values)
{
    return enqueue([this, values = std::move(values)] {
        return update([&](PreferenceValues& current) { current.update(values); });
    });
}

QFuture<bool> AtomicFilePreferencesStore::remove(std::string key)
{
    return enqueue([this, key = std::move(key)] {
        return update([&](PreferenceValues& values) { values.erase(key); });
    });
}

QFuture<bool> AtomicFilePreferencesStore::clear(std::string prefix)
{
    return enqueue([this, prefix = std::move(prefix)] {
        return update([&](PreferenceValues& values) {
            PreferenceValues kept = PreferenceValues::object();
            for (const auto& [key, value] : values.items()) {
                if (!key.starts_with(prefix))
                    kept[key] = value;
            }
            values = std::move(kept);
        });
    });
}

QFuture<PreferencesReadResult> AtomicFilePreferencesStore::getAll(std::string prefix)
{
    return enqueue([this, prefix = std::move(prefix)] {
        PreferencesReadResult result = load();
        if (result.values)
            result.values = withPrefix(*result.values, prefix);
        return result;
    });
}

QFuture<PreferencesMoveResult> AtomicFilePreferencesStore::moveAside()
{
    return enqueue([this] {
        m_cache.reset();
        PreferencesMoveResult result;
        if (!QFileInfo::exists(m_path))
            return result;
        result.movedTo =
            m_path + QStringLiteral(".damaged-") + QString::fromStdString(uniqueSuffix());
        std::error_code error;
        std::filesystem::rename(toPath(m_path), toPath(result.movedTo), error);
        if (error) {
            result.movedTo.clear();
            result.error = error.message();
        }
        return result;
    });
}

PreferencesReadResult AtomicFilePreferencesStore::load()
{
    if (m_cache)
        return {m_cache, {}};
    sweepTemporaryFiles();
    QFile file(m_path);
    if (!file.exists()) {
        m_cache = PreferenceValues::object();
        return {m_cache, {}};
    }
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt,
                "Cannot open " + m_path.toStdString() + ": " + file.errorString().toStdString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt,
                "Cannot read " + m_path.toStdString() + ": " + file.errorString().toStdString()};
    if (bytes.isEmpty()) {
        m_cache = PreferenceValues::object();
        return {m_cache, {}};
    }
    try {
        PreferenceValues parsed = PreferenceValues::parse(bytes.begin(), bytes.end());
        m_cache = parsed.is_object() ? std::move(parsed) : PreferenceValues::object();
        return {m_cache, {}};
    } catch (const PreferenceValues::exception& error) {
        return {std::nullopt, error.what()};
    }
}

bool AtomicFilePreferencesStore::update(const std::function<void(PreferenceValues&)>& change)
{
    const PreferencesReadResult loaded = load();
    if (!loaded.values) {
        commonPrint().log("Save preferences failed: " + loaded.error, models::LogLevel::Warning);
        return false;
    }
    PreferenceValues changed = *loaded.values;
    change(changed);
    if (const std::string error = write(changed.dump()); !error.empty()) {
        commonPrint().log("Save preferences failed: " + error, models::LogLevel::Warning);
        return false;
    }
    m_cache = std::move(changed);
    return true;
}

std::string AtomicFilePreferencesStore::write(const std::string& text)
{
    const QString temporary = temporaryPath();
    const auto fail = [&](std::string error) {
        QFile::remove(temporary);
        return error;
    };
    if (!QDir().mkpath(QFileInfo(temporary).absolutePath()))
        return fail("Cannot create the folder of " + temporary.toStdString());
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail("Cannot open " + temporary.toStdString() + ": " +
                    file.errorString().toStdString());
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !syncToDisk(file)) {
        const std::string reason = file.errorString().toStdString();
        file.close();
        return fail("Cannot write " + temporary.toStdString() + ": " + reason);
    }
    file.close();
    std::error_code error;
    for (int attempt = 1; attempt <= kRenameAttempts; ++attempt) {
        m_fileOps.rename(toPath(temporary), toPath(m_path), error);
        if (!error)
            return {};
        if (attempt < kRenameAttempts)
            m_fileOps.sleep(kRenameRetryDelay);
    }
    return fail("Cannot replace " + m_path.toStdString() + ": " + error.message());
}

void AtomicFilePreferencesStore::sweepTemporaryFiles()
{
    if (m_swept)
        return;
    m_swept = true;
    const QFileInfo info(m_path);
    const QRegularExpression temporaryName(QStringLiteral("\\A") +
                                           QRegularExpression::escape(info.fileName()) +
                                           QStringLiteral("\\.[0-9]+\\.tmp\\z"));
    const QDir folder = info.absoluteDir();
    const QStringList candidates =
        folder.entryList({info.fileName() + QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
    for (const QString& name : candidates) {
        if (temporaryName.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

} // namespace common
