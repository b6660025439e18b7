/*
 * Checks that reorderList gives back a new list and leaves its argument alone, and that
 * toggleInSet edits the set it is handed, which is why the test works on a copy.
 */
#include "app/common/collection_utilities.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace common {
namespace {

TEST(CollectionUtilities, ReordersACopyCountingTheTargetAfterRemoval)
{
    struct Case {
        const char* name;
        std::size_t from;
        // Counts positions once the item is taken out: moving 0 to 3 leaves b, c, d, where index 3
        // is the end.
        std::size_t to;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> list = {"a", "b", "c", "d"};
    const Case cases[] = {
        {"forward to the end", 0, 3, {"b", "c", "d", "a"}},
        {"backward to the start", 3, 0, {"d", "a", "b", "c"}},
        {"one step forward", 1, 2, {"a", "c", "b", "d"}},
        {"in place", 2, 2, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reorderList(list, c.from, c.to), c.expected);
    }
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(CollectionUtilities, TogglesMembershipOfACopiedSet)
{
    const std::set<int> original = {1, 2};
    std::set<int> copy = original;
    toggleInSet(copy, 2);
    toggleInSet(copy, 3);
    EXPECT_EQ(copy, (std::set<int>{1, 3}));
    EXPECT_EQ(original, (std::set<int>{1, 2}));
}

} // namespace
} // namespace common
