#pragma once

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <string>

// The references the stores are measured against: what SQLite itself costs, with nothing of the
// project's connection wrapper (which costs about a tenth on its own) in the way.
namespace bench {

inline void checkSqlite(int code, sqlite3* db)
{
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// One prepared statement, bound by bind(statement, row) and stepped per row inside
// BEGIN … COMMIT.
template <typename Bind>
void rawStatementLoop(sqlite3* db, const char* sql, int rows, Bind bind)
{
    checkSqlite(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* statement = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db);
    for (int row = 0; row < rows; ++row) {
        bind(statement, row);
        checkSqlite(sqlite3_step(statement), db);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    checkSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

// Texts are bound by reference: the caller keeps them alive until the step.
inline void bindText(sqlite3_stmt* statement, int column, const std::string& text)
{
    sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

inline void bindText(sqlite3_stmt* statement, int column, const std::optional<std::string>& text)
{
    if (text)
        bindText(statement, column, *text);
    else
        sqlite3_bind_null(statement, column);
}

inline void bindInteger(sqlite3_stmt* statement, int column, std::optional<std::int64_t> value)
{
    if (value)
        sqlite3_bind_int64(statement, column, *value);
    else
        sqlite3_bind_null(statement, column);
}

} // namespace bench
