/*
 * Checks FixedList as a value type and appendByKey as a merge of two snapshots. append, replaceAt
 * and copy return a new handle and leave the one they were called on showing the same items, while
 * add changes its list in place. A positive bound keeps the newest items, and a bound of 0 keeps
 * them all. itemsOf copies a list into a plain vector so that contents can be compared apart from
 * versions.
 */
#include "app/common/fixed_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using common::FixedList;

std::vector<int> itemsOf(const FixedList<int>& list)
{
    return {list.begin(), list.end()};
}

TEST(FixedList, KeepsTheNewestItemsAndCountsVersions)
{
    FixedList<int> list(3);
    for (int i = 1; i <= 4; ++i)
        list = list.append(i);
    EXPECT_EQ(itemsOf(list), (std::vector<int>{2, 3, 4}));
    // The version counts appends, not items: four appends leave three items at version 4.
    EXPECT_EQ(list.version(), 4u);
}

TEST(FixedList, OlderHandlesKeepWhatTheyShowed)
{
    FixedList<int> list(3);
    std::vector<FixedList<int>> kept;
    std::vector<std::vector<int>> shown;
    // Enough appends to go through many compactions; the handles in between die, so their
    // storage is reused while the kept ones must stay as they were.
    for (int i = 1; i <= 100; ++i) {
        list = list.append(i);
        // Keeps 14 handles, from item 7 to item 98. As 7 is no multiple of the bound 3, they do
        // not line up with the trimming.
        if (i % 7 == 0) {
            kept.push_back(list);
            shown.push_back(itemsOf(list));
        }
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(itemsOf(kept[i]), shown[i]);
    }
    EXPECT_EQ(itemsOf(list), (std::vector<int>{98, 99, 100}));
}

