#pragma once

#include "app/xboard/client/xboard_service.h"
#include "app/xboard/util/subscription_cache.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace settings {
class PreferenceCache;
} // namespace settings
namespace reactive {
class TimerService;
}
namespace xboard {
class XBoardSDK;
struct InviteInfoModel;
} // namespace xboard

namespace xbpanel::client {

// The panel service over the client library. One object serves one auth session of the
// library: it stops serving once the library's session moves on, or for good after
// invalidateSession(). Operations keep the object alive until they answer.
class XboardServiceImpl final : public XboardService,
                                public XboardSessionLifecycle,
                                public std::enable_shared_from_this<XboardServiceImpl> {
public:
    struct Setup {
        // Both outlive the service.
        xboard::XBoardSDK* sdk = nullptr;
        settings::PreferenceCache* preferences = nullptr;
        // Shared by every service of the run, so that cache writes keep their order.
        std::shared_ptr<SubscriptionWriteOrder> writeOrder;
        // The endpoint race's fail-over; none without a race.
        std::function<QCoro::Task<void>()> failOver{};
        // The system timers when null.
        reactive::TimerService* timers = nullptr;
        // Base of tutorial links; empty to learn it from the panel's guest configuration.
        std::string webBaseUrl{};
    };

    [[nodiscard]] static std::shared_ptr<XboardServiceImpl> create(Setup setup);

    QCoro::Task<XbResult<std::string>> login(std::string email, std::string password,
                                             IsActive isActive, Establish establish = {}) override;
    QCoro::Task<XbResult<bool>> registerAccount(std::string email, std::string password,
                                                std::string emailCode) override;
    QCoro::Task<XbResult<bool>> sendEmailVerifyCode(std::string email) override;
    QCoro::Task<XbResult<bool>> forgotPassword(std::string email, std::string emailCode,
                                               std::string password) override;
    QCoro::Task<XbResult<XbNothing>> logout() override;
    QCoro::Task<XbResult<XbDomainSubscription>> getSubscription() override;
    QCoro::Task<XbResult<std::string>> getSubscribeUrl() override;

    QCoro::Task<XbResult<std::vector<PlanItem>>> getPlans() override;
    QCoro::Task<XbResult<XbPagedList<OrderSummary>>> getOrders() override;
    QCoro::Task<XbResult<std::optional<OrderDetail>>> getOrder(std::string tradeNo) override;
    QCoro::Task<XbResult<std::string>>
    createOrder(long long planId, xboard::PlanPeriod period,
                std::optional<std::string> couponCode = std::nullopt) override;
    QCoro::Task<XbResult<CheckoutOutcomeUi>> checkout(std::string tradeNo,
                                                      std::string method) override;
    QCoro::Task<XbResult<bool>> cancelOrder(std::string tradeNo) override;
    QCoro::Task<XbResult<std::vector<PaymentMethodItem>>> getPaymentMethods() override;
    QCoro::Task<XbResult<std::optional<CouponInfo>>>
    checkCoupon(std::string code, long long planId, xboard::PlanPeriod period) override;

    QCoro::Task<XbResult<XbInviteInfo>> getInviteInfo() override;
    QCoro::Task<XbResult<std::string>> generateInviteCode() override;
    QCoro::Task<XbResult<std::vector<XbCommissionRecord>>> getCommissionRecords() override;
    QCoro::Task<XbResult<bool>> transferCommissionToBalance(double amountYuan) override;
    QCoro::Task<XbResult<bool>> withdrawCommission(std::string account,
                                                   std::string method) override;
    QCoro::Task<XbResult<std::vector<std::string>>> getWithdrawMethods() override;
    QCoro::Task<XbResult<XbShareLink>> getShareLink() override;
    QCoro::Task<XbResult<std::vector<XbNotice>>> getNotices() override;
    QCoro::Task<XbResult<std::vector<XbTutorial>>> getTutorials(IsActive isActive = {}) override;
    QCoro::Task<XbResult<XbTutorialDetail>> getTutorialDetail(long long id,
                                                              IsActive isActive = {}) override;
    QCoro::Task<XbResult<std::vector<std::string>>> getEmailSuffixes() override;

    void invalidateSession() override;
    // The owner let the service go while operations may still hold it: the library and the
    // preferences it was built over may go at any time now, so whatever is in flight ends as
    // a stale session without touching either.
    void detach();
    QCoro::Task<void> closeSession(bool tokenAlreadyCleared, std::optional<std::string> ownerKey,
                                   std::optional<long long> revision) override;

    // The commission rate in per cent: item 4 of the invite statistics, 0 when missing.
    [[nodiscard]] static long long inviteCommissionRate(const xboard::InviteInfoModel& info);

    // Who a session test compares against: the service's own revision and the library's.
    struct SessionStamp {
        long long revision = 0;
        std::optional<long long> authRevision;
    };

private:
    template <typename T>
    using Call = std::function<QCoro::Task<T>()>;
    // How errors thrown by a call become domain errors: by the library's exception classes, or
    // every one as unexpected (for calls that report panel failures as results).
    enum class Thrown { ByClass, AsUnexpected };
    // What checking a doubtful mutation with the panel found.
    struct Reconciliation {
        enum class Outcome { Hint, Stale, Confirmed } outcome = Outcome::Hint;
        std::string hint;
        std::optional<std::string> inviteCode;
    };

    explicit XboardServiceImpl(Setup setup);

    [[nodiscard]] SessionStamp stamp() const;
    [[nodiscard]] bool isSessionCurrent(const SessionStamp& session) const;
    [[nodiscard]] bool isLive(const SessionStamp& session, const IsActive& isActive) const;
    [[nodiscard]] std::optional<long long> currentAuthRevision() const;
    [[nodiscard]] bool mayRecover(const std::string& label) const;
    [[nodiscard]] XbDomainError errorOf(std::exception_ptr error, const std::string& label,
                                        Thrown mapping) const;
    QCoro::Task<void> failOverQuietly();

    template <typename T>
    QCoro::Task<XbResult<T>> execute(std::string label, Call<T> call, IsActive isActive = {},
                                     std::optional<std::string> tradeNo = std::nullopt);
    template <typename T>
    QCoro::Task<XbResult<T>> runCall(std::string label, Call<T> call, IsActive isActive,
                                     Thrown mapping);
    template <typename T>
    QCoro::Task<XbResult<T>> guardedCall(std::string label, Call<T> call, SessionStamp session,
                                         IsActive isActive, Thrown mapping);
    template <typename T>
    QCoro::Task<XbResult<T>> executeMutation(std::string label, Call<XbResult<T>> call,
                                             std::optional<std::string> tradeNo);
    template <typename T>
    static XbResult<T> confirmedResult(const Reconciliation& found);
    QCoro::Task<Reconciliation> reconcile(std::string label, std::optional<std::string> tradeNo);
    QCoro::Task<Reconciliation> reconcileInviteCode();
    QCoro::Task<Reconciliation> reconcileOrder(std::string label, std::string tradeNo);

    QCoro::Task<XbResult<std::string>> establishLogin(std::string token, SessionStamp session,
                                                      IsActive isActive, Establish establish);
    QCoro::Task<std::optional<std::string>> resolveTutorialBaseUrl();

    xboard::XBoardSDK& m_sdk;
    SubscriptionCache m_subscriptionCache;
    std::function<QCoro::Task<void>()> m_failOver;
    reactive::TimerService& m_timers;
    std::string m_webBaseUrl;
    bool m_closed = false;
    bool m_detached = false;
    long long m_sessionRevision = 0;
    std::optional<long long> m_boundSdkRevision;
    std::set<std::string> m_mutationsInFlight;
    bool m_inviteCodeUnconfirmed = false;
    std::optional<std::string> m_tutorialBaseUrl;
};

// The label's group: "orders" for order creation, checkout and cancellation, "commission" for
// the two money movements, the label itself for every other mutation; none for reads.
[[nodiscard]] std::optional<std::string> mutationGroupOf(const std::string& label);
// Whole cents of a decimal text of at most two decimals; none for 0, for more than the
// largest exact integer, or for any other text ("12.345", "1e3").
[[nodiscard]] std::optional<long long> parseAmountCents(const std::string& text);
// scheme://host[:port]/path/ of an http(s) address without user information; none otherwise.
[[nodiscard]] std::optional<std::string> normalizeBaseUrl(const std::string& text);

} // namespace xbpanel::client

#include "app/xboard/client/xboard_service_engine.h"
