/*
 * Feeds LogListController with numbered lines and reads the shown ones back from its state, then
 * checks the text and the file name of an export. While following, an update replaces the shown
 * lines; after stopFollowing() it only adds newer ones behind them, up to kMaxShownLogs, until
 * showLatest() starts afresh from the list it is given.
 */
#include "app/views/logs/log_export.h"
#include "app/views/logs/log_list_controller.h"

#include <gtest/gtest.h>

namespace views::logs {
namespace {

// Lines numbered by their sequence, all reading the same text: only the number tells them apart.
LogList lines(std::uint64_t from, std::uint64_t to)
{
    // Both ends are included: lines(1, 3) gives 1, 2 and 3.
    auto list = std::make_shared<std::vector<models::LogPtr>>();
    for (std::uint64_t sequence = from; sequence <= to; ++sequence)
        list->push_back(std::make_shared<const models::Log>(
            models::Log{models::LogLevel::Info, "same", "2026-12-20 10:00:00", sequence}));
    return list;
}

std::vector<std::uint64_t> sequences(const LogList& list)
{
    std::vector<std::uint64_t> numbers;
    for (const models::LogPtr& log : *list)
        numbers.push_back(log->sequence);
    return numbers;
}

TEST(LogListController, FollowingReplacesAndFrozenMergesBehindTheShownLines)
{
    LogListController controller;
    controller.update(lines(1, 3));
    EXPECT_EQ(sequences(controller.state().value().records), (std::vector<std::uint64_t>{1, 2, 3}));

    controller.stopFollowing();
    // The source dropped line 1 and gained 4 and 5: line 1 stays, and equal texts stay apart.
    controller.update(lines(2, 5));
    EXPECT_EQ(sequences(controller.state().value().records),
              (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(controller.state().value().autoScrollToEnd);

    // Held lines never pass the bound: the newest are left out until the user comes back.
    controller.update(lines(2, 6000));
    EXPECT_EQ(controller.state().value().records->size(), kMaxShownLogs);
    // The held lines start at 1 and have no gaps, so the last number equals the count. Lines past
    // the bound are left out at the new end, and the oldest ones stay.
    EXPECT_EQ(controller.state().value().records->back()->sequence, kMaxShownLogs);

    controller.showLatest(lines(1001, 6000));
    EXPECT_TRUE(controller.state().value().autoScrollToEnd);
    // The held lines from 1 on are gone: the given list replaces them instead of being merged.
    EXPECT_EQ(controller.state().value().records->front()->sequence, 1001u);
}

TEST(LogListController, ASearchChangesOnlyTheQuery)
{
    LogListController controller;
    const LogList held = lines(1, 2);
    controller.update(held);
    int heard = 0;
    (void)controller.state().addListener([&] { ++heard; });
    controller.search("dial error");
    // The very same list is handed in again, so the one call heard comes from the search.
    controller.update(held);
    EXPECT_EQ(heard, 1) << "the same lines again tell nobody";
    EXPECT_EQ(controller.state().value().query, "dial error");
    EXPECT_EQ(controller.state().value().records->size(), 2u);
}

TEST(LogsExport, WritesEveryLineAfterItsTimeAndLevelUnderTheDaysName)
{
    const std::vector<models::LogPtr> logs{
        std::make_shared<const models::Log>(
            models::Log{models::LogLevel::Info, "[TCP] a --> b", "2026-12-20 10:00:00"}),
        std::make_shared<const models::Log>(
            models::Log{models::LogLevel::Warning, "slow", "2026-12-20 10:00:01"}),
        std::make_shared<const models::Log>(
            models::Log{models::LogLevel::Error, "", "2026-12-20 10:00:02"})};
    // Lines are joined by a line break with none after the last. An empty text still leaves the
    // space after its level.
    EXPECT_EQ(logsExportText(logs), "2026-12-20 10:00:00 [info] [TCP] a --> b\n"
                                    "2026-12-20 10:00:01 [warning] slow\n"
                                    "2026-12-20 10:00:02 [error] ");
    EXPECT_EQ(logsExportText({}), "");
    // Month and day are padded to two digits, so 7 March gives 03-07.
    EXPECT_EQ(logsExportFileName(QDate(2026, 3, 7)), "Ombrel_2026-03-07.log");
}

} // namespace
} // namespace views::logs
