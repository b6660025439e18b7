/*
 * Checks the SQLite index that ties a profile id to a flavor and a user hash: one owner per
 * profile, one profile per owner, and owners that cannot change. It also covers an existing table
 * without triggers and the writing of partial rows. Plain connections open the same file while the
 * index is not using it, to prepare old data or to see what the database itself enforces.
 */
#include "app/database/rows/row_operations.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/database_exception.h"
#include "app/xboard/storage/xboard_database.h"
#include "app/xboard/storage/xboard_profile_index_row.h"
#include "tests/support/await_task.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace xbpanel;
using test_support::resultOf;

// Turns a database error into its text so that a test can search it. Other exceptions pass through
// to the caller.
std::string failureOf(QCoro::Task<void> task)
{
    try {
        resultOf(std::move(task));
    } catch (const database::DatabaseException& error) {
        return error.what();
    }
    return "no failure";
}

class XboardDatabaseTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("xboard_index.sqlite"); }

    QTemporaryDir m_dir;
};

TEST_F(XboardDatabaseTest, AProfileHasOneOwnerAndAnOwnerOneProfile)
{
    XboardDatabase index(path());
    resultOf(index.reserve(7, "f", "u"));
    // Owner ("f", "u") already holds 7, so 8 is refused; in the next check 7 is refused to "v"
    // because it is taken.
    EXPECT_NE(failureOf(index.reserve(8, "f", "u")).find("Profile ownership conflict"),
              std::string::npos);
    EXPECT_NE(failureOf(index.reserve(7, "f", "v")).find("Profile ownership conflict"),
              std::string::npos);
    // Reserving the same pair again is no conflict, so a sync can reserve the id it already has.
    EXPECT_EQ(failureOf(index.reserve(7, "f", "u")), "no failure");
    EXPECT_EQ(resultOf(index.idsForOwner("f", "u")), std::vector<std::int64_t>{7});
    EXPECT_TRUE(resultOf(index.idsForOwner("f", "v")).empty());

    // Removing the row frees the owner to take another id.
    resultOf(index.remove(7));
    resultOf(index.reserve(8, "f", "u"));
    EXPECT_EQ(resultOf(index.idsForOwner("f", "u")), std::vector<std::int64_t>{8});
    resultOf(index.close());

    auto connection = database::Connection::open(path().toStdString());
    EXPECT_EQ(connection->userVersion(), XboardDatabase::kSchemaVersion);
    try {
        // Plain SQL, past the index class, shows that the rule is kept by the database itself.
        connection->execute("UPDATE xboard_profile_index_v1 SET user_id_hash = 'v'");
        ADD_FAILURE() << "an owner changed";
    } catch (const database::DatabaseException& error) {
        EXPECT_NE(std::string(error.what()).find("Profile ownership is immutable"),
                  std::string::npos);
    }
}

TEST_F(XboardDatabaseTest, AnIndexWithoutGuardsGetsThemAndKeepsItsRowsInOrder)
{
    {
        // The inner scope closes this connection before the index opens the file.
        auto old = database::Connection::open(path().toStdString());
        old->executeScript("CREATE TABLE xboard_profile_index_v1 (profile_id INTEGER NOT NULL"
                           " PRIMARY KEY, flavor_id TEXT NOT NULL, user_id_hash TEXT NOT NULL);"
                           "INSERT INTO xboard_profile_index_v1 VALUES"
                           " (9, 'f', 'w'), (3, 'f', 'w'), (5, 'f', 'w'), (4, 'g', 'w');"
                           "PRAGMA user_version = 1;");
    }
    XboardDatabase index(path());
    // Flavor "f" has three rows for "w", which reserve would refuse today, yet all are kept. They
    // were inserted as 9, 3, 5 and come back ascending; 4 belongs to flavor "g" and stays out.
    EXPECT_EQ(resultOf(index.idsForOwner("f", "w")), (std::vector<std::int64_t>{3, 5, 9}));
    resultOf(index.close());

    auto connection = database::Connection::open(path().toStdString());
    const auto triggers =
        connection->query("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name");
    // The query sorts by name, so the two positions below are fixed.
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0].text("name"), "xboard_index_owner_insert");
    EXPECT_EQ(triggers[1].text("name"), "xboard_index_owner_update");
    EXPECT_THROW(connection->execute("UPDATE xboard_profile_index_v1 SET user_id_hash = 'v'"),
                 database::DatabaseException);
    EXPECT_EQ(XboardDatabase::schemaEntities().front()->name, "xboard_profile_index_v1");
}

TEST_F(XboardDatabaseTest, RowsAndCompanionsWriteOnlyTheirColumns)
{
    using database::ColumnValues;
    using database::SqlValue;
    const XboardProfileIndexV1Data row{7, "f", "u"};
    EXPECT_EQ(database::columnValues(row), (ColumnValues{{"profile_id", SqlValue(std::int64_t{7})},
                                                         {"flavor_id", SqlValue("f")},
                                                         {"user_id_hash", SqlValue("u")}}));

    // A companion holds only the columns that were set: profile_id is absent from its values, not
    // present as null.
    database::Companion owner(xboardProfileIndexV1Table());
    owner.set("user_id_hash", "u").set("flavor_id", "f");
    EXPECT_EQ(owner.values(),
              (ColumnValues{{"flavor_id", SqlValue("f")}, {"user_id_hash", SqlValue("u")}}));
    {
        // Using the index once creates the table that the plain connection then writes to.
        XboardDatabase opened(path());
        EXPECT_TRUE(resultOf(opened.idsForOwner("f", "u")).empty());
        resultOf(opened.close());
    }
    auto connection = database::Connection::open(path().toStdString());
    // No profile_id was given, so the database picks one, and the row read back must carry the id
    // returned here.
    const std::int64_t id = database::upsertRow(*connection, owner);
    const auto rows = connection->query("SELECT * FROM xboard_profile_index_v1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(database::readRow<XboardProfileIndexV1Data>(rows[0]),
              (XboardProfileIndexV1Data{id, "f", "u"}));

    database::Companion unnamed(xboardProfileIndexV1Table());
    // Unlike a column left unset, an explicit null is passed on to the database, which refuses it.
    // The row count of 1 shows that nothing was stored.
    unnamed.set("flavor_id", nullptr).set("user_id_hash", "v");
    EXPECT_THROW(database::upsertRow(*connection, unnamed), database::DatabaseException);
    EXPECT_EQ(connection->query("SELECT * FROM xboard_profile_index_v1").size(), 1u);
}

} // namespace
