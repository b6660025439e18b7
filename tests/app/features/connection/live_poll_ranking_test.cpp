/*
 * Feeds scripted poll answers to the ranking of live connections, directly through rankNow and
 * through the task that rank returns. A poll carries the connections, their time, the chosen
 * filters and the query; the result holds the whole ranked list, the shown part of it, the filter
 * options and a sequence number. Speeds need two polls, so the test of the busiest-first order
 * begins with an answer of zero totals. The task tests start their work, drain the idle loop and
 * then read the result.
 */
#include "app/features/connection/live_poll_ranking.h"

#include "lumiq_ui/lists/keyed_row_sync.h"

#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace features::connection {
namespace {

constexpr std::int64_t kRankingSecond = 1'000'000'000;

models::TrackerInfo connectionOf(std::string id, std::string network, std::string rule,
                                 std::string host, std::int64_t download)
{
    models::TrackerInfo info;
    info.id = std::move(id);
    info.metadata.network = std::move(network);
    info.metadata.host = std::move(host);
    info.rule = std::move(rule);
    info.download = download;
    info.chains = {"DIRECT"};
    return info;
}

// Byte totals grow with the factor, so a step from 0 to 1,000 within one second means 100,000
// bytes/s for "a", 5,000 for "c" and none for "b".
std::vector<models::TrackerInfo> answerAt(std::int64_t growth)
{
    return {connectionOf("a", "tcp", "Match", "video.example", 100 * growth),
            connectionOf("b", "udp", "GeoIP", "dns.example", 0),
            connectionOf("c", "tcp", "GeoIP", "mail.example", 5 * growth)};
}

std::string idsOf(const TrackerInfoList& list)
{
    std::string ids;
    for (const TrackerInfoPtr& info : *list)
        ids += info->id;
    return ids;
}

TEST(LivePollRanking, RanksBusiestFirstAndFiltersWithoutNarrowingTheOptions)
{
    LivePollRanking ranking;
    (void)ranking.rankNow({answerAt(0), {0, 0}, {}, {}});
    const RankedPoll poll = ranking.rankNow({answerAt(1'000),
                                             {kRankingSecond, 0},
                                             {{models::RecordFacetKind::Network, "tcp"}},
                                             "example"});
    EXPECT_EQ(idsOf(poll.ranked), "acb");
    // "example" matches all three hosts, so it is the network filter that drops "b".
    EXPECT_EQ(idsOf(poll.shown), "ac");
    // The options are counted over every connection, so the other network stays choosable.
    EXPECT_EQ(poll.options.at(models::RecordFacetKind::Network),
              (std::vector<std::string>{"tcp", "udp"}));
    EXPECT_EQ(poll.options.at(models::RecordFacetKind::Rule),
              (std::vector<std::string>{"GeoIP", "Match"}));
    EXPECT_EQ(poll.query, "example");
    ASSERT_EQ(poll.filters.size(), 1u);

    const RankedPoll searched =
        ranking.rankNow({answerAt(2'000), {2 * kRankingSecond, 0}, {}, "mail"});
    EXPECT_EQ(idsOf(searched.shown), "c");
    EXPECT_GT(searched.sequence, poll.sequence);
}

TEST(LivePollRanking, AWorkerRanksAndTheCallerResumesWithTheResult)
{
    LivePollRanking ranking;
    const auto first = test_support::start(ranking.rank({answerAt(0), {0, 0}, {}, {}}));
    // Both tasks are started before the loop is drained, so the sequence numbers must follow the
    // order of the calls.
    const auto second =
        test_support::start(ranking.rank({answerAt(1'000), {kRankingSecond, 0}, {}, {}}));
    test_support::drainIdle();
    ASSERT_TRUE(first->done && second->done);
    EXPECT_LT(first->get().sequence, second->get().sequence);
    EXPECT_EQ(idsOf(second->get().ranked).size(), 3u);
    // Unfiltered, the shown list is the ranked one itself.
    EXPECT_EQ(second->get().shown, second->get().ranked);
}

TEST(LivePollRanking, ThePagesRowKeysAreMadeOnTheWorkerFromTheShownListAndItsRows)
{
    // Stays empty unless the callback runs, which separates "never called" from "called on this
    // thread".
    std::optional<std::thread::id> madeOn;
    std::string keyed;
    TrackerInfoRows handedBefore;
    LivePoll input{answerAt(0), {0, 0}, {{models::RecordFacetKind::Network, "tcp"}}, {}};
    const TrackerInfoRows before = lumiq::keyedRowsOf({toolkit::Key::value("shown")});
    input.shownRows = before;
    // Captures locals by reference, so they have to outlive the worker's call; the loop is drained
    // before they are read.
    input.rowsOf = [&](const TrackerInfoList& shown, const TrackerInfoRows& rows) {
        madeOn = std::this_thread::get_id();
        keyed = idsOf(shown);
        handedBefore = rows;
        return TrackerInfoRows();
    };
    LivePollRanking ranking;
    const auto poll = test_support::start(ranking.rank(std::move(input)));
    test_support::drainIdle();
    ASSERT_TRUE(poll->done);
    EXPECT_EQ(keyed, idsOf(poll->get().shown));
    EXPECT_EQ(keyed.size(), 2u);
    EXPECT_EQ(handedBefore, before);
    ASSERT_TRUE(madeOn.has_value());
    EXPECT_NE(*madeOn, std::this_thread::get_id());
}

TEST(LivePollRanking, RecordsHandedBackWithAPollAreFreedOnTheWorker)
{
    std::optional<std::thread::id> freedOn;
    // The deleter notes the thread on which the last owner lets go of the record.
    auto record = std::shared_ptr<const models::TrackerInfo>(
        new models::TrackerInfo(connectionOf("old", "tcp", "Match", "old.example", 0)),
        [&freedOn](const models::TrackerInfo* info) {
            freedOn = std::this_thread::get_id();
            delete info;
        });
    // The record is moved into the list and the list into the poll, so the test keeps no reference
    // that would delay the delete.
    std::vector<std::shared_ptr<const void>> released{
        std::make_shared<const std::vector<TrackerInfoPtr>>(std::vector{std::move(record)})};

    LivePollRanking ranking;
    const auto poll =
        test_support::start(ranking.rank({answerAt(0), {0, 0}, {}, {}, std::move(released)}));
    test_support::drainIdle();
    ASSERT_TRUE(poll->done);
    ASSERT_TRUE(freedOn.has_value());
    EXPECT_NE(*freedOn, std::this_thread::get_id());
}

} // namespace
} // namespace features::connection
