/*
 * Checks the generator of order keys, strings that put a list in order by plain comparison and
 * leave room for another key between two neighbours. An empty bound means that this side is open.
 * Tables fix exact keys and error messages, then generating many keys at once is compared with
 * generating them one by one. Last, random inserts check that the order holds over a long run.
 */
#include "app/common/indexing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace common {
namespace {

using Key = std::optional<std::string>;

TEST(Indexing, GeneratesTheKeyBetweenTwoBounds)
{
    struct Case {
        const char* name;
        Key a;
        Key b;
        std::string expected;
    };
    // The first letter sets the length of the integer part: a takes one digit and b two, so az is
    // followed by b00. Digits run 0-9, A-Z, a-z, which makes V, at 31 of 62, the middle and G, at
    // 16, the rounded half of that. Upper-case heads sort before a, so Zz comes just before a0.
    // Past the largest integer only a fraction can grow.
    const Case cases[] = {
        {"no bounds", std::nullopt, std::nullopt, "a0"},
        {"after zero", "a0", std::nullopt, "a1"},
        {"after the last one-digit integer", "az", std::nullopt, "b00"},
        {"before zero", std::nullopt, "a0", "Zz"},
        {"before a key with a fraction", std::nullopt, "a0V", "a0"},
        {"between neighbouring integers", "a0", "a1", "a0V"},
        {"between an integer and its fraction", "a0", "a0V", "a0G"},
        {"between close fractions", "a0G", "a0H", "a0GV"},
        {"after a fraction", "a0V", std::nullopt, "a1"},
        {"from the largest negative integer up", "Zz", "a0", "ZzV"},
        {"after the largest integer", "zzzzzzzzzzzzzzzzzzzzzzzzzzz", std::nullopt,
         "zzzzzzzzzzzzzzzzzzzzzzzzzzzV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(indexing.generateKeyBetween(c.a, c.b), c.expected);
    }
}

TEST(Indexing, RejectsMalformedKeysAndReversedBounds)
{
    struct Case {
        const char* name;
        Key a;
        Key b;
        std::string message;
    };
    // A fraction may not end in 0, because no string sorts between a0 and a00. The head b asks for
    // two digits, so b0 is one short.
    const Case cases[] = {
        {"reversed bounds", "a1", "a0", "Second order key must be greater than the first: a1, a0"},
        {"equal bounds", "a1", "a1", "Second order key must be greater than the first: a1, a1"},
        {"fraction ending in zero", "a00", std::nullopt, "Invalid order key: a00"},
        {"integer part too short", "b0", std::nullopt, "Invalid order key: b0"},
        {"smallest integer alone", std::nullopt, "A00000000000000000000000000",
         "Invalid order key: A00000000000000000000000000"},
        {"head that is no letter", "#0", std::nullopt, "Invalid order key head: #"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)indexing.generateKeyBetween(c.a, c.b);
            // Without this, a call that throws nothing would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const OrderKeyError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(Indexing, GeneratesSeveralKeysInIncreasingOrder)
{
    EXPECT_EQ(indexing.generateNKeys(3), (std::vector<std::string>{"a0", "a1", "a2"}));
    // The middle key V comes first, then G between a0 and it, and both are returned in rising
    // order.
    EXPECT_EQ(indexing.generateNKeysBetween("a0", "a1", 2),
              (std::vector<std::string>{"a0G", "a0V"}));
    EXPECT_EQ(indexing.generateNKeysBetween(std::nullopt, "a0", 2),
              (std::vector<std::string>{"Zy", "Zz"}));
    EXPECT_TRUE(indexing.generateNKeys(0).empty());
}

TEST(Indexing, KeysAfterABoundAreEachTheNextKeyAfterTheLast)
{
    // One step below the largest integer, so the five keys after it cross from integers to
    // fractions.
    const std::string nearTop = "z" + std::string(25, 'z') + "y";
    for (const Key& start :
         {Key(), Key("Zy"), Key("a0V"), Key("Zzzzzzzzzzzzzzzzzzzzzzzzzzz"), Key(nearTop)}) {
        // From an empty start, 62 one-digit and 3,844 two-digit integers make 3,906 keys, so 5,000
        // also reach the three-digit ones.
        const int n = start ? 5 : 5'000;
        std::vector<std::string> chained;
        Key previous = start;
        for (int i = 0; i < n; ++i) {
            chained.push_back(*indexing.generateKeyBetween(previous, std::nullopt));
            previous = chained.back();
        }
        EXPECT_EQ(indexing.generateNKeysBetween(start, std::nullopt, n), chained)
            << start.value_or("(none)");
    }
}

TEST(Indexing, RandomInsertsKeepTheListStrictlySorted)
{
    // The fixed seed repeats the same inserts on each run with the same standard library.
    std::mt19937 random(20240101);
    std::vector<std::string> keys;
    for (int i = 0; i < 10'000; ++i) {
        // The range includes keys.size(), so a key can also go at the end; at either end the
        // missing neighbour becomes an open bound.
        const std::size_t position =
            std::uniform_int_distribution<std::size_t>(0, keys.size())(random);
        const Key before = position == 0 ? Key() : Key(keys[position - 1]);
        const Key after = position == keys.size() ? Key() : Key(keys[position]);
        const Key key = indexing.generateKeyBetween(before, after);
        ASSERT_TRUE(key.has_value());
        keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(position), *key);
    }
    // greater_equal also finds two equal neighbours, so a duplicate key fails as well as a wrong
    // order.
    EXPECT_TRUE(std::adjacent_find(keys.begin(), keys.end(), std::greater_equal<>()) == keys.end());
}

} // namespace
} // namespace common
