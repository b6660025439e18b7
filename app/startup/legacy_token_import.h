#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace settings {
class PreferenceCache;
} // namespace settings

namespace startup {

// Files larger than this are not the earlier edition's preferences and are not read.
inline constexpr qint64 kLegacyPreferencesMaxBytes = 2'097'152;

// The earlier desktop edition's preferences file under the roaming folder; none without one.
[[nodiscard]] QStringList legacyPreferenceFiles(const std::optional<QString>& roamingFolder);

// Carries the panel login record of the earlier desktop edition over once: when the store has
// nothing under recordKey and the candidate files agree on exactly one acceptable record (a
// fallback record of version 2 without a key reference), that record's text is stored and read
// back. Unreadable, oversized or unacceptable files contribute nothing; files that disagree
// import nothing. Throws std::runtime_error when the record did not reach the file or did not
// read back the same.
QCoro::Task<void> importLegacyTokenRecord(settings::PreferenceCache& preferences,
                                          std::string recordKey, QStringList candidates);

} // namespace startup
