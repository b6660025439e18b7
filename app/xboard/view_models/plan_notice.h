#pragma once

#include <QDateTime>

#include <optional>
#include <string>

namespace xbpanel {

struct XbDomainSubscription;

// A notice above the Home tab's cards that leads to renewing the plan or resetting its traffic.
struct XbPlanNotice {
    std::string title;
    std::string subtitle;
    std::string actionLabel;
    bool urgent = false;
    // The expiry notice's icon turns into an error mark once the plan has run out.
    bool expired = false;

    bool operator==(const XbPlanNotice&) const = default;
};

// The expiry notice for a plan expiring at `expiresAt`: none from 8 whole days on; urgent from
// 72 hours on and once expired.
[[nodiscard]] std::optional<XbPlanNotice> expiryNoticeOf(const QDateTime& expiresAt,
                                                         const QDateTime& now);

// How close a plan is to its traffic limit: 90, 95 or 100 (used up); none below 90 % and for a
// subscription without a plan, without traffic or with a negative usage.
[[nodiscard]] std::optional<int> trafficNoticeLevelOf(const XbDomainSubscription& subscription);

// The traffic notice, at the level above.
[[nodiscard]] std::optional<XbPlanNotice> trafficNoticeOf(const XbDomainSubscription& subscription);

} // namespace xbpanel
