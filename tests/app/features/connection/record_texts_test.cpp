/*
 * Checks the texts for durations, traffic and time of day against fixed inputs.
 */
#include "app/features/connection/record_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace features::connection {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

TEST(RecordTexts, DurationsReadInSecondsMinutesOrHours)
{
    struct Case {
        std::int64_t seconds;
        const char* expected;
    };
    // Below 600 s minutes have one decimal, so 599 s, about 9.98 min, reads "10.0 min"; from 600 s
    // they are whole. 3599 s rounds to "60 min" because hours begin at 3600 s, and a negative
    // duration reads as zero.
    const Case cases[] = {
        {-5, "0 s"},      {42, "42 s"},      {59, "59 s"},    {90, "1.5 min"},
        {150, "2.5 min"}, {599, "10.0 min"}, {600, "10 min"}, {1500, "25 min"},
        {3599, "60 min"}, {3600, "1.0 h"},   {5400, "1.5 h"}, {7200, "2.0 h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(durationText(c.seconds * kMicrosecondsPerSecond), c.expected);
    }
}

TEST(RecordTexts, TrafficTextsWithAndWithoutTheSpace)
{
    EXPECT_EQ(trafficText(0), "0B");
    EXPECT_EQ(trafficText(1536), "1.5KB");
    EXPECT_EQ(trafficText(1'048'576), "1MB");
    EXPECT_EQ(spacedTrafficText(1536), "1.5 KB");
    EXPECT_EQ(spacedTrafficText(0), "0 B");
}

TEST(RecordTexts, TimeOfDayIsInTheLocalZone)
{
    // Nine hours east of UTC, without summer time.
    ::setenv("TZ", "JST-9", 1);
    ::tzset();
    // 2024-05-01T00:03:07.900Z.
    const models::DateTime time{1'714'521'787'900'000'000, 0};
    // 00:03:07.9 in UTC plus nine hours; the fraction is cut, as rounding would give 09:03:08.
    EXPECT_EQ(recordTimeText(time), "09:03:07");
}

} // namespace
} // namespace features::connection
