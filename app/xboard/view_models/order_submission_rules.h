#pragma once

#include "app/xboard/models/xb_domain_enums.h"

#include <QDateTime>

#include <optional>
#include <string>

namespace xbpanel {

namespace client {
class XboardService;
}
class XbDomainError;
struct XbDomainSubscription;

// Buying another plan while the current one still runs replaces it and loses what is left of
// it, so the user is asked first. A renewal, the same plan, an expired plan, a plan without
// traffic and no plan at all go straight to the order.
[[nodiscard]] bool needsSwitchConfirm(bool isRenewal,
                                      const std::optional<XbDomainSubscription>& current,
                                      long long planIdToBuy, const QDateTime& now);

// The current plan's name in the switch question.
[[nodiscard]] std::string currentPlanNameOf(const XbDomainSubscription& current);

// What an order submission depends on. Its answer is applied only while the same login
// (session revision) on the same service instance still shows the same plan: a log-out, a new
// login or a replaced service drops it.
struct XbOrderSnapshot {
    const client::XboardService* service = nullptr;
    long long sessionRevision = 0;
    long long planId = 0;
    xboard::PlanPeriod period = xboard::PlanPeriod::Monthly;
    std::optional<std::string> couponCode;

    [[nodiscard]] bool isCurrent(const client::XboardService* serviceNow,
                                 long long sessionRevisionNow, long long shownPlanId) const;
};

// The toast after a failed order; an unconfirmed one speaks for itself and sends the user to
// the order list instead of a retry.
[[nodiscard]] std::string orderFailureMessage(const XbDomainError& error);

} // namespace xbpanel
