#pragma once

#include "app/database/sql/sql_value.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace database {

// The row a statement stands on, read where SQLite holds it: nothing is copied until a caller
// takes a value, and a text viewed here is valid only until the statement steps again.
class SteppedRow final {
public:
    SteppedRow(sqlite3_stmt* statement, const std::vector<std::string>& labels)
        : m_statement(statement), m_labels(&labels)
    {}

    [[nodiscard]] std::size_t size() const { return m_labels->size(); }
    [[nodiscard]] const std::vector<std::string>& labels() const { return *m_labels; }
    [[nodiscard]] SqlValueView at(std::size_t index) const;
    // The value under label, looking at position first, or none when the result has no such
    // column.
    [[nodiscard]] std::optional<SqlValueView> view(std::string_view label,
                                                   std::size_t position = 0) const;

private:
    sqlite3_stmt* m_statement;
    const std::vector<std::string>* m_labels;
};

// Called once per row as a statement steps; it must not run statements on the same connection.
using RowVisitor = std::function<void(const SteppedRow&)>;

// Steps a statement to its end, handing every row to the visitor. expectedRows, when known, is
// how many rows it will hand over, so that a long list is sized once instead of being moved
// as it grows; it is a hint, counted before the stepping starts.
struct RowStream {
    std::function<void(const RowVisitor&)> step;
    std::size_t expectedRows = 0;

    void operator()(const RowVisitor& visit) const { step(visit); }
};

} // namespace database
