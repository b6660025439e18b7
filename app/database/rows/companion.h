#pragma once

#include "app/database/rows/row_codec.h"
#include "app/database/schema/table_definition.h"

#include <string>

namespace database {

enum class WriteKind { Insert, Update };

// The column values of a write that sets only some columns. A column is present (and then may
// be NULL) or absent; only present columns are written. Values keep the table's column order.
class Companion final {
public:
    explicit Companion(const TableDefinition& table) : m_table(&table) {}

    // Every column of the record present; a nullable column without a value writes NULL.
    template <typename R>
    [[nodiscard]] static Companion of(const R& record)
    {
        Companion companion(RowCodec<R>::table());
        companion.m_values = columnValues(record, NullColumns::Write);
        return companion;
    }

    // Marks column present with value (nullptr for NULL). The column must be the table's.
    Companion& set(const std::string& column, SqlValue value);
    Companion& unset(const std::string& column);

    [[nodiscard]] const TableDefinition& table() const { return *m_table; }
    [[nodiscard]] const ColumnValues& values() const { return m_values; }
    [[nodiscard]] const SqlValue* find(const std::string& column) const;

    // Checks the present values and, for an insert, that every required column is present;
    // throws DatabaseException("invalid_data") naming each failed field.
    void validate(WriteKind kind) const;

    // "ScriptsCompanion(id: 1, label: "a", url: null)", present columns only.
    [[nodiscard]] std::string toString() const;

private:
    const TableDefinition* m_table;
    ColumnValues m_values;
};

// profile_id → profileId.
[[nodiscard]] std::string fieldName(const std::string& column);

} // namespace database
