/*
 * Decides around an order whether to ask first, whether a late answer still applies, and how a
 * failure reads.
 */
#include "app/xboard/view_models/order_submission_rules.h"

#include "app/xboard/models/xb_domain_error.h"
#include "app/xboard/models/xb_domain_subscription.h"

namespace xbpanel {

bool needsSwitchConfirm(bool isRenewal, const std::optional<XbDomainSubscription>& current,
                        long long planIdToBuy, const QDateTime& now)
{
    if (isRenewal || !current || !current->planId || current->totalBytes == 0)
        return false;
    // A plan without an expiry date counts as still running; one that expires exactly at `now`
    // counts as expired.
    if (current->expiredAt && *current->expiredAt <= now)
        return false;
    return *current->planId != planIdToBuy;
}

std::string currentPlanNameOf(const XbDomainSubscription& current)
{
    return current.planName.value_or("当前套餐");
}

bool XbOrderSnapshot::isCurrent(const client::XboardService* serviceNow,
                                long long sessionRevisionNow, long long shownPlanId) const
{
    // The service is compared by address and not dereferenced; the period and the coupon code play
    // no part.
    return serviceNow == service && sessionRevisionNow == sessionRevision && shownPlanId == planId;
}

std::string orderFailureMessage(const XbDomainError& error)
{
    // No "提交订单失败" prefix here, since an unconfirmed order may not be called failed.
    if (error.is<XbUnconfirmed>())
        return error.userMessage();
    return "提交订单失败：" + error.userMessage("请稍后重试");
}

} // namespace xbpanel
