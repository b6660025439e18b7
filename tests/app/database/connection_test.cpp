/*
 * Exercises a SQLite wrapper against real databases, in memory except where a file itself is the
 * subject. The tests follow one path: SQL text and bound values go in, typed rows or a coded
 * DatabaseException come out, and the names of changed tables gather until a commit makes them
 * available to takeCommittedChanges. That set is state kept between calls and emptied by taking
 * it, so tests about changes start from a connection whose set has been drained. Transactions
 * nest, and the tests pin down what each level keeps or gives up on failure.
 */
#include "app/database/sql/connection.h"

#include "app/database/sql/database_exception.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

namespace database {
namespace {

// A parent with two cascading children, one grandchild through a cascade, and a table that
// refers to the parent without a cascade.
constexpr const char* kFamily = R"(
PRAGMA foreign_keys = ON;
CREATE TABLE parent (id INTEGER NOT NULL, PRIMARY KEY (id));
CREATE TABLE child (id INTEGER NOT NULL, parent_id INTEGER NOT NULL
    REFERENCES parent (id) ON DELETE CASCADE, PRIMARY KEY (id));
CREATE TABLE grandchild (id INTEGER NOT NULL, child_id INTEGER NOT NULL
    REFERENCES child (id) ON DELETE CASCADE, PRIMARY KEY (id));
CREATE TABLE note (id INTEGER NOT NULL, parent_id INTEGER, PRIMARY KEY (id));
CREATE TABLE loose (id INTEGER NOT NULL, PRIMARY KEY (id));
INSERT INTO parent (id) VALUES (1), (2);
INSERT INTO child (id, parent_id) VALUES (10, 1), (20, 2);
INSERT INTO grandchild (id, child_id) VALUES (100, 10);
INSERT INTO loose (id) VALUES (1), (2);
)";

// Takes the changes once after the script, because its inserts would otherwise appear in the first
// set a test takes. Foreign keys are switched on by the script, as SQLite enforces them per
// connection.
std::unique_ptr<Connection> family()
{
    auto connection = Connection::open(":memory:");
    connection->executeScript(kFamily);
    (void)connection->takeCommittedChanges();
    return connection;
}

// The table name is joined into the text because SQL can bind values but not identifiers, so
// callers pass literal names.
std::int64_t count(Connection& connection, const std::string& table)
{
    return connection.query("SELECT COUNT(*) AS n FROM " + table).at(0).integer("n");
}

TEST(Connection, BindsParametersAndReadsTypedValues)
{
    auto connection = Connection::open(":memory:");
    connection->execute("CREATE TABLE t (i INTEGER, r REAL, s TEXT, n TEXT)");
    // 1 << 60 does not fit 32 bits, so a narrowed integer would show. The text holds a quote and a
    // semicolon, which would end the literal early if the value were pasted into the statement
    // instead of bound.
    connection->execute("INSERT INTO t VALUES (?, ?, ?, ?)",
                        {std::int64_t(1) << 60, 2.5, std::string("it's; DROP TABLE t"), nullptr});
    const SqlRows rows = connection->query("SELECT * FROM t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].integer("i"), std::int64_t(1) << 60);
    EXPECT_EQ(std::get<double>(rows[0].at(1)), 2.5);
    EXPECT_EQ(rows[0].text("s"), "it's; DROP TABLE t");
    // NULL has two readings: optionalText gives nullopt, while text refuses it with an exception,
    // as integer does for a label the row does not have.
    EXPECT_EQ(rows[0].optionalText("n"), std::nullopt);
    EXPECT_THROW((void)rows[0].text("n"), DatabaseException);
    EXPECT_THROW((void)rows[0].integer("missing"), DatabaseException);
}

// The value of a column as the per-kind column calls give it.
SqlValue columnByCalls(sqlite3_stmt* statement, int column)
{
    // The kind is asked for first, because SQLite leaves the result of sqlite3_column_type
    // undefined once another column call has converted the value.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default: {
        // Text and blobs both end here. The byte count is asked after the text call, so that it
        // counts the bytes of that same text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // A null pointer becomes an empty string, since std::string must not be built from null.
        // An empty blob has no bytes to point to.
        if (!text)
            return std::string();
        // The explicit length keeps embedded zeros: 'a' || char(0) || 'b' gives three bytes, where
        // reading up to the terminator would give one.
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    }
}

TEST(Connection, ReadsSteppedValuesOfEveryKindAsTheColumnCallsDo)
{
    auto connection = Connection::open(":memory:");
    sqlite3_stmt* statement = nullptr;
    // Both rows have nine columns, but nearly every column changes its kind between them, the
    // first from NULL to text and the third from integer to real. A reader that settled the kind
    // once per statement would fail on the second row.
    ASSERT_EQ(sqlite3_prepare_v2(connection->handle(),
                                 "SELECT NULL, 7, -9223372036854775808, 2.5, 'text', '', x'6162', "
                                 "'a' || char(0) || 'b', zeroblob(0) "
                                 "UNION ALL SELECT 'x', NULL, 1.0, 3, x'', 0, 'é', NULL, ''",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    // The labels stay empty because the values are read by position; only their number matters
    // here.
    const std::vector<std::string> labels(
        static_cast<std::size_t>(sqlite3_column_count(statement)));
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        const SteppedRow row(statement, labels);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "row " << rows << ", column " << i);
            // valueOf turns the stepped value into an SqlValue, so both sides compare by kind as
            // well as by content.
            EXPECT_EQ(valueOf(row.at(i)), columnByCalls(statement, static_cast<int>(i)));
        }
    }
    // This statement was prepared on the raw handle, so the test has to finalize it itself, and
    // before the connection goes, since SQLite does not close a handle with open statements
    // cleanly.
    sqlite3_finalize(statement);
    // Guards against a loop that ends early or never runs, in which case the comparisons above
    // would prove nothing.
    EXPECT_EQ(rows, 2);
}

