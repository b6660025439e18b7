#include "app/widgets/records/relative_time_text.h"

#include "app/l10n/app_localizations.h"

#include <cstdint>

namespace widgets {

namespace {

constexpr std::int64_t kMicrosecondsPerMinute = 60'000'000;
constexpr std::int64_t kMicrosecondsPerHour = 60 * kMicrosecondsPerMinute;
constexpr std::int64_t kMicrosecondsPerDay = 24 * kMicrosecondsPerHour;
// 1971-01-01T00:00:00 in seconds: earlier wall-clock times lie in 1970 or before.
constexpr std::int64_t kFirstSecondOf1971 = 365 * 86'400;

bool isUnknown(const models::DateTime& time)
{
    const std::int64_t wallSeconds =
        time.nanoseconds / 1'000'000'000 + std::int64_t{time.offsetMinutes} * 60;
    return wallSeconds < kFirstSecondOf1971;
}

} // namespace

std::string relativeTimeText(const l10n::AppLocalizations& messages, const models::DateTime& time,
                             const models::DateTime& now, TimeTextForm form)
{
    if (isUnknown(time))
        return messages.unknown();
    const bool compact = form == TimeTextForm::Compact;
    const std::int64_t diff = (now.nanoseconds - time.nanoseconds) / 1000;
    const std::int64_t days = diff / kMicrosecondsPerDay;
    if (days >= 365)
        return compact ? messages.yearsAgoShort(days / 365) : messages.yearsAgo(days / 365);
    if (days >= 30)
        return compact ? messages.monthsAgoShort(days / 30) : messages.monthsAgo(days / 30);
    if (days >= 1)
        return compact ? messages.daysAgoShort(days) : messages.daysAgo(days);
    const std::int64_t hours = diff / kMicrosecondsPerHour;
    if (hours >= 1)
        return compact ? messages.hoursAgoShort(hours) : messages.hoursAgo(hours);
    const std::int64_t minutes = diff / kMicrosecondsPerMinute;
    if (minutes >= 1)
        return compact ? messages.minutesAgoShort(minutes) : messages.minutesAgo(minutes);
    return messages.justNow();
}

} // namespace widgets
