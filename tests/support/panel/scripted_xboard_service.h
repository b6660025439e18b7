#pragma once

#include "app/xboard/client/xboard_service.h"

#include "reactive/shared_completer.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace xbpanel::testing {

// One operation of the scripted panel service. A call takes the next held answer, which the
// test releases when it wants, or else the standing answer; without either it fails as an
// unexpected error naming the operation.
template <typename T>
class ScriptedCall final {
public:
    using Answer = XbResult<T>;
    using Gate = reactive::SharedCompleter<Answer>;

    void answer(Answer value) { m_standing = std::move(value); }
    void answer(T value) { m_standing = Answer::success(std::move(value)); }
    void fail(XbDomainError error) { m_standing = Answer::failure(std::move(error)); }
    // Every call throws instead of answering, as a service broken past its own error handling.
    void raise(std::string message) { m_raise = std::move(message); }
    // The next call waits until the returned gate is completed; its waiter resumes inside
    // complete(), so the test sees the effect at once.
    Gate hold()
    {
        Gate gate(reactive::Resumption::Inline);
        m_held.push_back(gate);
        m_issued.push_back(gate);
        return gate;
    }
    // Cancels every held call not yet answered, made or still to come, as a connection that
    // goes does, so that whatever awaits them finishes and frees its frames: for the owner of a
    // scene or test that goes with calls still held, while what the waiters reach still lives.
    // A gate the test already completed keeps its answer; the waiters resume inside this call.
    void cancelHeld()
    {
        for (Gate gate : std::exchange(m_issued, {}))
            gate.complete(Answer::failure(
                xboard::NetworkError{"cancelled", xboard::NetworkErrorKind::Cancelled}));
    }

    QCoro::Task<Answer> call(std::string argument = {})
    {
        arguments.push_back(std::move(argument));
        if (m_raise)
            throw std::runtime_error(*m_raise);
        if (!m_held.empty()) {
            const Gate gate = m_held.front();
            m_held.pop_front();
            co_return co_await gate;
        }
        if (m_standing) {
            // A named copy: QCoro's return_value moves from any non-const lvalue it is given.
            Answer standing = *m_standing;
            co_return standing;
        }
        co_return Answer::failure(xboard::UnexpectedError{"not scripted", std::nullopt});
    }

    [[nodiscard]] int calls() const { return static_cast<int>(arguments.size()); }
    std::vector<std::string> arguments;

private:
    std::optional<Answer> m_standing;
    std::optional<std::string> m_raise;
    std::deque<Gate> m_held;
    // Every gate hold() gave, for cancelHeld(): a call takes its gate out of m_held.
    std::vector<Gate> m_issued;
};

// A panel service whose answers the test scripts, operation by operation.
class ScriptedXboardService final : public client::XboardService {
public:
    ScriptedCall<std::optional<OrderDetail>> order;
    ScriptedCall<XbPagedList<OrderSummary>> orders;
    ScriptedCall<std::vector<PaymentMethodItem>> paymentMethods;
    ScriptedCall<CheckoutOutcomeUi> checkoutCall;
    ScriptedCall<bool> cancel;
    ScriptedCall<XbInviteInfo> inviteInfo;
    ScriptedCall<std::string> inviteCode;
    ScriptedCall<std::vector<XbCommissionRecord>> commissionRecords;
    ScriptedCall<bool> transfer;
    ScriptedCall<bool> withdraw;
    ScriptedCall<std::vector<std::string>> withdrawMethods;
    ScriptedCall<XbShareLink> shareLink;
    ScriptedCall<std::vector<PlanItem>> plans;
    ScriptedCall<std::string> subscribeUrl;
    ScriptedCall<std::string> orderCreation;
    ScriptedCall<std::optional<CouponInfo>> coupon;

    // Cancels the held calls of every operation (ScriptedCall::cancelHeld).
    void cancelHeld()
    {
        order.cancelHeld();
        orders.cancelHeld();
        paymentMethods.cancelHeld();
        checkoutCall.cancelHeld();
        cancel.cancelHeld();
        inviteInfo.cancelHeld();
        inviteCode.cancelHeld();
        commissionRecords.cancelHeld();
        transfer.cancelHeld();
        withdraw.cancelHeld();
        withdrawMethods.cancelHeld();
        shareLink.cancelHeld();
        plans.cancelHeld();
        subscribeUrl.cancelHeld();
        orderCreation.cancelHeld();
        coupon.cancelHeld();
    }

