#include "app/database/rows/row_operations.h"

#include "app/common/common_print.h"

#include <map>
#include <tuple>

namespace database {

namespace {

enum class Returning { No, RowId };

std::string buildUpsert(const Companion& companion, Returning returning)
{
    const TableDefinition& table = companion.table();
    std::string columns;
    std::string placeholders;
    std::string updates;
    for (const auto& [column, value] : companion.values()) {
        const std::string name = quoteIdentifier(column);
        columns += (columns.empty() ? "" : ", ") + name;
        placeholders += placeholders.empty() ? "?" : ", ?";
        const bool isKey =
            std::find(table.keys.begin(), table.keys.end(), column) != table.keys.end();
        if (!isKey)
            updates += (updates.empty() ? "" : ", ") + name + " = excluded." + name;
    }
    std::string keys;
    for (const std::string& key : table.keys)
        keys += (keys.empty() ? "" : ", ") + quoteIdentifier(key);
    // With nothing but the key present, a no-op update still lets RETURNING answer the row.
    if (updates.empty())
        updates = quoteIdentifier(table.keys.front()) + " = excluded." +
                  quoteIdentifier(table.keys.front());
    std::string sql = "INSERT INTO " + quoteIdentifier(table.name) + " (" + columns + ") VALUES (" +
                      placeholders + ") ON CONFLICT (" + keys + ") DO UPDATE SET " + updates;
    if (returning == Returning::RowId)
        sql += " RETURNING rowid";
    return sql;
}

// The statement text depends only on the table and which columns are present, so it is made
// once per shape: bulk writes would otherwise spend more on building text than on SQLite.
const std::string& upsertStatement(const Companion& companion, Returning returning)
{
    using Shape = std::tuple<const TableDefinition*, std::uint64_t, Returning>;
    thread_local std::map<Shape, std::string> statements;
    std::uint64_t present = 0;
    const auto& columns = companion.table().columns;
    std::size_t position = 0;
    for (const auto& entry : companion.values()) {
        while (columns[position].name != entry.first)
            ++position;
        present |= std::uint64_t(1) << position;
    }
    const Shape shape{&companion.table(), present, returning};
    auto found = statements.find(shape);
    if (found == statements.end())
        found = statements.emplace(shape, buildUpsert(companion, returning)).first;
    return found->second;
}

SqlParams valuesOf(const Companion& companion)
{
    SqlParams params;
    params.reserve(companion.values().size());
    for (const auto& entry : companion.values())
        params.push_back(entry.second);
    return params;
}

} // namespace

std::int64_t upsertRow(Connection& connection, const Companion& companion)
{
    companion.validate(WriteKind::Insert);
    const SqlRows rows =
        connection.query(upsertStatement(companion, Returning::RowId), valuesOf(companion));
    return std::get<std::int64_t>(rows.at(0).at(0));
}

void upsertRows(Connection& connection, const std::vector<Companion>& companions)
{
    // The companions outlive each statement, so their values are bound where they are.
    std::vector<const SqlValue*> params;
    connection.transaction([&](Connection& c) {
        for (const Companion& companion : companions) {
            companion.validate(WriteKind::Insert);
            params.clear();
            for (const auto& entry : companion.values())
                params.push_back(&entry.second);
            c.executeInPlace(upsertStatement(companion, Returning::No), params);
        }
    });
}

int updateWhere(Connection& connection, const Companion& companion, const Filter& filter)
{
    companion.validate(WriteKind::Update);
    if (companion.values().empty())
        return 0;
    std::string sets;
    for (const auto& entry : companion.values())
        sets += (sets.empty() ? "" : ", ") + quoteIdentifier(entry.first) + " = ?";
    SqlParams params = valuesOf(companion);
    params.insert(params.end(), filter.params.begin(), filter.params.end());
    return connection.execute("UPDATE " + quoteIdentifier(companion.table().name) + " SET " + sets +
                                  filter.whereClause(),
                              params);
}

void replaceRows(Connection& connection, const TableDefinition& table,
                 const std::vector<Companion>& companions, const Filter& filter,
                 PreDelete preDelete)
{
    connection.transaction([&](Connection& c) {
        if (preDelete == PreDelete::Yes)
            deleteWhere(c, table, filter);
        upsertRows(c, companions);
        if (preDelete == PreDelete::No)
            deleteWhere(c, table, filter);
    });
}

int deleteWhere(Connection& connection, const TableDefinition& table, const Filter& filter)
{
    return connection.execute("DELETE FROM " + quoteIdentifier(table.name) + filter.whereClause(),
                              filter.params);
}

int deleteInChunks(Connection& connection, const TableDefinition& table,
                   const std::vector<SqlValue>& keys, const std::string& keyColumn)
{
    int statements = 0;
    for (std::size_t start = 0; start < keys.size(); start += kDeleteChunk) {
        const std::size_t end = std::min(keys.size(), start + kDeleteChunk);
        std::string placeholders;
        for (std::size_t i = start; i < end; ++i)
            placeholders += i == start ? "?" : ", ?";
        connection.execute("DELETE FROM " + quoteIdentifier(table.name) + " WHERE " +
                               quoteIdentifier(keyColumn) + " IN (" + placeholders + ")",
                           SqlParams(keys.begin() + static_cast<std::ptrdiff_t>(start),
                                     keys.begin() + static_cast<std::ptrdiff_t>(end)));
        ++statements;
    }
    return statements;
}

Query<std::int64_t> countRows(const TableDefinition& table, Filter filter)
{
    return {"SELECT COUNT(*) AS count FROM " + quoteIdentifier(table.name) + filter.whereClause(),
            std::move(filter.params),
            [](const SqlRows& rows) { return rows.at(0).integer("count"); }};
}

namespace detail {

void reportUnreadableRow(const std::string& table, const std::exception& error)
{
    common::commonPrint().log("Skipped unreadable " + table + " row: " + error.what(),
                              models::LogLevel::Warning);
}

} // namespace detail

} // namespace database
