#include "app/settings/atomic_file_preferences_store.h"

#include "app/common/common_print.h"
#include "app/common/owner_only_files.h"
#include "app/common/safe_file_write.h"
#include "app/common/unique_suffix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <stdexcept>

namespace settings {
namespace {

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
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

AtomicFilePreferencesStore::AtomicFilePreferencesStore(QString path) : m_path(std::move(path))
{
    // One thread, first in first out: the chain that keeps operations from overlapping.
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);
}

AtomicFilePreferencesStore::~AtomicFilePreferencesStore()
{
    m_worker.waitForDone();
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

QFuture<records::Result<PreferenceValues>> AtomicFilePreferencesStore::getAll(std::string prefix)
{
    return enqueue([this, prefix = std::move(prefix)] {
        records::Result<PreferenceValues> result = load();
        if (!result)
            return result;
        return records::Result<PreferenceValues>(withPrefix(result.value(), prefix));
    });
}

QFuture<std::exception_ptr> AtomicFilePreferencesStore::lastWriteFailure()
{
    return enqueue([this] { return m_lastWriteFailure; });
}

QFuture<records::Result<QString>> AtomicFilePreferencesStore::moveAside()
{
    return enqueue([this]() -> records::Result<QString> {
        m_cache.reset();
        if (!QFileInfo::exists(m_path))
            return QString();
        const QString movedTo =
            m_path + QStringLiteral(".damaged-") + QString::fromStdString(common::uniqueSuffix());
        std::error_code error;
        std::filesystem::rename(toPath(m_path), toPath(movedTo), error);
        if (error)
            return records::Result<QString>::failure("move_failed", error.message());
        return movedTo;
    });
}

records::Result<PreferenceValues> AtomicFilePreferencesStore::load()
{
    using Read = records::Result<PreferenceValues>;
    if (m_cache)
        return *m_cache;
    QFile file(m_path);
    if (!file.exists()) {
        m_cache = PreferenceValues::object();
        return *m_cache;
    }
    // A file of an earlier version may be open to others; the next write would narrow it too,
    // but it may be long in coming.
    common::restrictFileToOwner(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return Read::failure("unreadable", "Cannot open " + m_path.toStdString() + ": " +
                                               file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Read::failure("unreadable", "Cannot read " + m_path.toStdString() + ": " +
                                               file.errorString().toStdString());
    if (bytes.isEmpty()) {
        m_cache = PreferenceValues::object();
        return *m_cache;
    }
    try {
        PreferenceValues parsed = PreferenceValues::parse(bytes.begin(), bytes.end());
        m_cache = parsed.is_object() ? std::move(parsed) : PreferenceValues::object();
        return *m_cache;
    } catch (const PreferenceValues::parse_error& error) {
        // Only where: the parser's own message quotes the text, and this file holds passwords.
        return Read::failure("malformed", m_path.toStdString() + " is not JSON (at byte " +
                                              std::to_string(error.byte) + ")");
    } catch (const PreferenceValues::exception& error) {
        return Read::failure("malformed", error.what());
    }
}

bool AtomicFilePreferencesStore::update(const std::function<void(PreferenceValues&)>& change)
{
    m_lastWriteFailure = nullptr;
    const records::Result<PreferenceValues> loaded = load();
    if (!loaded) {
        common::commonPrint().log("Save preferences failed: " + loaded.error().message,
                                  models::LogLevel::Warning);
        return false;
    }
    PreferenceValues changed = loaded.value();
    change(changed);
    if (std::exception_ptr failure = write(changed.dump())) {
        m_lastWriteFailure = std::move(failure);
        return false;
    }
    m_cache = std::move(changed);
    return true;
}

std::exception_ptr AtomicFilePreferencesStore::write(const std::string& text)
{
    try {
        common::writeFileSafely(m_path, QByteArray::fromStdString(text),
                                common::FileAccess::OwnerOnly);
        return nullptr;
    } catch (const std::runtime_error& error) {
        common::commonPrint().log(std::string("Save preferences failed: ") + error.what(),
                                  models::LogLevel::Warning);
        return std::current_exception();
    }
}

} // namespace settings
