/*
 * Checks which index each key of an edited list had before the edit. Every row of one table builds
 * a PreviousPositions from the old and the new keys, then asks it about the new indexes in
 * ascending order, passing the index together with the key that stands there.
 */
#include "app/features/form/previous_positions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace features::form {
namespace {

// One letter per key; "." in the expected places stands for a key the list did not have.
std::vector<char> lettersAsKeys(const std::string& text)
{
    return {text.begin(), text.end()};
}

TEST(PreviousPositions, TellsWhereEachKeyStoodBeforeTheEdit)
{
    struct Case {
        const char* name;
        std::string before;
        std::string now;
        std::vector<std::optional<std::size_t>> expected;
    };
    constexpr std::nullopt_t no = std::nullopt;
    // In "moved down", b now stands at 3 but came from 1, so the expected list reads {0, 2, 3, 1,
    // 4}. In the last row the second a of "aa" maps to 2 and not to 0: repeated keys pair up in
    // order, so one old place isn't given out twice.
    const Case cases[] = {
        {"unchanged", "abc", "abc", {0, 1, 2}},
        {"a first load", "", "ab", {no, no}},
        {"all gone", "ab", "", {}},
        {"moved down", "abcde", "acdbe", {0, 2, 3, 1, 4}},
        {"moved up", "abcde", "adbce", {0, 3, 1, 2, 4}},
        {"first to last", "abcd", "bcda", {1, 2, 3, 0}},
        {"last to first", "abcd", "dabc", {3, 0, 1, 2}},
        {"two swapped", "abcd", "acbd", {0, 2, 1, 3}},
        {"inserted at the top", "abc", "xyabc", {no, no, 0, 1, 2}},
        {"inserted in the middle", "abc", "abxc", {0, 1, no, 2}},
        {"removed in the middle", "abcd", "ad", {0, 3}},
        {"one replaced", "abc", "axc", {0, no, 2}},
        {"reversed", "abcd", "dcba", {3, 2, 1, 0}},
        {"two moved", "abcdef", "bacdfe", {1, 0, 2, 3, 5, 4}},
        {"moved and another inserted", "abcd", "xbcad", {no, 1, 2, 0, 3}},
        {"a repeated key", "aba", "aa", {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<char> before = lettersAsKeys(c.before);
        const std::vector<char> now = lettersAsKeys(c.now);
        const PreviousPositions<char> previous(before, now);
        // A wrong row length must end the test here, since the loop below indexes the expected
        // list by the new keys' count.
        ASSERT_EQ(now.size(), c.expected.size());
        for (std::size_t at = 0; at < now.size(); ++at)
            EXPECT_EQ(previous.of(at, now[at]), c.expected[at]) << "at " << at;
    }
}

} // namespace
} // namespace features::form
