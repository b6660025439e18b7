/*
 * Checks relativeTimeText against a fixed current time, so the real clock plays no part. Each case
 * gives a time at some distance from that moment, a full or compact form and the exact English
 * text expected. The table covers rounding down, times too early to be believed and times in the
 * future.
 */
#include "app/widgets/records/relative_time_text.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace widgets {
namespace {

// The units are in nanoseconds, the scale of DateTime's first member.
constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

TEST(RelativeTimeText, NamesTheLargestWholeUnitAgo)
{
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    const models::DateTime now{1'700'000'000 * kSecond, 0};
    const auto ago = [&](std::int64_t nanoseconds) {
        return models::DateTime{now.nanoseconds - nanoseconds, 0};
    };
    struct Case {
        const char* name;
        models::DateTime time;
        TimeTextForm form;
        const char* expected;
    };
    // Units round down: 61 minutes is 1 hour, 5 minutes 59 seconds is 5 minutes, and 400 days
    // holds one year of 365. A time within 1970 counts as unknown, up to its last second. A
    // negative age, here three days ahead, reads like a fresh one.
    const Case cases[] = {
        {"59 s", ago(59 * kSecond), TimeTextForm::Full, "Just now"},
        {"61 min", ago(61 * kMinute), TimeTextForm::Full, "1 hour ago"},
        {"400 days", ago(400 * kDay), TimeTextForm::Full, "1 year ago"},
        {"60 days", ago(60 * kDay), TimeTextForm::Full, "2 months ago"},
        {"2 days", ago(2 * kDay + kHour), TimeTextForm::Full, "2 days ago"},
        {"5 min", ago(5 * kMinute + 59 * kSecond), TimeTextForm::Full, "5 minutes ago"},
        {"compact 3 h", ago(3 * kHour), TimeTextForm::Compact, "3h ago"},
        {"compact 2 min", ago(2 * kMinute), TimeTextForm::Compact, "2m ago"},
        {"compact 30 s", ago(30 * kSecond), TimeTextForm::Compact, "Just now"},
        {"1 January 1970", models::DateTime{0, 0}, TimeTextForm::Full, "Unknown"},
        {"last second of 1970", models::DateTime{365 * kDay - kSecond, 0}, TimeTextForm::Compact,
         "Unknown"},
        {"future", ago(-3 * kDay), TimeTextForm::Full, "Just now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(relativeTimeText(*messages, c.time, now, c.form), c.expected);
    }
}

} // namespace
} // namespace widgets
