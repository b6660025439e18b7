#pragma once

#include "app/common/common_codes.h"
#include "app/models/record/coded_exception.h"
#include "app/settings/atomic_file_preferences_store.h"

#include <QCoroTask>
#include <QFuture>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace settings {

// A stored preference holds a value of another type than the one asked for: "wrong_type".
class PreferenceTypeError final : public records::CodedException {
public:
    explicit PreferenceTypeError(const std::string& message)
        : CodedException(message, common::codes::kWrongType, message, std::nullopt)
    {}
};

// The typed, in-memory view of the preferences store that the application reads and writes.
// Keys are given without the namespace prefix. Changes apply in memory at once and are
// written through to the store; per-key write generations keep a reload from undoing a change
// made while it ran. Main thread only.
//
// When the file could not be read, the cache starts empty and keeps every change in memory
// only, leaving the damaged file untouched; the first such change is reported once.
// recover() then moves the damaged file aside, unchanged, and writes the changes kept.
class PreferenceCache final {
public:
    PreferenceCache(AtomicFilePreferencesStore& store,
                    const records::Result<PreferenceValues>& initial);

    [[nodiscard]] std::optional<std::string> getString(const std::string& key) const;
    [[nodiscard]] std::optional<bool> getBool(const std::string& key) const;
    [[nodiscard]] std::optional<std::int64_t> getInt(const std::string& key) const;
    [[nodiscard]] bool containsKey(const std::string& key) const;

    // Each resolves to whether the file now holds the change.
    QFuture<bool> setString(const std::string& key, const std::string& value);
    QFuture<bool> setBool(const std::string& key, bool value);
    QFuture<bool> setInt(const std::string& key, std::int64_t value);
    QFuture<bool> remove(const std::string& key);
    QFuture<bool> clear();

    // Takes over what the file holds now, except keys changed here since the reload started;
    // a clear or a later reload in the meantime makes it change nothing. False when the file
    // could not be read.
    QCoro::Task<bool> reload();

    // Whether changes reach the file.
    [[nodiscard]] bool isAvailable() const { return !m_damage.has_value(); }
    // Why the file could not be read, while it cannot.
    [[nodiscard]] const std::optional<std::string>& damage() const { return m_damage; }
    // Moves the unreadable file aside and writes the values held in memory to a new one.
    // True when the cache is available afterwards.
    QCoro::Task<bool> recover();
    // Moves the file aside, unchanged, and writes the values held in memory to a new one, so
    // that a value about to be replaced survives in the copy. Gives the copy's path; none when
    // the file could not be moved or rewritten (an unreadable file stays as it was).
    QCoro::Task<std::optional<QString>> moveFileAside();

private:
    QFuture<bool> set(const std::string& key, const PreferenceValues& value);
    QFuture<bool> keptInMemory();
    [[nodiscard]] const PreferenceValues* find(const std::string& key) const;
    [[nodiscard]] static std::string prefixed(const std::string& key);
    [[nodiscard]] static std::map<std::string, PreferenceValues>
    withoutPrefix(const PreferenceValues& values);

    AtomicFilePreferencesStore& m_store;
    std::map<std::string, PreferenceValues> m_values;
    std::int64_t m_writeGeneration = 0;
    std::int64_t m_reloadGeneration = 0;
    std::int64_t m_clearGeneration = 0;
    std::map<std::string, std::int64_t> m_keyGenerations;
    std::optional<std::string> m_damage;
    bool m_damageReported = false;
};

} // namespace settings