TEST(Connection, BindsValuesInPlaceAsItBindsCopies)
{
    auto connection = Connection::open(":memory:");
    connection->execute("CREATE TABLE t (i INTEGER, r REAL, s TEXT, n TEXT)");
    const SqlParams values{std::int64_t(1) << 60, 2.5, std::string("it's; DROP TABLE t"), nullptr};
    // The pointers lead into values, which therefore must stay alive and keep its size while they
    // are in use.
    const std::vector<const SqlValue*> inPlace{&values[0], &values[1], &values[2], &values[3]};
    // The result is the number of rows changed, here the one inserted.
    EXPECT_EQ(connection->executeInPlace("INSERT INTO t VALUES (?, ?, ?, ?)", inPlace), 1);
    connection->execute("INSERT INTO t VALUES (?, ?, ?, ?)", values);
    const SqlRows rows = connection->query("SELECT * FROM t");
    ASSERT_EQ(rows.size(), 2u);
    // Row 0 was bound in place and row 1 from copies; both must equal the source, not merely each
    // other.
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(rows[0].at(i), values[i]);
        EXPECT_EQ(rows[1].at(i), values[i]);
    }
    // Three values for four placeholders must throw. SQLite itself would read the unbound fourth
    // as NULL and insert the row without complaint.
    EXPECT_THROW(connection->executeInPlace("INSERT INTO t VALUES (?, ?, ?, ?)",
                                            std::span(inPlace).first(3)),
                 DatabaseException);
}

TEST(Connection, WritesRowsBoundInPlaceAndReadsThemAsStepped)
{
    auto connection = Connection::open(":memory:");
    connection->execute("CREATE TABLE t (i INTEGER, s TEXT, n TEXT)");
    const std::vector<std::optional<std::string>> texts{"a", std::nullopt, "it's; DROP TABLE t"};
    // The callback runs for row numbers 0 to 2 and binds from left to right, one call for each
    // placeholder. Row 1 has no text and so becomes (1, NULL, NULL).
    connection->executeEach(
        "INSERT INTO t VALUES (?, ?, ?)", texts.size(), [&](RowBinding& values, std::size_t row) {
            values.integer(static_cast<std::int64_t>(row)).optionalText(texts[row]).null();
        });
    std::vector<std::pair<SqlValue, SqlValue>> read;
    // SQLite's column data lasts only until the next step, so valueOf makes values that can be
    // kept after the callback returns. Columns are reached both by label and by position.
    connection->forEachRow("SELECT i, s, n FROM t ORDER BY i", {}, [&](const SteppedRow& row) {
        EXPECT_TRUE(isNull(*row.view("n", 2)));
        read.emplace_back(valueOf(*row.view("i")), valueOf(row.at(1)));
    });
    const std::vector<std::pair<SqlValue, SqlValue>> expected{
        {std::int64_t{0}, std::string("a")},
        {std::int64_t{1}, nullptr},
        {std::int64_t{2}, std::string("it's; DROP TABLE t")}};
    EXPECT_EQ(read, expected);
    // Binding two of three placeholders must fail before the row is written. The count below stays
    // at 3, which shows that the row with 9 never arrived.
    EXPECT_THROW(connection->executeEach(
                     "INSERT INTO t VALUES (?, ?, ?)", 1,
                     [](RowBinding& values, std::size_t) { values.integer(9).text("short"); }),
                 DatabaseException);
    EXPECT_EQ(count(*connection, "t"), 3);
}

