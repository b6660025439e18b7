#pragma once

#include "app/models/record/code_entry.h"

namespace database::codes {

using records::Audience;
using records::CodeEntry;

inline constexpr CodeEntry kOpenFailed{"open_failed", "database", Audience::Shown};
inline constexpr CodeEntry kStatementFailed{"statement_failed", "database", Audience::Shown};
inline constexpr CodeEntry kConstraintFailed{"constraint_failed", "database", Audience::Shown};
inline constexpr CodeEntry kBusy{"busy", "database", Audience::Shown};
// Its failure names the damaged file in its details' "file".
inline constexpr CodeEntry kDatabaseDamaged{"database_damaged", "database", Audience::Shown};
inline constexpr CodeEntry kUnreadableColumn{"unreadable_column", "database", Audience::Shown};
// The two whose messages are written for the user: a row that breaks a rule, a newer file.
inline constexpr CodeEntry kInvalidData{"invalid_data", "database", Audience::Shown};
inline constexpr CodeEntry kNewerVersion{"newer_version", "database", Audience::Shown};
inline constexpr CodeEntry kTooManyRows{"too_many_rows", "database", Audience::Shown};

inline constexpr const CodeEntry* kAll[] = {
    &kOpenFailed,       &kStatementFailed, &kConstraintFailed, &kBusy,        &kDatabaseDamaged,
    &kUnreadableColumn, &kInvalidData,     &kNewerVersion,     &kTooManyRows,
};

} // namespace database::codes
