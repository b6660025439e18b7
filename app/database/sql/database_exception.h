#pragma once

#include "app/models/record/coded_exception.h"

#include <string>

namespace database {

// A failed database operation. The code is stable: "open_failed", "statement_failed",
// "constraint_failed", "busy", "unreadable_column", "invalid_data", "newer_version",
// "too_many_rows", "closed"; the message says what failed and SQLite's own text.
class DatabaseException final : public records::CodedException {
public:
    DatabaseException(std::string code, const std::string& message)
        : CodedException(message, std::move(code), message, std::nullopt)
    {}
};

} // namespace database
