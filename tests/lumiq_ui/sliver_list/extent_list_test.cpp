/*
 * Checks the extent storage of the estimating list, from the capacity rule of the raw buffer up to
 * a long random run of ExtentList against a plain vector. Values enter through resize, whose
 * estimator is first called with nullopt for one extent shared by all new items; an answer of 0
 * makes it ask for each new index instead. setExtent then replaces single values, and totalExtent,
 * offsetOfIndex and indexAtOffset read the sums back. Inputs are mostly whole numbers or eighths,
 * so sums can be compared with exact equality.
 */
#include "lumiq_ui/sliver_list/extent_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace lumiq {
namespace {

ExtentList::Estimator uniform(double extent)
{
    return [extent](std::optional<std::size_t>) { return extent; };
}

// Answering 0 to the nullopt call is what makes resize ask for each index, so that each item gets
// its own extent rather than a shared one.
ExtentList listOf(const std::vector<double>& extents)
{
    ExtentList list;
    list.resize(extents.size(),
                [&](std::optional<std::size_t> i) { return i ? extents[*i] : 0.0; });
    return list;
}

TEST(ResizableFloat64List, CapacityIsTheSmallestSixteenTimesAPowerOfTwo)
{
    struct Case {
        std::size_t length;
        std::size_t capacity;
    };
    // One list goes through all the lengths in turn, so capacity is checked on the way down as
    // well: 1000 to 10 must drop from 1024 to 16. The boundary is inclusive: 512 fits in 512,
    // while 513 needs 1024.
    const Case cases[] = {{0, 16},  {16, 16},    {17, 32},  {1000, 1024},
                          {10, 16}, {513, 1024}, {512, 512}};
    ResizableFloat64List list;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        list.resizeFilled(c.length, 1.0);
        EXPECT_EQ(list.length(), c.length);
        EXPECT_EQ(list.capacity(), c.capacity);
    }
}

TEST(ExtentList, UniformEstimateFillsWithOneCall)
{
    ExtentList list;
    EXPECT_EQ(list.length(), 0u);
    EXPECT_EQ(list.capacity(), 16u);
    EXPECT_EQ(list.indexAtOffset(0), std::nullopt);

    std::vector<std::optional<std::size_t>> calls;
    list.resize(1000, [&](std::optional<std::size_t> i) {
        calls.push_back(i);
        return 64.0;
    });
    // A positive answer to the nullopt call settles all 1000 items, so no index is asked for: 1000
    // × 64 = 64000.
    EXPECT_EQ(calls, (std::vector<std::optional<std::size_t>>{std::nullopt}));
    EXPECT_EQ(list.totalExtent(), 64000.0);
    EXPECT_EQ(list.capacity(), 1024u);
    EXPECT_EQ(list.extent(999), 64.0);
}

TEST(ExtentList, ZeroUniformEstimateAsksEachNewIndexInOrder)
{
    ExtentList list;
    list.resize(3, uniform(5));
    std::vector<std::optional<std::size_t>> calls;
    // The three items already held keep their 5 and are not asked for again; the questions start
    // at index 3.
    list.resize(6, [&](std::optional<std::size_t> i) {
        calls.push_back(i);
        return i ? double(*i) : 0.0;
    });
    EXPECT_EQ(calls, (std::vector<std::optional<std::size_t>>{std::nullopt, 3, 4, 5}));
    EXPECT_EQ(list.totalExtent(), 15.0 + 3 + 4 + 5);
}

TEST(ExtentList, ShrinkingKeepsTheTotalAndFollowsCapacityDown)
{
    ExtentList list;
    list.resize(1000, [](std::optional<std::size_t> i) { return i ? 1.0 + double(*i % 3) : 0.0; });
    // Taken before the shrink, so both a deep and a slight shrink start from the same 1000 items.
    ExtentList copy = list;

    // Shrinking adds no items, so the 7 must not show up anywhere: the first ten extents still
    // follow 1, 2, 3 and sum to 19.
    list.resize(10, uniform(7));
    EXPECT_EQ(list.totalExtent(), 1 + 2 + 3 + 1 + 2 + 3 + 1 + 2 + 3 + 1.0);
    EXPECT_EQ(list.capacity(), 16u);

    copy.resize(900, uniform(7));
    double expected = 0;
    for (std::size_t i = 0; i < 900; ++i)
        expected += 1.0 + double(i % 3);
    EXPECT_EQ(copy.totalExtent(), expected);
    // 900 is above 512, so the capacity stays at 1024 although the list became shorter.
    EXPECT_EQ(copy.capacity(), 1024u);
}

TEST(ExtentList, TotalBelowTheThresholdIsExactlyZero)
{
    ExtentList list = listOf({0.1, 0.2, 0.3});
    list.setExtent(0, 0);
    list.setExtent(1, 0);
    // The last extent is tiny but not zero, and 0.1, 0.2 and 0.3 have no exact binary form, so the
    // total has to be snapped to 0 to pass this exact comparison.
    list.setExtent(2, 1e-11);
    EXPECT_EQ(list.totalExtent(), 0.0);
}