    QCoro::Task<XbResult<std::optional<OrderDetail>>> getOrder(std::string tradeNo) override
    {
        return order.call(std::move(tradeNo));
    }
    QCoro::Task<XbResult<XbPagedList<OrderSummary>>> getOrders() override { return orders.call(); }
    QCoro::Task<XbResult<std::vector<PaymentMethodItem>>> getPaymentMethods() override
    {
        return paymentMethods.call();
    }
    QCoro::Task<XbResult<CheckoutOutcomeUi>> checkout(std::string tradeNo,
                                                      std::string method) override
    {
        return checkoutCall.call(tradeNo + " " + method);
    }
    QCoro::Task<XbResult<bool>> cancelOrder(std::string tradeNo) override
    {
        return cancel.call(std::move(tradeNo));
    }
    QCoro::Task<XbResult<XbInviteInfo>> getInviteInfo() override { return inviteInfo.call(); }
    QCoro::Task<XbResult<std::string>> generateInviteCode() override { return inviteCode.call(); }
    QCoro::Task<XbResult<std::vector<XbCommissionRecord>>> getCommissionRecords() override
    {
        return commissionRecords.call();
    }
    QCoro::Task<XbResult<bool>> transferCommissionToBalance(double amountYuan) override
    {
        return transfer.call(std::to_string(amountYuan));
    }
    QCoro::Task<XbResult<bool>> withdrawCommission(std::string account, std::string method) override
    {
        return withdraw.call(method + " " + account);
    }
    QCoro::Task<XbResult<std::vector<std::string>>> getWithdrawMethods() override
    {
        return withdrawMethods.call();
    }
    QCoro::Task<XbResult<XbShareLink>> getShareLink() override { return shareLink.call(); }

    // Not used by the views under test: they fail at once.
    QCoro::Task<XbResult<std::string>> login(std::string, std::string, client::IsActive,
                                             client::Establish) override
    {
        return unscripted<std::string>();
    }
    QCoro::Task<XbResult<bool>> registerAccount(std::string, std::string, std::string) override
    {
        return unscripted<bool>();
    }
    QCoro::Task<XbResult<bool>> sendEmailVerifyCode(std::string) override
    {
        return unscripted<bool>();
    }
    QCoro::Task<XbResult<bool>> forgotPassword(std::string, std::string, std::string) override
    {
        return unscripted<bool>();
    }
    QCoro::Task<XbResult<XbNothing>> logout() override { return unscripted<XbNothing>(); }
    QCoro::Task<XbResult<XbDomainSubscription>> getSubscription() override
    {
        return unscripted<XbDomainSubscription>();
    }
    QCoro::Task<XbResult<std::string>> getSubscribeUrl() override { return subscribeUrl.call(); }
    QCoro::Task<XbResult<std::vector<PlanItem>>> getPlans() override { return plans.call(); }
    QCoro::Task<XbResult<std::string>> createOrder(long long planId, xboard::PlanPeriod,
                                                   std::optional<std::string>) override
    {
        return orderCreation.call(std::to_string(planId));
    }
    QCoro::Task<XbResult<std::optional<CouponInfo>>> checkCoupon(std::string code, long long,
                                                                 xboard::PlanPeriod) override
    {
        return coupon.call(std::move(code));
    }
    QCoro::Task<XbResult<std::vector<XbNotice>>> getNotices() override
    {
        return unscripted<std::vector<XbNotice>>();
    }
    QCoro::Task<XbResult<std::vector<XbTutorial>>> getTutorials(client::IsActive) override
    {
        return unscripted<std::vector<XbTutorial>>();
    }
    QCoro::Task<XbResult<XbTutorialDetail>> getTutorialDetail(long long, client::IsActive) override
    {
        return unscripted<XbTutorialDetail>();
    }
    QCoro::Task<XbResult<std::vector<std::string>>> getEmailSuffixes() override
    {
        return unscripted<std::vector<std::string>>();
    }

private:
    template <typename T>
    static QCoro::Task<XbResult<T>> unscripted()
    {
        co_return XbResult<T>::failure(xboard::UnexpectedError{"not scripted", std::nullopt});
    }
};

} // namespace xbpanel::testing
