#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace database {

// The values of one row of a bulk write, bound in placeholder order where they live: nothing
// is copied, so a text must stay unchanged until the row has been written.
class RowBinding final {
public:
    explicit RowBinding(sqlite3_stmt* statement) : m_statement(statement) {}

    RowBinding& integer(std::int64_t value);
    RowBinding& text(std::string_view value);
    RowBinding& null();
    RowBinding& optionalInteger(const std::optional<std::int64_t>& value);
    RowBinding& optionalText(const std::optional<std::string>& value);

    [[nodiscard]] int count() const { return m_count; }
    // The first SQLite error code a bind answered, SQLITE_OK (0) when none failed.
    [[nodiscard]] int failure() const { return m_failure; }

private:
    void note(int result);

    sqlite3_stmt* m_statement;
    int m_count = 0;
    int m_failure = 0;
};

} // namespace database
