/*
 * Checks formatted rates, delay badges, country names and flags, and the expiry and traffic
 * notices, mostly with tables that place values on both sides of a limit. No clock is involved:
 * the current time is handed in, and each traffic notice is built from a subscription filled in
 * field by field.
 */
#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/view_models/country_labels.h"
#include "app/xboard/view_models/delay_badge.h"
#include "app/xboard/view_models/plan_notice.h"
#include "app/xboard/view_models/rate_text.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

TEST(HomeFigures, RatesSwitchToMegabitsAtExactlyOneThousandKilobits)
{
    struct Case {
        double bytesPerSecond;
        XbRateText expected;
    };
    // The unit is chosen before rounding: 124999 bytes are 999.992 kilobits, which prints as 1000
    // but stays in Kbps. The decimal follows the same rule: 12499999 bytes are 99.999992 megabits
    // and print as 100.0, while 12500000 are exactly 100 and print without a decimal.
    const Case cases[] = {
        {0, {"0", "Kbps"}},
        {-5, {"0", "Kbps"}},
        {124'999, {"1000", "Kbps"}},
        {125'000, {"1.0", "Mbps"}},
        {1'234'567, {"9.9", "Mbps"}},
        {12'499'999, {"100.0", "Mbps"}},
        {12'500'000, {"100", "Mbps"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytesPerSecond);
        EXPECT_EQ(formatBitRate(c.bytesPerSecond), c.expected);
    }
}

TEST(HomeFigures, DelayFigureIsAQuarterButItsToneFollowsTheMeasurement)
{
    // The figure is a quarter of the delay with the remainder cut off: 412 / 4 = 103, and 3 / 4
    // gives 0.
    EXPECT_EQ(formatLatency(412), "103");
    EXPECT_EQ(formatLatency(3), "0");

    using Kind = XbDelayBadge::Kind;
    using Tone = XbDelayBadge::Tone;
    struct Case {
        std::optional<long long> delay;
        bool measuring;
        XbDelayBadge expected;
    };
    // The tone is taken from the measured delay, not the printed figure: 640 prints 160 ms and is
    // slow, while 599 prints 149 ms and is fast. Zero and negative delays are timeouts, a running
    // measurement hides the earlier figure, and a missing delay offers the test button.
    const Case cases[] = {
        {640, false, {Kind::Figure, "160 ms", Tone::Slow}},
        {599, false, {Kind::Figure, "149 ms", Tone::Fast}},
        {-1, false, {Kind::Figure, "超时", Tone::Timeout}},
        {0, false, {Kind::Figure, "超时", Tone::Timeout}},
        {120, true, {Kind::Measuring, "", Tone::Fast}},
        {std::nullopt, false, {Kind::TestButton, "", Tone::Fast}},
    };
    for (const auto& c : cases) {
        // -999 only labels the trace of the case without a delay.
        SCOPED_TRACE(c.delay.value_or(-999));
        EXPECT_EQ(delayBadgeOf(c.delay, c.measuring), c.expected);
    }
    EXPECT_EQ(delayToneColor(Tone::Slow), 0xFFC57F0Au);
}

TEST(HomeFigures, CountryNamesFlagsAndFlaggedTitles)
{
    EXPECT_EQ(countryNameOf("ae"), "迪拜");
    // An unknown two-letter code comes back in capitals, while an empty one gives no name.
    EXPECT_EQ(countryNameOf("zz"), "ZZ");
    EXPECT_EQ(countryNameOf(""), std::nullopt);
    // The regional indicators A and E, which together are drawn as one flag.
    EXPECT_EQ(flagEmojiOf("ae"), "\U0001F1E6\U0001F1EA");
    EXPECT_EQ(flagEmojiOf("usa"), std::nullopt);

    EXPECT_EQ(splitFlag("\U0001F1ED\U0001F1F0 香港 01"),
              (XbFlaggedTitle{"\U0001F1ED\U0001F1F0", "香港 01"}));
    // With only a space after the flag, the title keeps the whole text so that it is not left
    // blank.
    EXPECT_EQ(splitFlag("\U0001F1ED\U0001F1F0 "),
              (XbFlaggedTitle{"\U0001F1ED\U0001F1F0", "\U0001F1ED\U0001F1F0 "}));
    // One regional indicator alone is no flag, so the text stays in one piece.
    EXPECT_EQ(splitFlag("\U0001F1ED香港"), (XbFlaggedTitle{"", "\U0001F1ED香港"}));
}

TEST(HomeFigures, ExpiryNoticeCountsWholeDaysThenRoundsHoursUp)
{
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0));
    struct Case {
        const char* name;
        qint64 secondsLeft;
        std::optional<std::string> title;
        bool urgent;
    };
    // Days are cut and hours are rounded up: 7 days 23 hours shows 7 days, 61 minutes show 2
    // hours, and 20 seconds still show 1. Eight full days are too far off for a notice, and at
    // exactly 72 hours it is already urgent.
    const Case cases[] = {
        {"7 days 23 hours", (7 * 24 + 23) * 3600, "套餐即将到期 · 仅剩 7 天", false},
        {"exactly 72 hours", 72 * 3600, "套餐即将到期 · 仅剩 3 天", true},
        {"30 minutes", 30 * 60, "套餐即将到期 · 仅剩 1 小时", true},
        {"61 minutes", 61 * 60, "套餐即将到期 · 仅剩 2 小时", true},
        {"20 seconds", 20, "套餐即将到期 · 仅剩 1 小时", true},
        {"expired now", 0, "套餐已过期", true},
        {"8 days", 8 * 24 * 3600, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto notice = expiryNoticeOf(now.addSecs(c.secondsLeft), now);
        // Ends the test on a mismatch, so below this point a notice implies an expected title and
        // c.title can be dereferenced.
        ASSERT_EQ(notice.has_value(), c.title.has_value());
        if (!notice)
            continue;
        EXPECT_EQ(notice->title, *c.title);
        EXPECT_EQ(notice->urgent, c.urgent);
    }
}

TEST(HomeFigures, TrafficNoticeLevels)
{
    struct Case {
        const char* name;
        long long total;
        long long used;
        std::optional<long long> planId;
        std::optional<int> level;
        std::string title;
    };
    const long long gb = 1LL << 30;
    // The level is the step reached, not the percentage: 95.5 % is level 95, and 150 of 100 bytes
    // is level 100 and prints 100.0%. In the last case used * 100 would not fit in 64 bits; the
    // expected 91.1% is 8.2 / 9.
    const Case cases[] = {
        {"exactly 90 %", 100 * gb, 90 * gb, 1, 90, "流量将用尽 · 已用 90.0%"},
        {"95.5 %", 1000, 955, 1, 95, "流量将用尽 · 已用 95.5%"},
        {"over the total", 100, 150, 1, 100, "流量已用尽 · 已用 100.0%"},
        {"89.9 %", 1000, 899, 1, std::nullopt, ""},
        {"no traffic", 0, 0, 1, std::nullopt, ""},
        {"no plan", 100, 100, std::nullopt, std::nullopt, ""},
        {"negative usage", 100, -1, 1, std::nullopt, ""},
        {"huge totals do not overflow", 9'000'000'000'000'000'000LL, 8'200'000'000'000'000'000LL, 1,
         90, "流量将用尽 · 已用 91.1%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XbDomainSubscription subscription;
        subscription.totalBytes = c.total;
        subscription.usedBytes = c.used;
        subscription.planId = c.planId;
        EXPECT_EQ(trafficNoticeLevelOf(subscription), c.level);
        const auto notice = trafficNoticeOf(subscription);
        ASSERT_EQ(notice.has_value(), c.level.has_value());
        if (notice) {
            EXPECT_EQ(notice->title, c.title);
        }
    }
    XbDomainSubscription nearlyFull;
    nearlyFull.planId = 1;
    nearlyFull.totalBytes = 100 * gb;
    nearlyFull.usedBytes = 90 * gb;
    EXPECT_EQ(trafficNoticeOf(nearlyFull)->subtitle, "剩余 10.0 GB，请留意用量");
    // Level 90 warns without being urgent.
    EXPECT_FALSE(trafficNoticeOf(nearlyFull)->urgent);
}

} // namespace
} // namespace xbpanel
