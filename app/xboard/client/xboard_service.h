#pragma once

#include "app/xboard/models/checkout_outcome_ui.h"
#include "app/xboard/models/coupon_info.h"
#include "app/xboard/models/order_summary.h"
#include "app/xboard/models/payment_method_item.h"
#include "app/xboard/models/plan_item.h"
#include "app/xboard/models/xb_content_models.h"
#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/models/xb_invite_models.h"
#include "app/xboard/models/xb_paged_list.h"
#include "app/xboard/models/xb_result.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace xbpanel::client {

// Asked before and after each wait: false means the caller no longer wants the answer (the
// screen or login attempt is gone). An empty test always holds.
using IsActive = std::function<bool()>;
// Sets the application's session up on a new token; true once it is.
using Establish = std::function<QCoro::Task<bool>(std::string token)>;

// The one door through which the panel's screens reach the panel. No operation throws for a
// panel, network or session failure: each answers an XbResult. A result that arrives after the
// session ended is replaced by the stale-session failure. Mutations of one group run one at a
// time (a second is refused at once), and a mutation whose outcome is in doubt is checked
// against the panel before it answers, or answers XbUnconfirmed with what to check: the caller
// must then reload rather than repeat. Main thread only.
class XboardService {
public:
    virtual ~XboardService() = default;

    // The access token; stored only when the session did not change meanwhile.
    virtual QCoro::Task<XbResult<std::string>>
    login(std::string email, std::string password, IsActive isActive, Establish establish = {}) = 0;
    // An empty e-mail code is not sent.
    virtual QCoro::Task<XbResult<bool>> registerAccount(std::string email, std::string password,
                                                        std::string emailCode) = 0;
    virtual QCoro::Task<XbResult<bool>> sendEmailVerifyCode(std::string email) = 0;
    virtual QCoro::Task<XbResult<bool>> forgotPassword(std::string email, std::string emailCode,
                                                       std::string password) = 0;
    virtual QCoro::Task<XbResult<XbNothing>> logout() = 0;
    virtual QCoro::Task<XbResult<XbDomainSubscription>> getSubscription() = 0;
    // The empty text when the panel gives none.
    virtual QCoro::Task<XbResult<std::string>> getSubscribeUrl() = 0;

    virtual QCoro::Task<XbResult<std::vector<PlanItem>>> getPlans() = 0;
    // The first page of 20; total counts every order.
    virtual QCoro::Task<XbResult<XbPagedList<OrderSummary>>> getOrders() = 0;
    virtual QCoro::Task<XbResult<std::optional<OrderDetail>>> getOrder(std::string tradeNo) = 0;
    // The new order's trade number.
    virtual QCoro::Task<XbResult<std::string>>
    createOrder(long long planId, xboard::PlanPeriod period,
                std::optional<std::string> couponCode = std::nullopt) = 0;
    // A payment address, QR content or "paid"; never CheckoutFailed.
    virtual QCoro::Task<XbResult<CheckoutOutcomeUi>> checkout(std::string tradeNo,
                                                              std::string method) = 0;
    virtual QCoro::Task<XbResult<bool>> cancelOrder(std::string tradeNo) = 0;
    virtual QCoro::Task<XbResult<std::vector<PaymentMethodItem>>> getPaymentMethods() = 0;
    // None when the panel does not accept the coupon.
    virtual QCoro::Task<XbResult<std::optional<CouponInfo>>>
    checkCoupon(std::string code, long long planId, xboard::PlanPeriod period) = 0;

    virtual QCoro::Task<XbResult<XbInviteInfo>> getInviteInfo() = 0;
    virtual QCoro::Task<XbResult<std::string>> generateInviteCode() = 0;
    virtual QCoro::Task<XbResult<std::vector<XbCommissionRecord>>> getCommissionRecords() = 0;
    // At most two decimals; anything else is refused before a request.
    virtual QCoro::Task<XbResult<bool>> transferCommissionToBalance(double amountYuan) = 0;
    virtual QCoro::Task<XbResult<bool>> withdrawCommission(std::string account,
                                                           std::string method) = 0;
    virtual QCoro::Task<XbResult<std::vector<std::string>>> getWithdrawMethods() = 0;
    virtual QCoro::Task<XbResult<XbShareLink>> getShareLink() = 0;
    // Only the notices the panel marks as shown.
    virtual QCoro::Task<XbResult<std::vector<XbNotice>>> getNotices() = 0;
    // Only the official client tutorials.
    virtual QCoro::Task<XbResult<std::vector<XbTutorial>>> getTutorials(IsActive isActive = {}) = 0;
    virtual QCoro::Task<XbResult<XbTutorialDetail>> getTutorialDetail(long long id,
                                                                      IsActive isActive = {}) = 0;
    // As the panel gives them; see email_suffixes.h for cleaning.
    virtual QCoro::Task<XbResult<std::vector<std::string>>> getEmailSuffixes() = 0;
};

// The session side of the panel service, used by the authentication state.
class XboardSessionLifecycle {
public:
    virtual ~XboardSessionLifecycle() = default;
    // Ends this service for good: every call, and every result still in flight, becomes the
    // stale-session failure.
    virtual void invalidateSession() = 0;
    // Invalidates, deletes the token of `revision` unless already cleared (only while that
    // session is current), and removes the user's cached subscription.
    virtual QCoro::Task<void> closeSession(bool tokenAlreadyCleared,
                                           std::optional<std::string> ownerKey,
                                           std::optional<long long> revision) = 0;
};

} // namespace xbpanel::client
