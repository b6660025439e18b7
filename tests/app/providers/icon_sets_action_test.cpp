/*
 * Adds icon sets by URL, downloading their JSON from a local server and reading the results back
 * from the store. The clock and the id source are passed in as functions, which makes stamps and
 * ids predictable. The URL decides whether addIconSet creates a set or updates one, and a failed
 * download or document must leave the store as it was.
 */
#include "app/providers/actions/icon_sets_action.h"

#include "app/common/message_exception.h"
#include "tests/app/providers/stored_items_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/providers/action_test_services.h"

#include <gtest/gtest.h>

namespace providers {
namespace {

// Returned by the action's clock, so the update time can be compared exactly.
const models::DateTime kIconSetStamp = models::DateTime::fromMillisecondsSinceEpoch(1714525387000);

class IconSetsActionTest : public ::testing::Test,
                           protected providers_test::ActionTestServices,
                           protected providers_test::StoredItemsFixture {
protected:
    // What the test left under way finishes before its container and database go: a caller
    // still suspended then would never be resumed.
    ~IconSetsActionTest() override { test_support::drainIdle(); }
    IconSetsActionTest()
    {
        // Two of the three icons share a URL. The first one wins, and as its name is blank it is
        // called "jp.png" after the file, while "Japan again" is dropped.
        serve("/sets/flags.json",
              R"({"name": " Flags ", "icons": [
                   {"name": "  ", "url": "https://cdn.test/png/jp.png"},
                   {"name": "Japan again", "url": "https://cdn.test/png/jp.png"},
                   {"name": " US ", "url": "https://cdn.test/png/us.png"}]})");
        serve("/sets/plain.set.json", R"({"icons": [{"url": "https://cdn.test/a.png"}]})");
        // Valid JSON, but a set without icons is refused.
        serve("/sets/broken.json", R"({"icons": []})");
        server.start();
    }

    [[nodiscard]] std::vector<models::IconSet> stored()
    {
        return feeds.iconSets().currentOrEmpty();
    }

    // Starts far from the id 5 that the update test stores by hand, so a kept id cannot be
    // mistaken for a new one.
    std::int64_t nextId = 100;
    IconSetsAction action{{feeds.iconSets(), request, dialogs.words(), [this] { return nextId++; },
                           [] { return kIconSetStamp; }}};
};

TEST_F(IconSetsActionTest, AnAddedSetKeepsEachIconOnceAndNamesItFromTheBestSource)
{
    const models::IconSet flags =
        outcome(action.addIconSet(server.url("/sets/flags.json"), ""))->get();
    EXPECT_EQ(flags.id, 100);
    EXPECT_EQ(flags.name, "Flags");
    EXPECT_EQ(flags.lastUpdateTime, kIconSetStamp);
    const std::vector<models::IconSetIcon> icons = {{"jp.png", "https://cdn.test/png/jp.png"},
                                                    {"US", "https://cdn.test/png/us.png"}};
    EXPECT_EQ(flags.icons, icons);

    // A blank name counts as none and the document has none either, so the file name is used. Only
    // the last extension goes: "plain.set.json" becomes "plain.set".
    EXPECT_EQ(outcome(action.addIconSet(server.url("/sets/plain.set.json"), " "))->get().name,
              "plain.set");
    EXPECT_EQ(stored().size(), 2u);
}

TEST_F(IconSetsActionTest, AStoredUrlUpdatesItsSetAndRenamesItOnlyWhenAsked)
{
    const std::string url = server.url("/sets/flags.json");
    // Stored with no icons and no update time, under order 3.
    feeds.iconSets().put({5, "Mine", url, {}, std::nullopt, 3});

    // The set is found by its URL. Its id, order and name survive, the document's own "Flags" is
    // ignored, and the two downloaded icons are filled in.
    const models::IconSet kept = outcome(action.addIconSet(url, ""))->get();
    EXPECT_EQ(kept.id, 5);
    EXPECT_EQ(kept.name, "Mine");
    EXPECT_EQ(kept.order, 3);
    EXPECT_EQ(kept.icons.size(), 2u);

    EXPECT_EQ(outcome(action.addIconSet(url, "Renamed"))->get().name, "Renamed");
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].name, "Renamed");
}

TEST_F(IconSetsActionTest, ABadDocumentStoresNothing)
{
    for (const std::string path : {"/sets/broken.json", "/missing.json"}) {
        // The error is looked at directly, because get() would throw it.
        const auto result = outcome(action.addIconSet(server.url(path), "x"));
        EXPECT_TRUE(result->error) << path;
    }
    try {
        outcome(action.addIconSet(server.url("/sets/broken.json"), ""))->get();
        ADD_FAILURE();
    } catch (const common::MessageException& error) {
        EXPECT_STREQ(error.what(), "Not a valid icon set");
    }
    EXPECT_TRUE(stored().empty());
}

} // namespace
} // namespace providers
