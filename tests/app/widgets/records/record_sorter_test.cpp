#include "app/widgets/records/record_sorter.h"

#include "tests/app/widgets/records/sample_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace widgets {
namespace {

using testing::namesOf;
using testing::Row;
using testing::Rows;

std::vector<RecordColumn<Row>> columns()
{
    return {testing::sizeColumn(80), testing::nameColumn(testing::Sortable::No)};
}

Rows sample()
{
    // a, c and e share a size; so do b and d.
    return std::make_shared<const std::vector<Row>>(
        std::vector<Row>{{"a", 2}, {"b", 1}, {"c", 2}, {"d", 1}, {"e", 2}, {"f", 3}});
}

TEST(RecordSorter, EqualKeysKeepTheirGivenOrderInEveryDirection)
{
    struct Case {
        const char* name;
        SortDirection direction;
        Reverse reverse;
        const char* expected;
    };
    const Case cases[] = {
        {"ascending", SortDirection::Ascending, Reverse::No, "bdacef"},
        {"descending", SortDirection::Descending, Reverse::No, "facebd"},
        // Reverse runs against the direction while ties keep the given order.
        {"ascending reversed", SortDirection::Ascending, Reverse::Yes, "facebd"},
        {"descending reversed", SortDirection::Descending, Reverse::Yes, "bdacef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordSorter<Row> sorter;
        EXPECT_EQ(
            namesOf(sorter.sort(sample(), columns(), SortState{"size", c.direction}, c.reverse)),
            c.expected);
    }
}

TEST(RecordSorter, GivesTheRecordsBackWhenThereIsNothingToSortBy)
{
    const Rows rows = sample();
    RecordSorter<Row> sorter;
    EXPECT_EQ(sorter.sort(rows, columns(), std::nullopt), rows);
    EXPECT_EQ(sorter.sort(rows, columns(), SortState{"name", SortDirection::Ascending}), rows);
    EXPECT_EQ(sorter.sort(rows, columns(), SortState{"gone", SortDirection::Ascending}), rows);
    EXPECT_EQ(sorter.sortCount(), 0u);
}

TEST(RecordSorter, ReusesTheLastResultForTheSameListAndState)
{
    const Rows rows = sample();
    RecordSorter<Row> sorter;
    const SortState state{"size", SortDirection::Descending};
    const Rows first = sorter.sort(rows, columns(), state);
    EXPECT_EQ(sorter.sort(rows, columns(), state), first);
    EXPECT_EQ(sorter.sortCount(), 1u);

    // An equal but different list object, or another state, sorts again.
    EXPECT_NE(sorter.sort(sample(), columns(), state), first);
    (void)sorter.sort(rows, columns(), SortState{"size", SortDirection::Ascending});
    EXPECT_EQ(sorter.sortCount(), 3u);
}

TEST(RecordSorter, SortsSharedRecordsByTheirRecord)
{
    using Shared = std::shared_ptr<const Row>;
    const auto rows = std::make_shared<const std::vector<Shared>>(std::vector<Shared>{
        std::make_shared<const Row>(Row{"x", 5}), std::make_shared<const Row>(Row{"y", 9})});
    RecordSorter<Shared> sorter;
    const auto sorted = sorter.sort(rows, columns(), SortState{"size", SortDirection::Descending});
    EXPECT_EQ(sorted->front(), rows->back());
}

TEST(SortCycle, GoesFirstDirectionThenOppositeThenUnsorted)
{
    struct Case {
        const char* name;
        SortDirection first;
        SortDirection second;
    };
    const Case cases[] = {{"time column", SortDirection::Descending, SortDirection::Ascending},
                          {"text column", SortDirection::Ascending, SortDirection::Descending}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<SortState> state = nextSortState(std::nullopt, "c", c.first);
        EXPECT_EQ(state, (SortState{"c", c.first}));
        state = nextSortState(state, "c", c.first);
        EXPECT_EQ(state, (SortState{"c", c.second}));
        EXPECT_EQ(nextSortState(state, "c", c.first), std::nullopt);
    }
    // Another column takes over in its own first direction.
    EXPECT_EQ(
        nextSortState(SortState{"a", SortDirection::Ascending}, "b", SortDirection::Descending),
        (SortState{"b", SortDirection::Descending}));
}

} // namespace
} // namespace widgets