TEST(Connection, UpsertEachUpdatesTheRowsWhoseKeyIsTakenLastOneWinning)
{
    auto connection = Connection::open(":memory:");
    connection->execute("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT, w TEXT)");
    // The text in w is there to be lost: the update sets w as well, so a NULL in the new row
    // replaces it.
    connection->execute("INSERT INTO t VALUES (1, 'old', 'kept?')");
    // Key 1 is already stored, key 3 is new, and key 2 comes twice, so its second row meets the
    // one its first row left and "c" has to win over "b".
    const std::vector<std::tuple<std::int64_t, std::string, std::optional<std::string>>> rows{
        {1, "new", std::nullopt}, {2, "b", "y"}, {2, "c", "z"}, {3, "d", std::nullopt}};
    connection->transaction([&](Connection& c) {
        // The parameters are numbered because the two statements use them in different orders: the
        // update needs the id last, yet one binding of id, v and w serves both. DO NOTHING leaves
        // a taken key alone, so that only the update changes such a row.
        c.upsertEach("INSERT INTO t VALUES (?1, ?2, ?3) ON CONFLICT (id) DO NOTHING",
                     "UPDATE t SET v = ?2, w = ?3 WHERE id = ?1", rows.size(),
                     [&](RowBinding& values, std::size_t i) {
                         const auto& [id, v, w] = rows[i];
                         values.integer(id).text(v).optionalText(w);
                     });
    });
    const SqlRows stored = connection->query("SELECT id, v, w FROM t ORDER BY id");
    // Four input rows give three stored ones, since the two with key 2 fall together.
    ASSERT_EQ(stored.size(), 3u);
    const std::vector<std::vector<SqlValue>> expected{
        {std::int64_t{1}, std::string("new"), nullptr},
        {std::int64_t{2}, std::string("c"), std::string("z")},
        {std::int64_t{3}, std::string("d"), nullptr}};
    for (std::size_t row = 0; row < expected.size(); ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            EXPECT_EQ(stored[row].at(column), expected[row][column]) << row << ":" << column;
    }
}

TEST(Connection, ReusesPreparedStatementsAcrossCalls)
{
    auto connection = Connection::open(":memory:");
    connection->execute("CREATE TABLE t (v INTEGER)");
    // The same text runs five times with the values 0 to 4, so each run has to bind its own value
    // afresh.
    for (std::int64_t i = 0; i < 5; ++i)
        connection->execute("INSERT INTO t VALUES (?)", {i});
    // Above 2 lie 3 and 4, which sum to 7; above 3 lies only 4. A binding left over from the first
    // query would make the second give 7 again.
    EXPECT_EQ(connection->query("SELECT SUM(v) AS s FROM t WHERE v > ?", {std::int64_t(2)})
                  .at(0)
                  .integer("s"),
              7);
    EXPECT_EQ(connection->query("SELECT SUM(v) AS s FROM t WHERE v > ?", {std::int64_t(3)})
                  .at(0)
                  .integer("s"),
              4);
}

TEST(Connection, ReportsErrorsWithCodes)
{
    auto connection = family();
    try {
        // No parent 99 exists, so the insert fails on the foreign key that family() switched on.
        connection->execute("INSERT INTO child (id, parent_id) VALUES (30, 99)");
        FAIL() << "a dangling reference was accepted";
    } catch (const DatabaseException& error) {
        EXPECT_EQ(error.code(), "constraint_failed");
    }
    try {
        // This fails while the statement is compiled, not while it runs, and has a code of its
        // own. The message has to keep SQLite's text, which names the table.
        connection->execute("SELECT * FROM nowhere");
        FAIL();
    } catch (const DatabaseException& error) {
        EXPECT_EQ(error.code(), "statement_failed");
        EXPECT_NE(std::string(error.what()).find("nowhere"), std::string::npos);
    }
    // With nothing bound the id would be NULL, and for an integer primary key SQLite then picks a
    // rowid by itself, so a row nobody asked for would be stored.
    EXPECT_THROW(connection->execute("INSERT INTO loose (id) VALUES (?)", {}), DatabaseException);
}