TEST(FixedList, AppendingToAnOlderHandleForksWithoutDisturbingTheNewer)
{
    const FixedList<int> base = FixedList<int>(3).append(1).append(2);
    const FixedList<int> newer = base.append(3);
    // The place after 2 already belongs to the 3 of newer, so 30 must not be written over it. With
    // 40 the fork passes its bound and drops 1.
    const FixedList<int> fork = base.append(30).append(40);
    EXPECT_EQ(itemsOf(base), (std::vector<int>{1, 2}));
    EXPECT_EQ(itemsOf(newer), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(itemsOf(fork), (std::vector<int>{2, 30, 40}));
    EXPECT_EQ(itemsOf(newer.append(4)), (std::vector<int>{2, 3, 4}));
}

TEST(FixedList, IteratorsOfAnOlderHandleSurviveAppendsToTheNewest)
{
    FixedList<int> list(0);
    for (int i = 0; i < 5; ++i)
        list = list.append(i);
    // A handle of its own is needed, because list is reassigned inside the loop that walks these
    // items.
    const FixedList<int> older = list;
    std::vector<int> seen;
    // The loop holds iterators into older during 500 appends; if growing moved or freed its items,
    // they would dangle. The final size is 5 + 5 * 100.
    for (int item : older) {
        seen.push_back(item);
        for (int j = 0; j < 100; ++j)
            list = list.append(j);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list.size(), 505u);
}

TEST(FixedList, TrimsTheInitialListAndNeverTrimsWithoutBound)
{
    // An initial list longer than the bound loses items at the front, as if they had been appended
    // one by one.
    EXPECT_EQ(itemsOf(FixedList<int>(2, {1, 2, 3, 4})), (std::vector<int>{3, 4}));
    FixedList<int> unbounded(0, {1, 2, 3});
    for (int i = 4; i <= 100; ++i)
        unbounded = unbounded.append(i);
    EXPECT_EQ(unbounded.size(), 100u);
    EXPECT_EQ(unbounded[0], 1);
}

TEST(FixedList, ReplaceAtCopiesAndLeavesTheOriginalUntouched)
{
    const FixedList<int> list = FixedList<int>(3).append(1).append(2).append(3);
    const FixedList<int> replaced = list.replaceAt({{0, 10}, {2, 30}});
    EXPECT_EQ(itemsOf(replaced), (std::vector<int>{10, 2, 30}));
    EXPECT_EQ(itemsOf(list), (std::vector<int>{1, 2, 3}));
    // Replacing two items in one call counts as a single version step.
    EXPECT_EQ(replaced.version(), list.version() + 1);
    EXPECT_EQ(itemsOf(replaced.append(4)), (std::vector<int>{2, 30, 4}));
}

TEST(FixedList, CopyStartsAtVersionZero)
{
    const FixedList<int> list = FixedList<int>(3).append(1).append(2);
    const FixedList<int> copied = list.copy();
    EXPECT_EQ(copied.version(), 0u);
    EXPECT_EQ(itemsOf(copied), itemsOf(list));
    // Equal items do not make equal lists: the copy is at version 0, the original at version 2.
    EXPECT_NE(copied, list);
    EXPECT_EQ(itemsOf(copied.append(3)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(itemsOf(list), (std::vector<int>{1, 2}));
}

TEST(FixedList, ItemsAreBuiltOnceAndReused)
{
    FixedList<int> list = FixedList<int>(3).append(1).append(2);
    const auto first = list.items();
    // Compares the two pointers, so it holds only if the second call hands out the same vector.
    EXPECT_EQ(first, list.items());
    EXPECT_EQ(*first, (std::vector<int>{1, 2}));
    // The list needs a new vector after this, while first goes on showing the old items.
    list.add(3);
    EXPECT_EQ(*list.items(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(*first, (std::vector<int>{1, 2}));
}

TEST(AppendByKey, MergesANewSnapshotIntoWhatIsShown)
{
    using Items = std::shared_ptr<const std::vector<std::string>>;
    const auto list = [](std::vector<std::string> items) {
        return std::make_shared<const std::vector<std::string>>(std::move(items));
    };
    struct Case {
        const char* name;
        Items shown;
        Items incoming;
        std::size_t limit;
        std::vector<std::string> expected;
    };
    // The merge looks for the first incoming item among those shown, keeps what stands before it
    // and puts the incoming list after that: A, B, C with B, C, D keeps A and adds B, C, D. If the
    // head is not found, the whole shown list stays in front. The limit cuts at the end, so the
    // oldest items survive, unlike in FixedList. An empty incoming list empties the result.
    const Case cases[] = {
        {"appends after the shared head",
         list({"A", "B", "C"}),
         list({"B", "C", "D"}),
         10,
         {"A", "B", "C", "D"}},
        {"cuts at the limit", list({"A", "B", "C"}), list({"B", "C", "D"}), 3, {"A", "B", "C"}},
        {"same head gives the new list",
         list({"A", "B"}),
         list({"A", "B", "C"}),
         10,
         {"A", "B", "C"}},
        {"unknown head keeps everything shown", list({"A"}), list({"X", "Y"}), 10, {"A", "X", "Y"}},
        {"nothing shown gives the new list", list({}), list({"X"}), 10, {"X"}},
        {"nothing new gives the new list", list({"A"}), list({}), 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(*common::appendByKey(c.shown, c.incoming, c.limit), c.expected);
    }
}

TEST(AppendByKey, MatchesByKeyWhenGiven)
{
    struct Row {
        int id;
        int bytes;
        bool operator==(const Row&) const = default;
    };
    const auto shown = std::make_shared<const std::vector<Row>>(std::vector<Row>{{1, 0}, {2, 0}});
    const auto incoming =
        std::make_shared<const std::vector<Row>>(std::vector<Row>{{2, 99}, {3, 0}});
    // With the id as key, {2, 99} meets {2, 0}, and the incoming row takes its place.
    const auto merged =
        common::appendByKey(shown, incoming, 10, [](const Row& row) { return row.id; });
    EXPECT_EQ(*merged, (std::vector<Row>{{1, 0}, {2, 99}, {3, 0}}));
    // Without a key whole rows are compared; {2, 99} differs from {2, 0}, so both stay.
    EXPECT_EQ(*common::appendByKey(shown, incoming, 10),
              (std::vector<Row>{{1, 0}, {2, 0}, {2, 99}, {3, 0}}));
}

} // namespace
