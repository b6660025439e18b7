#pragma once

#include "app/database/sql/row_binding.h"
#include "app/database/sql/sql_row.h"
#include "app/database/sql/sql_value.h"
#include "app/database/sql/stepped_row.h"
#include "app/models/record/json_codec.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace database {

using TableSet = std::set<std::string>;

// One open SQLite connection, used by one thread at a time (the database worker, or a test).
// Statements are prepared once and kept by their text. Every row change is recorded by table;
// the tables changed by committed transactions are taken with takeCommittedChanges(). A delete
// also counts for every table that an ON DELETE CASCADE reference reaches from the deleted
// table, since SQLite does not report rows removed by the cascade in all cases.
class Connection final {
public:
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };

    // Opens the file (":memory:" for a private in-memory database); throws "open_failed". A
    // writable file is set to a rollback journal ("delete") and synchronous EXTRA.
    static std::unique_ptr<Connection> open(const std::string& path,
                                            Mode mode = Mode::ReadWriteCreate);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one statement to its end and answers the number of rows it changed.
    int execute(const std::string& sql, const SqlParams& params = {});
    // execute with values that live elsewhere (a bulk write's rows), bound where they are.
    int executeInPlace(const std::string& sql, std::span<const SqlValue* const> params);
    // Runs one statement and answers every row it yields (also for RETURNING).
    [[nodiscard]] SqlRows query(const std::string& sql, const SqlParams& params = {});
    // query for long results: each row goes to visit as the statement stands on it, so no
    // result is held as values.
    void forEachRow(const std::string& sql, const SqlParams& params, const RowVisitor& visit);
    // The one integer a "SELECT count(*) …" statement answers.
    [[nodiscard]] std::size_t count(const std::string& sql, const SqlParams& params);
    // Runs one statement once for each of count rows; bind(values, row) binds that row's values
    // in place, so a bulk write builds no parameter list per row.
    void executeEach(const std::string& sql, std::size_t count,
                     const std::function<void(RowBinding&, std::size_t)>& bind);
    // executeEach as an upsert: insertSql skips a row whose key is taken (INSERT … ON CONFLICT
    // DO NOTHING), and updateSql then writes each skipped row, bound by the same bind (numbered
    // placeholders let it take the values in the insert's order). Inside a transaction SQLite
    // journals every page that an ON CONFLICT DO UPDATE statement touches, which for a bulk
    // write costs more than the writes; an insert that cannot update needs no such journal.
    void upsertEach(const std::string& insertSql, const std::string& updateSql, std::size_t count,
                    const std::function<void(RowBinding&, std::size_t)>& bind);
    // Runs a text of several statements without parameters (schema scripts and pragmas).
    void executeScript(const std::string& sql);

    // Runs work inside a transaction (BEGIN IMMEDIATE … COMMIT), or inside a savepoint when a
    // transaction is already open. An exception rolls back just this level and is rethrown.
    template <typename Work>
    auto transaction(Work&& work) -> std::invoke_result_t<Work, Connection&>;
    [[nodiscard]] bool inTransaction() const;

    // The tables that a statement reads, as SQLite's authorizer reports them.
    [[nodiscard]] TableSet tablesRead(const std::string& sql);
    // Tables changed by transactions that have committed since the last call.
    [[nodiscard]] TableSet takeCommittedChanges();

    // For a file from elsewhere (a backup): defensive mode, so no statement can corrupt the file
    // through its schema, and an untrusted schema, so its views and triggers cannot call
    // functions with side effects.
    void distrustSchema();

    [[nodiscard]] sqlite3* handle() const { return m_db; }
    [[nodiscard]] std::int64_t userVersion();
    void setUserVersion(std::int64_t version);

private:
    struct Prepared;
    explicit Connection(sqlite3* db);

    Prepared& prepare(const std::string& sql);
    // Binds count values, valueAt(i) answering the i-th, and steps to the end, handing each row
    // to visit when it is given.
    template <typename ValueAt>
    void run(Prepared& prepared, std::size_t count, ValueAt valueAt, const RowVisitor* visit);
    void stepToEnd(Prepared& prepared, const RowVisitor* visit);
    // executeEach adding to unchanged, when given, the rows whose statement changed nothing.
    void executeEachNoting(const std::string& sql, std::size_t count,
                           const std::function<void(RowBinding&, std::size_t)>& bind,
                           std::vector<std::size_t>* unchanged);
    void checkParameterCount(sqlite3_stmt* statement, std::size_t count) const;
    void begin();
    void commit();
    void rollback();
    void addCascades(TableSet& tables);
    [[nodiscard]] std::map<std::string, TableSet> readCascades();
    [[noreturn]] void fail(const std::string& what, int code) const;
    // Names the file in a damaged database's failure, so that the user is told which one.
    [[nodiscard]] std::optional<records::Json> fileDetails(int code) const;

    static void onUpdate(void* self, int operation, const char* database, const char* table,
                         long long rowid);
    static void onRollback(void* self);

    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Prepared>> m_statements;
    int m_depth = 0;
    TableSet m_uncommitted;
    TableSet m_uncommittedDeletes;
    TableSet m_committed;
    TableSet m_committedDeletes;
    // Parent table to the tables whose rows an ON DELETE CASCADE removes with it, for the
    // schema version it was read at.
    std::map<std::string, TableSet> m_cascades;
    std::int64_t m_cascadesSchema = -1;
};

template <typename Work>
auto Connection::transaction(Work&& work) -> std::invoke_result_t<Work, Connection&>
{
    begin();
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Work, Connection&>>) {
            work(*this);
            commit();
        } else {
            auto result = work(*this);
            commit();
            return result;
        }
    } catch (...) {
        rollback();
        throw;
    }
}

} // namespace database
