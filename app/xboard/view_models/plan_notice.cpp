/*
 * Builds the two notices about a plan running out, one from its expiry time and one from its
 * traffic. Both answer none while there is nothing to warn about. The traffic notice takes its
 * level from trafficNoticeLevelOf(), so its thresholds live in one place, and computes the shown
 * figures separately.
 */
#include "app/xboard/view_models/plan_notice.h"

#include "app/xboard/models/xb_domain_subscription.h"

#include <cstdio>

namespace xbpanel {
namespace plan_notice_detail {

constexpr qint64 kSecondsPerDay = 24 * 3600;

std::string oneDecimal(double value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace plan_notice_detail

std::optional<XbPlanNotice> expiryNoticeOf(const QDateTime& expiresAt, const QDateTime& now)
{
    const qint64 remainingSeconds = now.secsTo(expiresAt);
    const bool expired = remainingSeconds <= 0;
    const qint64 wholeDays = remainingSeconds / plan_notice_detail::kSecondsPerDay;
    // Whole days are rounded down, so the notice starts one second below 8 days and then reads 7
    // days.
    if (!expired && wholeDays >= 8)
        return std::nullopt;
    XbPlanNotice notice;
    notice.actionLabel = "去续费";
    notice.expired = expired;
    // At 259200 seconds (72 hours) the notice is urgent; one second more still reads 3 days but is
    // not.
    notice.urgent = expired || remainingSeconds <= 72 * 3600;
    if (expired) {
        notice.title = "套餐已过期";
        notice.subtitle = "续费后恢复服务";
        return notice;
    }
    notice.subtitle = "续费当前套餐，避免服务中断";
    if (wholeDays >= 1) {
        notice.title = "套餐即将到期 · 仅剩 " + std::to_string(wholeDays) + " 天";
    } else {
        // Drops the odd seconds, then rounds the minutes up to hours: 3660 s is 61 min, and (61 +
        // 59) / 60 gives 2. Under a minute the division gives 0, which the lower bound lifts to 1.
        const qint64 hours = std::max<qint64>(1, (remainingSeconds / 60 + 59) / 60);
        notice.title = "套餐即将到期 · 仅剩 " + std::to_string(hours) + " 小时";
    }
    return notice;
}

std::optional<int> trafficNoticeLevelOf(const XbDomainSubscription& subscription)
{
    // The wider type keeps the multiplications by 100 and 95 below from overflowing on large byte
    // counts.
    const __int128 total = subscription.totalBytes;
    const __int128 used = subscription.usedBytes;
    if (!subscription.planId || total < 1 || used < 0)
        return std::nullopt;
    if (used >= total)
        return 100;
    if (used * 100 >= total * 95)
        return 95;
    if (used * 100 >= total * 90)
        return 90;
    return std::nullopt;
}

std::optional<XbPlanNotice> trafficNoticeOf(const XbDomainSubscription& subscription)
{
    const auto level = trafficNoticeLevelOf(subscription);
    if (!level)
        return std::nullopt;
    XbPlanNotice notice;
    notice.actionLabel = "重置流量";
    notice.urgent = *level >= 95;
    if (*level == 100) {
        notice.title = "流量已用尽 · 已用 100.0%";
        notice.subtitle = "查看套餐，及时补充流量";
        return notice;
    }
    // Cut to a tenth of a percent, not rounded: 9996 of 10000 gives 999 and reads 99.9%, so 100.0%
    // stays reserved for used-up traffic.
    const auto permille =
        static_cast<long long>(__int128{subscription.usedBytes} * 1000 / subscription.totalBytes);
    const double remainingGb =
        static_cast<double>(subscription.totalBytes - subscription.usedBytes) / (1LL << 30);
    notice.title = "流量将用尽 · 已用 " +
                   plan_notice_detail::oneDecimal(static_cast<double>(permille) / 10.0) + "%";
    notice.subtitle = "剩余 " + plan_notice_detail::oneDecimal(remainingGb) + " GB，请留意用量";
    return notice;
}

} // namespace xbpanel
