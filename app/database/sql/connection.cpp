#include "app/database/sql/connection.h"

#include "app/common/common_codes.h"
#include "app/database/sql/database_codes.h"
#include "app/database/sql/database_exception.h"

#include <sqlite3.h>

#include <deque>
#include <utility>

namespace database {

namespace {

// Generated statements (migrations, chunked deletes) would otherwise grow the cache without end.
constexpr std::size_t kStatementCacheLimit = 256;
constexpr int kBusyTimeoutMs = 1000;

struct Authorized {
    TableSet reads;
    TableSet deletes;
};

bool isInternalTable(const char* table)
{
    return std::string_view(table).starts_with("sqlite_");
}

int authorize(void* context, int action, const char* first, const char*, const char*, const char*)
{
    auto& authorized = *static_cast<Authorized*>(context);
    if (first && !isInternalTable(first)) {
        if (action == SQLITE_READ)
            authorized.reads.insert(first);
        else if (action == SQLITE_DELETE)
            authorized.deletes.insert(first);
    }
    return SQLITE_OK;
}

const records::CodeEntry& codeFor(int result)
{
    switch (result & 0xff) {
    case SQLITE_CONSTRAINT:
        return codes::kConstraintFailed;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return codes::kBusy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return codes::kDatabaseDamaged;
    // The disk had no room for the change, which SQLite rolled back.
    case SQLITE_FULL:
        return common::codes::kDiskFull;
    default:
        return codes::kStatementFailed;
    }
}

// Texts are bound without a copy (SQLITE_STATIC); the caller keeps them until the statement
// is reset.
int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

// Lets go of the bound values, whichever way a run ends: texts are bound without a copy, so the
// statement must not outlive them.
struct UnbindOnExit {
    sqlite3_stmt* statement;
    ~UnbindOnExit()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

struct Connection::Prepared {
    sqlite3_stmt* statement = nullptr;
    SqlRow::Labels labels;
    // Tables a DELETE of this statement may empty without row-by-row reports (the truncate
    // optimisation), recorded when it changes rows.
    TableSet deletes;
    TableSet reads;