TEST(Connection, ReportsAFullDiskAsDiskFullNamingNoStatementAndKeepsTheRows)
{
    auto connection = family();
    const std::int64_t before = count(*connection, "loose");
    // No room beyond the pages the database already has.
    const std::int64_t pages = connection->query("PRAGMA page_count").at(0).integer("page_count");
    // The limit equals the present size, so a write that fits the existing pages still succeeds
    // and one that needs a new page fails as on a full disk.
    connection->execute("PRAGMA max_page_count = " + std::to_string(pages));
    try {
        // The small insert fits the page the table already has; the new table and its million
        // bytes do not. The failure therefore comes after a successful write, which the final
        // count must show undone.
        connection->transaction([](Connection& c) {
            c.execute("INSERT INTO loose (id) VALUES (40)");
            c.execute("CREATE TABLE filler (body BLOB)");
            c.execute("INSERT INTO filler VALUES (zeroblob(1000000))");
        });
        FAIL() << "the write fitted";
    } catch (const DatabaseException& error) {
        EXPECT_EQ(error.code(), "disk_full");
        EXPECT_EQ(std::string(error.what()).find("INSERT"), std::string::npos) << error.what();
    }
    EXPECT_EQ(count(*connection, "loose"), before);
}

TEST(Connection, RollsBackAFailedTransactionWhole)
{
    auto connection = family();
    // The second insert repeats key 3 and fails. The first had succeeded, so a count of 2 proves
    // that it was undone too.
    EXPECT_THROW(connection->transaction([](Connection& c) {
        c.execute("INSERT INTO loose (id) VALUES (3)");
        c.execute("INSERT INTO loose (id) VALUES (3)");
    }),
                 DatabaseException);
    EXPECT_EQ(count(*connection, "loose"), 2);
    EXPECT_FALSE(connection->inTransaction());
    // The first insert had touched loose, but changes that are rolled back must not be announced
    // later.
    EXPECT_TRUE(connection->takeCommittedChanges().empty());
}

TEST(Connection, RollsBackOnlyTheFailedSavepoint)
{
    auto connection = family();
    connection->transaction([](Connection& c) {
        c.execute("INSERT INTO loose (id) VALUES (3)");
        // A transaction inside another one is a savepoint. The exception comes out with its own
        // type and is caught within the outer callback, which is what lets the outer transaction
        // go on.
        EXPECT_THROW(c.transaction([](Connection& inner) {
            inner.execute("INSERT INTO loose (id) VALUES (4)");
            throw std::runtime_error("changed my mind");
        }),
                     std::runtime_error);
        // The callable's return value is handed through transaction. This savepoint follows a
        // failed one and must work as usual.
        const int answer = c.transaction([](Connection& inner) {
            inner.execute("INSERT INTO loose (id) VALUES (5)");
            return 42;
        });
        EXPECT_EQ(answer, 42);
    });
    // Rows 1, 2, 3 and 5 remain; 4 went with its savepoint.
    EXPECT_EQ(count(*connection, "loose"), 4);
    EXPECT_EQ(connection->query("SELECT COUNT(*) AS n FROM loose WHERE id = 4").at(0).integer("n"),
              0);
    EXPECT_EQ(connection->takeCommittedChanges(), TableSet{"loose"});
}

TEST(Connection, HoldsChangesUntilTheTransactionCommits)
{
    auto connection = family();
    connection->transaction([](Connection& c) {
        c.execute("INSERT INTO loose (id) VALUES (3)");
        // Taking inside the transaction yields nothing and must not lose the change either, for it
        // has to appear after the commit.
        EXPECT_TRUE(c.takeCommittedChanges().empty());
    });
    EXPECT_EQ(connection->takeCommittedChanges(), TableSet{"loose"});
    // Taking empties the set, so the same change is not reported twice.
    EXPECT_TRUE(connection->takeCommittedChanges().empty());
}

