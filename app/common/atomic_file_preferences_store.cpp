/*
 * Keeps preferences as one JSON object in one file, with reads and writes queued on a single
 * worker so that they run in the order they were asked for. A change starts from the cached
 * object, or from the file when nothing is cached, edits a copy, writes the whole copy out and
 * only then makes it the cache. Only queued tasks touch the cache, so it needs no lock.
 */
#include "app/common/atomic_file_preferences_store.h"

#include "app/common/common_print.h"
#include "app/common/safe_file_write.h"
#include "app/common/unique_suffix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <stdexcept>

namespace common {
namespace {

// Goes through UTF-16 so that names outside the narrow code page survive on Windows.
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
    // Queued tasks hold this, so they must finish before the members they use are destroyed.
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
        // Merges by key: stored keys that values lacks stay as they are.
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
            // An empty prefix matches every key and so leaves an empty object.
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
        // Filters only the returned copy; the cache keeps every key for later changes.
        if (result.values)
            result.values = withPrefix(*result.values, prefix);
        return result;
    });
}

QFuture<PreferencesMoveResult> AtomicFilePreferencesStore::moveAside()
{
    return enqueue([this] {
        // Dropped even if the rename then fails, so the next operation reads what is on disk.
        m_cache.reset();
        PreferencesMoveResult result;
        // Having no file is not an error: movedTo and error both stay empty.
        if (!QFileInfo::exists(m_path))
            return result;
        // The new name stays in the same folder, so the rename need not cross file systems.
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
    QFile file(m_path);
    if (!file.exists()) {
        m_cache = PreferenceValues::object();
        return {m_cache, {}};
    }
    // A failure from here on leaves the cache unset, so the next operation tries the file again.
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
        // Valid JSON of another kind, such as an array, counts as an empty set of preferences.
        m_cache = parsed.is_object() ? std::move(parsed) : PreferenceValues::object();
        return {m_cache, {}};
    } catch (const PreferenceValues::exception& error) {
        return {std::nullopt, error.what()};
    }
}

bool AtomicFilePreferencesStore::update(const std::function<void(PreferenceValues&)>& change)
{
    const PreferencesReadResult loaded = load();
    // A file that could not be loaded stops the change, since writing now would replace its
    // contents with this change alone.
    if (!loaded.values) {
        commonPrint().log("Save preferences failed: " + loaded.error, models::LogLevel::Warning);
        return false;
    }
    // Edited as a copy so that a failed write leaves the cache without the change.
    PreferenceValues changed = *loaded.values;
    change(changed);
    if (const std::string error = write(changed.dump()); !error.empty()) {
        commonPrint().log("Save preferences failed: " + error, models::LogLevel::Warning);
        return false;
    }
    m_cache = std::move(changed);
    return true;
}

// Gives the error's text, or an empty string on success, which is what update tests for.
std::string AtomicFilePreferencesStore::write(const std::string& text)
{
    try {
        writeFileSafely(m_path, QByteArray::fromStdString(text));
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

} // namespace common