    ~Prepared() { sqlite3_finalize(statement); }
};

Connection::Connection(sqlite3* db) : m_db(db)
{
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    sqlite3_update_hook(m_db, &Connection::onUpdate, this);
    sqlite3_rollback_hook(m_db, &Connection::onRollback, this);
}

Connection::~Connection()
{
    m_statements.clear();
    sqlite3_close_v2(m_db);
}

std::unique_ptr<Connection> Connection::open(const std::string& path, Mode mode)
{
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    }
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (result != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        sqlite3_close_v2(db);
        throw DatabaseException(database::codes::kOpenFailed,
                                "Could not open the database " + path + ": " + message);
    }
    auto connection = std::unique_ptr<Connection>(new Connection(db));
    // Said here rather than left to how the library was built: a rollback journal, and a sync
    // at every commit, so that a commit that returned survives a power cut. A commit ends when
    // the journal's name is gone, and only EXTRA also flushes the folder after that unlink:
    // with FULL a power cut can bring the journal back and roll a reported commit back.
    if (mode != Mode::ReadOnly)
        connection->executeScript("PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA;");
    return connection;
}

Connection::Prepared& Connection::prepare(const std::string& sql)
{
    if (auto found = m_statements.find(sql); found != m_statements.end())
        return *found->second;
    if (m_statements.size() >= kStatementCacheLimit)
        m_statements.clear();

    Authorized authorized;
    sqlite3_set_authorizer(m_db, &authorize, &authorized);
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    sqlite3_set_authorizer(m_db, nullptr, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(statement);
        fail("Could not prepare \"" + sql + "\"", result);
    }

    auto prepared = std::make_unique<Prepared>();
    prepared->statement = statement;
    prepared->reads = std::move(authorized.reads);
    prepared->deletes = std::move(authorized.deletes);
    std::vector<std::string> labels;
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
        labels.emplace_back(sqlite3_column_name(statement, i));
    prepared->labels = std::make_shared<const std::vector<std::string>>(std::move(labels));
    return *m_statements.emplace(sql, std::move(prepared)).first->second;
}

void Connection::checkParameterCount(sqlite3_stmt* statement, std::size_t count) const
{
    const int expected = sqlite3_bind_parameter_count(statement);
    if (expected != static_cast<int>(count))
        throw DatabaseException(database::codes::kStatementFailed,
                                "The statement \"" + std::string(sqlite3_sql(statement)) +
                                    "\" takes " + std::to_string(expected) + " values, not " +
                                    std::to_string(count));
}

template <typename ValueAt>
void Connection::run(Prepared& prepared, std::size_t count, ValueAt valueAt,
                     const RowVisitor* visit)
{
    sqlite3_stmt* statement = prepared.statement;
    UnbindOnExit unbind{statement};
    checkParameterCount(statement, count);
    for (std::size_t i = 0; i < count; ++i) {
        const int result = bindValue(statement, static_cast<int>(i) + 1, valueAt(i));
        if (result != SQLITE_OK)
            fail("Could not bind a value", result);
    }
    stepToEnd(prepared, visit);
}

void Connection::stepToEnd(Prepared& prepared, const RowVisitor* visit)
{
    sqlite3_stmt* statement = prepared.statement;
    for (;;) {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_DONE)
            break;
        if (result != SQLITE_ROW) {
            sqlite3_reset(statement);
            fail("Statement \"" + std::string(sqlite3_sql(statement)) + "\" failed", result);
        }
        if (visit)
            (*visit)(SteppedRow(statement, *prepared.labels));
    }
    sqlite3_reset(statement);
    if (!prepared.deletes.empty() && sqlite3_changes(m_db) > 0) {
        m_uncommitted.insert(prepared.deletes.begin(), prepared.deletes.end());
        m_uncommittedDeletes.insert(prepared.deletes.begin(), prepared.deletes.end());
    }
    if (sqlite3_get_autocommit(m_db)) {
        m_committed.merge(m_uncommitted);
        m_committedDeletes.merge(m_uncommittedDeletes);
        m_uncommitted.clear();
        m_uncommittedDeletes.clear();
    }
}

int Connection::execute(const std::string& sql, const SqlParams& params)
{
    run(
        prepare(sql), params.size(), [&](std::size_t i) -> const SqlValue& { return params[i]; },
        nullptr);
    return sqlite3_changes(m_db);
}

int Connection::executeInPlace(const std::string& sql, std::span<const SqlValue* const> params)
{
    run(
        prepare(sql), params.size(), [&](std::size_t i) -> const SqlValue& { return *params[i]; },
        nullptr);
    return sqlite3_changes(m_db);
}

SqlRows Connection::query(const std::string& sql, const SqlParams& params)
{
    SqlRows rows;
    Prepared& prepared = prepare(sql);
    const RowVisitor collect = [&](const SteppedRow& row) {
        std::vector<SqlValue> values;
        values.reserve(row.size());
        for (std::size_t i = 0; i < row.size(); ++i)
            values.push_back(valueOf(row.at(i)));
        rows.emplace_back(prepared.labels, std::move(values));
    };
    run(
        prepared, params.size(), [&](std::size_t i) -> const SqlValue& { return params[i]; },
        &collect);
    return rows;
}

void Connection::forEachRow(const std::string& sql, const SqlParams& params,
                            const RowVisitor& visit)
{
    run(
        prepare(sql), params.size(), [&](std::size_t i) -> const SqlValue& { return params[i]; },
        &visit);
}

std::size_t Connection::count(const std::string& sql, const SqlParams& params)
{
    std::size_t rows = 0;
    const RowVisitor take = [&rows](const SteppedRow& row) {
        const SqlValueView value = row.at(0);
        if (const auto* number = std::get_if<std::int64_t>(&value); number && *number > 0)
            rows = static_cast<std::size_t>(*number);
    };
    forEachRow(sql, params, take);
    return rows;
}

void Connection::executeEach(const std::string& sql, std::size_t count,
                             const std::function<void(RowBinding&, std::size_t)>& bind)
{
    executeEachNoting(sql, count, bind, nullptr);
}

void Connection::upsertEach(const std::string& insertSql, const std::string& updateSql,
                            std::size_t count,
                            const std::function<void(RowBinding&, std::size_t)>& bind)
{
    std::vector<std::size_t> taken;
    executeEachNoting(insertSql, count, bind, &taken);
    if (taken.empty())
        return;
    executeEach(updateSql, taken.size(),
                [&](RowBinding& values, std::size_t i) { bind(values, taken[i]); });
}

void Connection::executeEachNoting(const std::string& sql, std::size_t count,
                                   const std::function<void(RowBinding&, std::size_t)>& bind,
                                   std::vector<std::size_t>* unchanged)
{
    Prepared& prepared = prepare(sql);
    sqlite3_stmt* statement = prepared.statement;
    UnbindOnExit unbind{statement};
    const auto expected = static_cast<std::size_t>(sqlite3_bind_parameter_count(statement));
    for (std::size_t row = 0; row < count; ++row) {
        RowBinding values(statement);
        bind(values, row);
        if (values.failure() != SQLITE_OK)
            fail("Could not bind a value", values.failure());
        if (static_cast<std::size_t>(values.count()) != expected)
            checkParameterCount(statement, static_cast<std::size_t>(values.count()));
        stepToEnd(prepared, nullptr);
        if (unchanged && sqlite3_changes(m_db) == 0)
            unchanged->push_back(row);
    }
}

void Connection::executeScript(const std::string& sql)
{
    char* error = nullptr;
    const int result = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(result);
        sqlite3_free(error);
        throw DatabaseException(codeFor(result), "Script failed: " + message, fileDetails(result));
    }
    if (sqlite3_get_autocommit(m_db)) {
        m_committed.merge(m_uncommitted);
        m_uncommitted.clear();
    }
}

