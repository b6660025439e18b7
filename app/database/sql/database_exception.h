#pragma once

#include <stdexcept>
#include <string>

namespace database {

// A failed database operation. The code is stable: "open_failed", "statement_failed",
// "constraint_failed", "busy", "unreadable_column", "invalid_data", "newer_version",
// "too_many_rows", "closed"; the message says what failed and SQLite's own text.
class DatabaseException final : public std::runtime_error {
public:
    DatabaseException(std::string code, const std::string& message)
        : std::runtime_error(message), m_code(std::move(code))
    {}

    [[nodiscard]] const std::string& code() const { return m_code; }

private:
    std::string m_code;
};

} // namespace database
