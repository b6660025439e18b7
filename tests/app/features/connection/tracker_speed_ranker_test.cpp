/*
 * Feeds scripted poll answers to the speed ranker and checks rates, order and object identity. The
 * ranker keeps state between polls: the last sample of an id, its smoothed speed and the previous
 * order, so each test makes its own ranker and the sequence of its polls matters. Raw rates go
 * into the records, while the order follows classes of the smoothed speed. Smoothing averages the
 * old value with the new raw rate.
 */
#include "app/features/connection/tracker_speed_ranker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace features::connection {
namespace {

constexpr std::int64_t kMillisecond = 1'000'000;
constexpr std::int64_t kSecond = 1000 * kMillisecond;

// A poll answer line: id, upload and download totals, start in seconds.
struct Line {
    const char* id;
    std::int64_t upload = 0;
    std::int64_t download = 0;
    std::int64_t start = 0;
};

std::vector<models::TrackerInfo> answer(const std::vector<Line>& lines)
{
    std::vector<models::TrackerInfo> connections;
    for (const Line& line : lines) {
        models::TrackerInfo info;
        info.id = line.id;
        info.upload = line.upload;
        info.download = line.download;
        info.start = {line.start * kSecond, 0};
        connections.push_back(std::move(info));
    }
    return connections;
}

models::DateTime at(std::int64_t nanoseconds)
{
    return {nanoseconds, 0};
}

std::string rankedIdsOf(const TrackerInfoList& ranked)
{
    std::string ids;
    for (const TrackerInfoPtr& info : *ranked)
        ids += info->id;
    return ids;
}

// The reference points into a record owned by the list, so the list must outlive it. A missing id
// throws, which fails the test instead of reading a wrong row.
const models::TrackerInfo& find(const TrackerInfoList& ranked, const std::string& id)
{
    for (const TrackerInfoPtr& info : *ranked) {
        if (info->id == id)
            return *info;
    }
    throw std::out_of_range(id);
}

TEST(TrackerSpeedRanker, FirstPollIsIdleAndOrderedByBytesThenStartThenId)
{
    TrackerSpeedRanker ranker;
    const auto ranked = ranker.rank(
        answer({{"b", 0, 10, 5}, {"a", 0, 10, 5}, {"c", 0, 10, 9}, {"d", 50, 0, 1}}), at(0));
    // "d" leads with 50 bytes in total; of the three with 10, "c" started last and comes first,
    // and "a" precedes "b" by id.
    EXPECT_EQ(rankedIdsOf(ranked), "dcab");
    for (const TrackerInfoPtr& info : *ranked) {
        EXPECT_EQ(info->uploadSpeed, 0);
        EXPECT_EQ(info->downloadSpeed, 0);
    }
}

TEST(TrackerSpeedRanker, MeasuresRatesAndSmoothsTheirRanking)
{
    struct Poll {
        const char* name;
        std::int64_t time;
        Line line;
        std::int64_t uploadSpeed;
        std::int64_t downloadSpeed;
    };
    // One connection over a scripted clock; "x" stands still beside it as a yardstick.
    const Poll polls[] = {
        {"first sight", 0, {"c", 0, 0}, 0, 0},
        {"one second: 1,000 up, 3,000 down", kSecond, {"c", 1000, 3000}, 1000, 3000},
        {"0.3 s later keeps the sample",
         kSecond + 300 * kMillisecond,
         {"c", 9000, 9000},
         1000,
         3000},
        {"the clock went back", kSecond / 2, {"c", 9000, 9000}, 1000, 3000},
        {"same rates a second on", 2 * kSecond, {"c", 2000, 6000}, 1000, 3000},
        {"counters went down", 3 * kSecond, {"c", 500, 7000}, 0, 1000},
        {"half a byte rounds away from zero", 5 * kSecond, {"c", 501, 7000}, 1, 0},
    };
    // The ranker is kept across the polls, since each expectation depends on the last accepted
    // sample. The polls with 9,000 bytes are not accepted: the next one at 2 s is measured from
    // 1,000 and 3,000 at 1 s. At 5 s one byte in two seconds is 0.5, which becomes 1.
    TrackerSpeedRanker ranker;
    for (const Poll& poll : polls) {
        SCOPED_TRACE(poll.name);
        const auto ranked = ranker.rank(answer({poll.line}), at(poll.time));
        EXPECT_EQ(find(ranked, "c").uploadSpeed, poll.uploadSpeed);
        EXPECT_EQ(find(ranked, "c").downloadSpeed, poll.downloadSpeed);
    }
}

TEST(TrackerSpeedRanker, RanksBySpeedClassesThatDouble)
{
    // From smoothed 0, 1,000 + 3,000 bytes in a second smooth to 2,000 (class 11); at the same
    // rates the next second gives 3,000 (class 12). "big" moves 3,900 then 2,000 bytes,
    // smoothing to 1,950 and 1,975 (class 11): it leads the first time on its earlier place,
    // then falls behind.
    TrackerSpeedRanker ranker;
    (void)ranker.rank(answer({{"c", 0, 0}, {"big", 0, 0}}), at(0));
    auto ranked = ranker.rank(answer({{"c", 1000, 3000}, {"big", 0, 3900}}), at(kSecond));
    // Both were idle with equal bytes and start in the first poll, so "big" came first by id, and
    // that place decides within the class.
    EXPECT_EQ(rankedIdsOf(ranked), "bigc");
    ranked = ranker.rank(answer({{"c", 2000, 6000}, {"big", 0, 5900}}), at(2 * kSecond));
    EXPECT_EQ(rankedIdsOf(ranked), "cbig");
}

TEST(TrackerSpeedRanker, RowsOfOneSpeedClassKeepTheirPreviousOrder)
{
    TrackerSpeedRanker ranker;
    EXPECT_EQ(rankedIdsOf(ranker.rank(answer({{"a", 0, 10}, {"b", 0, 0}, {"n", 0, 0}}), at(0))),
              "abn");
    // Both smooth to 500 bytes/s (class 9); "a" keeps its lead from the first poll.
    auto ranked = ranker.rank(answer({{"b", 0, 1000}, {"n", 0, 0}, {"a", 0, 1010}}), at(kSecond));
    EXPECT_EQ(rankedIdsOf(ranked), "abn");
    // Now "b" has more bytes and a higher rate (500 against 256 smoothed), but the same class.
    ranked = ranker.rank(answer({{"b", 0, 1500}, {"n", 0, 0}, {"a", 0, 1022}}), at(2 * kSecond));
    // Smoothed, "a" is (500 + 12) / 2 = 256 and "b" is (500 + 500) / 2 = 500.
    EXPECT_EQ(rankedIdsOf(ranked), "abn");
}

TEST(TrackerSpeedRanker, IdleRowsFollowTheirBytesNotTheirPreviousPlaces)
{
    TrackerSpeedRanker ranker;
    EXPECT_EQ(rankedIdsOf(ranker.rank(answer({{"a", 0, 10}, {"b", 0, 5}}), at(0))), "ab");
    // Too soon for a rate, so both stay idle while "b" has overtaken "a" in bytes.
    const auto ranked = ranker.rank(answer({{"a", 0, 10}, {"b", 0, 50}}), at(300 * kMillisecond));
    EXPECT_EQ(rankedIdsOf(ranked), "ba");
    EXPECT_EQ(find(ranked, "b").downloadSpeed, 0);
}

TEST(TrackerSpeedRanker, ASmoothedSpeedBelowOneIsIdle)
{
    TrackerSpeedRanker ranker;
    (void)ranker.rank(answer({{"slow", 0, 0}, {"idle", 0, 5}}), at(0));
    // 2 bytes over 2 s: 1 byte/s raw, 0.5 smoothed.
    const auto ranked = ranker.rank(answer({{"slow", 0, 2}, {"idle", 0, 5}}), at(2 * kSecond));
    // Were "slow" still counted as moving, it would lead; as idle rows they compare by bytes, 5
    // against 2.
    EXPECT_EQ(rankedIdsOf(ranked), "idleslow");
}

TEST(TrackerSpeedRanker, ReturnsAnUnchangedRecordAsTheSameObject)
{
    TrackerSpeedRanker ranker;
    const auto first = ranker.rank(answer({{"idle", 0, 5}, {"busy", 0, 0}}), at(0));
    const auto second = ranker.rank(answer({{"idle", 0, 5}, {"busy", 0, 100}}), at(kSecond));
    // "busy" now moves and takes the front, so the idle record is found at the back, the same
    // object as before even though the answer held a fresh copy.
    EXPECT_EQ(second->back(), first->front());
    EXPECT_NE(second->front(), first->back());
}

TEST(TrackerSpeedRanker, ARepeatedIdTakesTheSampleOfItsLastOccurrence)
{
    TrackerSpeedRanker ranker;
    (void)ranker.rank(answer({{"d", 0, 0}, {"d", 0, 0}}), at(0));
    const auto ranked = ranker.rank(answer({{"d", 0, 1000}, {"d", 0, 3000}}), at(kSecond));
    ASSERT_EQ(ranked->size(), 2u);
    // Both rows are measured with the last total, 3,000, so the first does not show its own 1,000.
    EXPECT_EQ(ranked->front()->downloadSpeed, 3000);
    EXPECT_EQ(ranked->back()->downloadSpeed, 3000);
    const auto next = ranker.rank(answer({{"d", 0, 3000}}), at(2 * kSecond));
    // The kept sample is that 3,000 as well, so nothing has moved.
    EXPECT_EQ(next->front()->downloadSpeed, 0);
}

TEST(TrackerSpeedRanker, AConnectionThatComesBackStartsAtZero)
{
    TrackerSpeedRanker ranker;
    (void)ranker.rank(answer({{"c", 0, 0}}), at(0));
    (void)ranker.rank(answer({{"c", 0, 1000}}), at(kSecond));
    (void)ranker.rank(answer({}), at(2 * kSecond));
    const auto ranked = ranker.rank(answer({{"c", 0, 5000}}), at(3 * kSecond));
    // The poll without "c" dropped its sample. Measured from the old one, the rate would be (5,000
    // - 1,000) / 2 s = 2,000.
    EXPECT_EQ(find(ranked, "c").downloadSpeed, 0);
}

} // namespace
} // namespace features::connection