bool Connection::inTransaction() const
{
    return m_depth > 0;
}

void Connection::begin()
{
    if (m_depth == 0)
        execute("BEGIN IMMEDIATE");
    else
        execute("SAVEPOINT level" + std::to_string(m_depth));
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth == 1)
        execute("COMMIT");
    else
        execute("RELEASE level" + std::to_string(m_depth - 1));
    --m_depth;
}

void Connection::rollback()
{
    // A failed statement may already have ended the whole transaction; only what is still
    // open is rolled back. Changes of a rolled-back savepoint stay recorded: a watcher re-reads
    // once more than needed, which is harmless.
    if (!sqlite3_get_autocommit(m_db)) {
        const std::string sql = m_depth == 1 ? std::string("ROLLBACK")
                                             : "ROLLBACK TO level" + std::to_string(m_depth - 1) +
                                                   "; RELEASE level" + std::to_string(m_depth - 1);
        sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    --m_depth;
    if (sqlite3_get_autocommit(m_db)) {
        m_depth = 0;
        m_uncommitted.clear();
        m_uncommittedDeletes.clear();
    }
}

void Connection::distrustSchema()
{
    const int result = sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (result != SQLITE_OK)
        fail("Could not switch on defensive mode", result);
    execute("PRAGMA trusted_schema = OFF");
}

TableSet Connection::tablesRead(const std::string& sql)
{
    return prepare(sql).reads;
}

TableSet Connection::takeCommittedChanges()
{
    TableSet changed = std::exchange(m_committed, {});
    TableSet deletes = std::exchange(m_committedDeletes, {});
    if (!deletes.empty()) {
        addCascades(deletes);
        changed.merge(deletes);
    }
    return changed;
}

void Connection::addCascades(TableSet& tables)
{
    const std::int64_t schema = query("PRAGMA schema_version").at(0).integer("schema_version");
    if (schema != m_cascadesSchema) {
        m_cascades = readCascades();
        m_cascadesSchema = schema;
    }
    std::deque<std::string> pending(tables.begin(), tables.end());
    while (!pending.empty()) {
        const std::string parent = pending.front();
        pending.pop_front();
        for (const std::string& child : m_cascades[parent]) {
            if (tables.insert(child).second)
                pending.push_back(child);
        }
    }
}

std::map<std::string, TableSet> Connection::readCascades()
{
    std::map<std::string, TableSet> children;
    for (const SqlRow& table : query(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
        const std::string child = table.text("name");
        for (const SqlRow& key :
             query("SELECT \"table\", on_delete FROM pragma_foreign_key_list(?)", {child})) {
            if (key.text("on_delete") == "CASCADE")
                children[key.text("table")].insert(child);
        }
    }
    return children;
}

std::int64_t Connection::userVersion()
{
    return query("PRAGMA user_version").at(0).integer("user_version");
}

void Connection::setUserVersion(std::int64_t version)
{
    execute("PRAGMA user_version = " + std::to_string(version));
}

std::optional<records::Json> Connection::fileDetails(int code) const
{
    const char* file = sqlite3_db_filename(m_db, "main");
    if (&codeFor(code) != &codes::kDatabaseDamaged || !file || !*file)
        return std::nullopt;
    return records::Json{{"file", file}};
}

void Connection::fail(const std::string& what, int code) const
{
    // Nothing is wrong with the statement, so its text would only fill the log.
    if (&codeFor(code) == &common::codes::kDiskFull)
        throw DatabaseException(common::codes::kDiskFull,
                                std::string("The disk is full: ") + sqlite3_errmsg(m_db));
    throw DatabaseException(codeFor(code), what + ": " + sqlite3_errmsg(m_db), fileDetails(code));
}

void Connection::onUpdate(void* self, int operation, const char*, const char* table, long long)
{
    auto& connection = *static_cast<Connection*>(self);
    connection.m_uncommitted.insert(table);
    if (operation == SQLITE_DELETE)
        connection.m_uncommittedDeletes.insert(table);
}

void Connection::onRollback(void* self)
{
    auto& connection = *static_cast<Connection*>(self);
    connection.m_uncommitted.clear();
    connection.m_uncommittedDeletes.clear();
}

} // namespace database