TEST(Connection, ReportsEveryTableACascadingDeleteReaches)
{
    struct Case {
        const char* name;
        const char* statement;
        TableSet expected;
    };
    // The expected sets follow the declared cascades, not the rows hit: parent 2 has child 20 but
    // no grandchild, and grandchild is listed all the same. The table note declares no reference,
    // so deleting a parent does not list it. A delete that matches no row of its own table reports
    // nothing.
    const Case cases[] = {
        {"parent with descendants",
         "DELETE FROM parent WHERE id = 1",
         {"parent", "child", "grandchild"}},
        // The cascade may remove nothing, and still the children's watchers are asked to look.
        {"parent without descendants",
         "DELETE FROM parent WHERE id = 2",
         {"parent", "child", "grandchild"}},
        {"child", "DELETE FROM child WHERE id = 10", {"child", "grandchild"}},
        // A whole-table delete without references is done without row-by-row reports.
        {"whole table", "DELETE FROM loose", {"loose"}},
        {"update", "UPDATE loose SET id = 3 WHERE id = 2", {"loose"}},
        {"insert", "INSERT INTO note (id, parent_id) VALUES (1, 1)", {"note"}},
        {"no match", "DELETE FROM loose WHERE id = 99", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own database, since the deletes would otherwise take rows that later
        // cases need.
        auto connection = family();
        connection->execute(c.statement);
        EXPECT_EQ(connection->takeCommittedChanges(), c.expected);
    }
}

TEST(Connection, ReportsTheTablesAStatementReads)
{
    // The placeholder gets no value, as the question is which tables the statement reads and not
    // what it returns.
    auto connection = family();
    EXPECT_EQ(connection->tablesRead(
                  "SELECT c.id FROM child c JOIN parent p ON p.id = c.parent_id WHERE p.id = ?"),
              (TableSet{"child", "parent"}));
    // COUNT(*) names no column, and the table must be reported nonetheless.
    EXPECT_EQ(connection->tablesRead("SELECT COUNT(*) FROM loose"), TableSet{"loose"});
}

TEST(Connection, ReturnsRowsOfAnUpsert)
{
    auto connection = family();
    const char* upsert = "INSERT INTO child (id, parent_id) VALUES (?, ?) ON CONFLICT (id) DO "
                         "UPDATE SET parent_id = excluded.parent_id RETURNING rowid";
    // Child 10 exists under parent 1, so this takes the update path and moves it to parent 2. The
    // id is the table's integer primary key and thus the rowid, which is why 10 comes back.
    EXPECT_EQ(connection->query(upsert, {std::int64_t(10), std::int64_t(2)}).at(0).at(0),
              SqlValue(std::int64_t(10)));
    // The update path keeps the grandchild that INSERT OR REPLACE would cascade away.
    EXPECT_EQ(count(*connection, "grandchild"), 1);
}

TEST(Connection, ReportsADamagedFileAsDamagedNamingIt)
{
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("connection_damage_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "pelaxon.sqlite").string();
    {
        // The inner scope closes the stream, so the bytes are in the file before it is opened as a
        // database. They lack the header SQLite looks for.
        std::ofstream garbage(path, std::ios::binary);
        garbage << std::string(8192, 'x');
    }
    try {
        // SQLite may put off reading a file until the first statement, so opening and querying
        // share one try block and either may report the damage.
        auto connection = Connection::open(path, Connection::Mode::ReadWrite);
        (void)connection->query("SELECT count(*) FROM sqlite_master");
        ADD_FAILURE() << "a file that is no database was read";
    } catch (const DatabaseException& error) {
        EXPECT_EQ(error.code(), "database_damaged") << error.what();
        EXPECT_EQ(error.file(), path);
    }
    std::filesystem::remove_all(folder);
}

TEST(Connection, OpensAFileWithARollbackJournalAndASyncOfItsFolder)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("connection_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "pelaxon.sqlite").string();
    {
        // A file left in WAL mode keeps it until told otherwise.
        auto wal = Connection::open(path);
        wal->executeScript("PRAGMA journal_mode = WAL; CREATE TABLE t (i INTEGER);");
        ASSERT_EQ(wal->query("PRAGMA journal_mode").at(0).text("journal_mode"), "wal");
    }
    {
        // Opening has to turn the file back to a rollback journal, which SQLite can do only while
        // no other connection holds it.
        auto connection = Connection::open(path, Connection::Mode::ReadWrite);
        EXPECT_EQ(connection->query("PRAGMA journal_mode").at(0).text("journal_mode"), "delete");
        // EXTRA (3): FULL (2) leaves the journal's unlink unflushed, so a power cut after a
        // reported commit can roll it back.
        EXPECT_EQ(connection->query("PRAGMA synchronous").at(0).integer("synchronous"), 3);
        connection->execute("INSERT INTO t VALUES (1)");
    }
    // Looked at after the connection has closed: neither the conversion nor the insert may leave a
    // write-ahead log behind.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace database