TEST(ExtentList, OffsetsResolveToTheItemThatStartsThere)
{
    const ExtentList list = listOf({10, 0, 0, 5});
    struct Case {
        double offset;
        std::optional<std::size_t> index;
    };
    // Items 1, 2 and 3 all start at offset 10, but 1 and 2 cover no space, so 10 resolves to 3.
    // The end is exclusive: 15 is the total and belongs to no item.
    const Case cases[] = {{0, 0},    {9.5, 0},           {10, 3},
                          {14.9, 3}, {15, std::nullopt}, {100, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(list.indexAtOffset(c.offset), c.index);
    }
    EXPECT_EQ(list.offsetOfIndex(0), 0.0);
    EXPECT_EQ(list.offsetOfIndex(3), 10.0);
}

TEST(ExtentList, SetExtentUpdatesAnExistingTree)
{
    ExtentList list = listOf({10, 20, 30});
    // Querying before the change makes setExtent work on sums that have already been read once.
    // Afterwards item 2 starts at 15 + 20 = 35.
    EXPECT_EQ(list.offsetOfIndex(2), 30.0);
    list.setExtent(0, 15);
    EXPECT_EQ(list.offsetOfIndex(2), 35.0);
    // The appended item covers 65 to 66, so 65.5 falls inside it, and the earlier change to item 0
    // must survive the growth.
    list.resize(4, uniform(1));
    EXPECT_EQ(list.offsetOfIndex(3), 65.0);
    EXPECT_EQ(list.indexAtOffset(65.5), 3u);
}

TEST(ExtentList, ResizeToTheSameLengthChangesNothing)
{
    ExtentList list;
    list.resize(20, uniform(2));
    list.resize(2, uniform(2));
    ASSERT_EQ(list.capacity(), 16u);
    // With no new items the estimate of 9 is ignored: the total stays 2 + 2 = 4.
    list.resize(2, uniform(9));
    EXPECT_EQ(list.capacity(), 16u);
    EXPECT_EQ(list.totalExtent(), 4.0);
}

// Random sets, resizes and queries against plain prefix sums. Extents are multiples of 1/8,
// so every sum is exact and the comparison can be exact too.
TEST(ExtentList, AgreesWithNaivePrefixSumsUnderRandomOperations)
{
    // The fixed seed makes the generator yield the same numbers on each run, so a step named in a
    // failure can be reached again.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> eighths(0, 400);
    std::uniform_int_distribution<int> choice(0, 99);
    const auto randomExtent = [&] {
        // About one extent in five is zero, often in runs.
        return choice(random) < 20 ? 0.0 : eighths(random) / 8.0;
    };

    ExtentList list;
    std::vector<double> naive;
    for (int step = 0; step < 10000; ++step) {
        // Out of 100 values, 5 resize, 40 set extents and 55 query. While the list is empty just
        // the resizes have an effect, as the other branches need an item to pick.
        const int action = choice(random);
        if (action < 5) {
            const std::size_t newLength = std::size_t(choice(random)) * 7;
            const double estimate = choice(random) < 50 ? eighths(random) / 8.0 : 0.0;
            // An estimate of 0 sends resize down the path that asks for each index, where item 5
            // gets 5 % 4 / 8 = 0.125. The plain vector below has to choose between the two in the
            // same way.
            list.resize(newLength, [&](std::optional<std::size_t> i) {
                return i ? double(*i % 4) / 8.0 : estimate;
            });
            const std::size_t old = naive.size();
            naive.resize(newLength);
            for (std::size_t i = old; i < newLength; ++i)
                naive[i] = estimate > 0 ? estimate : double(i % 4) / 8.0;
        } else if (action < 45 && !naive.empty()) {
            const std::size_t index = std::size_t(random() % naive.size());
            const double extent = randomExtent();
            // Runs of zero extents next to each other.
            const std::size_t run = extent == 0.0 ? std::size_t(choice(random) % 4) + 1 : 1;
            for (std::size_t i = index; i < std::min(naive.size(), index + run); ++i) {
                list.setExtent(i, extent);
                naive[i] = extent;
            }
        } else if (!naive.empty()) {
            const std::size_t index = std::size_t(random() % naive.size());
            double prefix = 0;
            for (std::size_t i = 0; i < index; ++i)
                prefix += naive[i];
            ASSERT_EQ(list.offsetOfIndex(index), prefix) << "step " << step;

            double total = prefix;
            for (std::size_t i = index; i < naive.size(); ++i)
                total += naive[i];
            ASSERT_EQ(list.totalExtent(), total) << "step " << step;

            // The total is a whole number of eighths, so the offset is one too. The extra 16 lets
            // it reach up to 15/8 past the end and keeps the divisor above zero when the total is
            // 0.
            const double offset = double(random() % std::size_t(total * 8 + 16)) / 8.0;
            std::optional<std::size_t> expected;
            double start = 0;
            // Keeps the last item that starts at or before the offset, so an item of zero extent
            // gives way to the next one at the same place. With 10, 0, 0, 5 and offset 10 the
            // result moves from 0 through 1 and 2 to 3. An offset at or past the total leaves it
            // empty.
            for (std::size_t i = 0; i < naive.size() && offset < total; ++i) {
                if (start <= offset)
                    expected = i;
                start += naive[i];
                if (start > offset)
                    break;
            }
            ASSERT_EQ(list.indexAtOffset(offset), expected)
                << "step " << step << " offset " << offset;
        }
    }
}

} // namespace
} // namespace lumiq
