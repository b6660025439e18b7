/*
 * Checks how scripts are listed, stored, merged and replaced, working directly on one connection.
 * Scripts are written in bulk and read back through the queries, so both directions of the row
 * conversion are covered. Their position is an optional integer, unlike the string keys that rules
 * use.
 */
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/scripts_dao.h"
#include "tests/support/database/store_fixture.h"
#include "tests/support/ids_of.h"

namespace database {
namespace {

// The default time is a whole second, so it survives storage unchanged.
models::Script script(std::int64_t id, std::optional<std::int64_t> order = std::nullopt)
{
    return {id, "s" + std::to_string(id),
            models::DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000), std::nullopt, order};
}

using test_support::idsOf;

using ScriptsDaoTest = StoreTest;

TEST_F(ScriptsDaoTest, ListsByPositionThenUnpositionedById)
{
    ScriptsDao::insertAllRows(*connection, {script(9), script(3, 1), script(5), script(7, 0)});
    // Positions 0 and 1 put 7 before 3; scripts 9 and 5 have none and follow in id order.
    EXPECT_EQ(idsOf(ScriptsDao::all().read(*connection)), (std::vector<std::int64_t>{7, 3, 5, 9}));
}

TEST_F(ScriptsDaoTest, KeepsWholeSecondsAndTheUrl)
{
    models::Script written = script(1, 2);
    written.lastUpdateTime = models::DateTime::fromMillisecondsSinceEpoch(1'700'000'000'789);
    written.url = "https://example.test/s.js";
    ScriptsDao::insertAllRows(*connection, {written});

    const auto read = ScriptsDao::byId(1).read(*connection);
    ASSERT_TRUE(read);
    // The 789 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(read->lastUpdateTime.millisecondsSinceEpoch(), 1'700'000'000'000);
    EXPECT_EQ(read->url, written.url);
    EXPECT_EQ(read->order, 2);
    EXPECT_FALSE(ScriptsDao::byId(2).read(*connection));
}

TEST_F(ScriptsDaoTest, CompanionOrderReplacesTheScriptsOwn)
{
    // An override of 0 is a real position and must not be mistaken for a missing one.
    EXPECT_EQ(*scriptCompanion(script(1, 4), 0).find("order"), SqlValue(std::int64_t{0}));
    EXPECT_EQ(*scriptCompanion(script(1, 4)).find("order"), SqlValue(std::int64_t{4}));
    EXPECT_EQ(*scriptCompanion(script(1)).find("order"), SqlValue(nullptr));
}

TEST_F(ScriptsDaoTest, MergeKeepsOtherRowsAndReplaceKeepsExactlyTheGivenOnes)
{
    ScriptsDao::insertAllRows(*connection, {script(1), script(2)});
    models::Script renamed = script(2);
    renamed.label = "renamed";
    // The merge updates script 2 in place, adds 3 and leaves 1 alone.
    ScriptsDao::insertAllRows(*connection, {renamed, script(3)});
    EXPECT_EQ(idsOf(ScriptsDao::all().read(*connection)), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(ScriptsDao::byId(2).read(*connection)->label, "renamed");

    ScriptsDao::replaceAllRows(*connection, {script(3), script(4)});
    auto ids = ScriptsDao::ids().read(*connection);
    // Only the set of ids matters here, so they are sorted before the comparison.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 4}));

    ScriptsDao::replaceAllRows(*connection, {});
    EXPECT_TRUE(ScriptsDao::all().read(*connection).empty());
}

TEST_F(ScriptsDaoTest, LeavesOutAnUnreadableRowWithAWarning)
{
    ScriptsDao::insertAllRows(*connection, {script(1)});
    // Plain SQL puts a text in the time column, which the typed insert could not do.
    connection->execute(
        "INSERT INTO scripts (id, label, last_update_time) VALUES (2, 'x', 'soon')");
    EXPECT_EQ(idsOf(ScriptsDao::all().read(*connection)), (std::vector<std::int64_t>{1}));
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("scripts"), std::string::npos);
}

} // namespace
} // namespace database
