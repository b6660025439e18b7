/*
 * Loads the panel's account, invite, order, notice and tutorial data through the current service.
 * Loaders other than pendingOrderProvider watch the service, so replacing it runs them again; the
 * pending order relies on being invalidated, as sign-out does. Some loads throw a failure to their
 * holder, while others turn it into an empty value. Invite and tutorial loads share an alive flag
 * with their requests, cleared on disposal and when the load ends.
 */
#include "app/xboard/providers/panel_data_providers.h"

#include "app/xboard/client/xboard_service.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/holder_alive_flag.h"
#include "app/xboard/providers/notice_read_store.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/util/user_id_hash.h"
#include "reactive/with_timeout.h"
#include "xboard_sdk/xboard_sdk.h"

#include <algorithm>
#include <memory>

namespace xbpanel {
namespace {

using reactive::Lifetime;
using reactive::Ref;

std::shared_ptr<client::XboardService> watchedService(Ref& ref)
{
    return ref.watch(xboardServiceProvider);
}

void requireSignIn(Ref& ref)
{
    // Watched and not just read, so that signing in runs the refused load again.
    if (ref.watch(authStateProvider) != AuthState::Authenticated)
        throw XbDomainError(xboard::UnauthorizedError{"请先登录"});
}

// Makes sure there is an invite code: if the first answer has none, one is generated and the info
// is fetched again. Only a failure of the first request is thrown; if a later step fails, the
// first answer is returned without a code.
QCoro::Task<XbInviteInfo> loadInviteInfo(std::shared_ptr<client::XboardService> service,
                                         std::shared_ptr<bool> alive)
{
    const XbResult<XbInviteInfo> first = co_await service->getInviteInfo();
    XbInviteInfo info = first.valueOrThrow();
    // The flag is tested after each wait, so a disposed holder sends no further requests and,
    // above all, generates no code.
    if (!*alive || info.inviteCode)
        co_return info;
    const XbResult<std::string> generated = co_await service->generateInviteCode();
    if (!*alive || !generated.isSuccess())
        co_return info;
    const XbResult<XbInviteInfo> again = co_await service->getInviteInfo();
    if (*alive && again.isSuccess())
        info = again.value();
    co_return info;
}

} // namespace

const reactive::AsyncProvider<XbDomainSubscription> userProfileProvider(
    [](Ref ref) -> QCoro::Task<XbDomainSubscription> {
        const auto service = watchedService(ref);
        const auto result = co_await service->getSubscription();
        co_return result.valueOrThrow();
    },
    Lifetime::Kept);

const reactive::AsyncProvider<XbInviteInfo>
    inviteInfoProvider([](Ref ref) -> QCoro::Task<XbInviteInfo> {
        const auto service = watchedService(ref);
        xboard::XBoardSDK* sdk = ref.read(xboardSdkProvider);
        const auto alive = holderAliveFlag(ref);
        // Held until the flag has been cleared, so that a failed load ends the same way as a
        // finished one before the error reaches the holder.
        std::exception_ptr failure;
        XbInviteInfo info;
        try {
            // Requests of a closed screen are abandoned rather than answered into nothing.
            std::function<QCoro::Task<XbInviteInfo>()> load = [service, alive] {
                // The pointers are passed on as parameters and so live in the load's own frame,
                // whatever becomes of this closure.
                return loadInviteInfo(service, alive);
            };
            // With a library object the load runs under its guard, which also receives the alive
            // test; without one it runs directly.
            QCoro::Task<XbInviteInfo> loading =
                sdk ? sdk->runGuarded<XbInviteInfo>(std::move(load), [alive] { return *alive; })
                    : load();
            info = co_await std::move(loading);
        } catch (...) {
            failure = std::current_exception();
        }
        *alive = false;
        if (failure)
            std::rethrow_exception(failure);
        co_return info;
    });

const reactive::AsyncProvider<std::vector<XbCommissionRecord>>
    commissionRecordsProvider([](Ref ref) -> QCoro::Task<std::vector<XbCommissionRecord>> {
        const auto service = watchedService(ref);
        const auto result = co_await service->getCommissionRecords();
        co_return result.valueOrThrow();
    });

const reactive::AsyncProvider<std::vector<std::string>>
    withdrawConfigProvider([](Ref ref) -> QCoro::Task<std::vector<std::string>> {
        const auto service = watchedService(ref);
        const auto result = co_await service->getWithdrawMethods();
        // A failure looks the same as a panel that offers no withdrawal methods.
        co_return result.isSuccess() ? result.value() : std::vector<std::string>{};
    });

const reactive::Provider<std::vector<std::string>> withdrawMethodsProvider([](Ref& ref) {
    const reactive::AsyncValue<std::vector<std::string>> methods =
        ref.watch(withdrawConfigProvider);
    // Loading is tested first, so a list still held during a reload is not shown.
    return methods.isLoading() || !methods.data() ? std::vector<std::string>{} : *methods.data();
});

const reactive::AsyncProvider<std::optional<OrderSummary>>
    pendingOrderProvider([](Ref ref) -> QCoro::Task<std::optional<OrderSummary>> {
        // Read, not watched: a new service alone does not make a new pending order.
        const auto service = ref.read(xboardServiceProvider);
        const auto result = co_await service->getOrders();
        // A failed request counts as no pending order and raises no error.
        if (!result.isSuccess())
            co_return std::nullopt;
        const std::vector<OrderSummary>& orders = result.value().items;
        // Takes the first pending order in the sequence the service returned.
        const auto pending = std::find_if(orders.begin(), orders.end(), [](const auto& order) {
            return order.status == XbOrderStatus::Pending;
        });
        co_return pending == orders.end() ? std::nullopt : std::optional(*pending);
    });

const reactive::AsyncProvider<XbShareLink>
    shareLinkProvider([](Ref ref) -> QCoro::Task<XbShareLink> {
        const auto service = watchedService(ref);
        const auto result = co_await service->getShareLink();
        co_return result.valueOrThrow();
    });

const reactive::AsyncProvider<std::vector<std::string>> emailSuffixesProvider(
    [](Ref ref) -> QCoro::Task<std::vector<std::string>> {
        const auto service = watchedService(ref);
        const auto result = co_await service->getEmailSuffixes();
        // A failure gives no suffixes instead of an error.
        co_return result.isSuccess() ? result.value() : std::vector<std::string>{};
    },
    Lifetime::Kept);

const reactive::AsyncProvider<XbNoticeState>
    noticeStateProvider([](Ref ref) -> QCoro::Task<XbNoticeState> {
        const bool ready = ref.watch(bootstrapReadyProvider);
        // Until the bootstrap is ready the sign-in state is not even watched; both changes run
        // this load again, because each is watched by the time it matters.
        if (!ready || ref.watch(authStateProvider) != AuthState::Authenticated)
            co_return XbNoticeState{};
        std::shared_ptr<client::XboardService> service;
        settings::PreferenceCache* preferences = nullptr;
        xboard::XBoardSDK* sdk = nullptr;
        // If one of these providers cannot be built, the result is an empty notice state, not an
        // error.
        try {
            service = watchedService(ref);
            preferences = ref.watch(panelPreferencesProvider);
            sdk = ref.read(xboardSdkProvider);
        } catch (const std::exception&) {
            co_return XbNoticeState{};
        }
        const XbResult<std::vector<XbNotice>> notices = co_await service->getNotices();
        if (!notices.isSuccess() || notices.value().empty() || !preferences)
            co_return XbNoticeState{};
        // Used when the token cannot be read, so the marks still have a key to be looked up under.
        std::string owner = kAnonymousOwner;
        try {
            std::optional<std::string> token;
            if (sdk) {
                QCoro::Task<std::optional<std::string>> reading = sdk->getToken();
                token = co_await std::move(reading);
            }
            owner = userIdHashOf(token);
        } catch (const std::exception&) {
            owner = kAnonymousOwner;
        }
        const NoticeReadStore store(*preferences);
        // The owner goes out with the notices, naming the key their marks were read under.
        co_return XbNoticeState{notices.value(),
                                NoticeReadStore::hasUnread(notices.value(), store.readMarks(owner)),
                                owner};
    });

// 20000 ms is 20 seconds. As a provider it can be replaced, and tutorialsProvider watches it.
const reactive::Provider<reactive::Milliseconds>
    tutorialListTimeoutProvider([](Ref&) { return reactive::Milliseconds(20000); }, Lifetime::Kept);

const reactive::AsyncProvider<std::vector<XbTutorial>>
    tutorialsProvider([](Ref ref) -> QCoro::Task<std::vector<XbTutorial>> {
        // Comes first, so that a signed-out user causes no request.
        requireSignIn(ref);
        const auto service = watchedService(ref);
        const reactive::Milliseconds limit = ref.watch(tutorialListTimeoutProvider);
        const auto alive = holderAliveFlag(ref);
        // The service gets a test to call, not a copy of the flag, so it sees a later change.
        QCoro::Task<XbResult<std::vector<XbTutorial>>> listing =
            service->getTutorials([alive] { return *alive; });
        // On timeout the flag is cleared as well, telling the overtaken listing that nobody waits
        // for it. The failure made here is then thrown below like one from the service.
        std::function<XbResult<std::vector<XbTutorial>>()> timedOut = [alive] {
            *alive = false;
            return XbResult<std::vector<XbTutorial>>::failure(
                xboard::NetworkError{"教程目录加载超时", xboard::NetworkErrorKind::Timeout});
        };
        QCoro::Task<XbResult<std::vector<XbTutorial>>> bounded =
            reactive::withTimeout(std::move(listing), ref.timers(), limit, std::move(timedOut));
        const XbResult<std::vector<XbTutorial>> result = co_await std::move(bounded);
        *alive = false;
        co_return result.valueOrThrow();
    });

// Each tutorial id has its own load and its own alive flag. Unlike the list, a detail has no time
// limit set here.
const reactive::AsyncFamily<XbTutorialDetail, long long>
    tutorialDetailProvider([](Ref ref, long long id) -> QCoro::Task<XbTutorialDetail> {
        requireSignIn(ref);
        const auto service = watchedService(ref);
        const auto alive = holderAliveFlag(ref);
        const XbResult<XbTutorialDetail> result =
            co_await service->getTutorialDetail(id, [alive] { return *alive; });
        *alive = false;
        co_return result.valueOrThrow();
    });

} // namespace xbpanel
