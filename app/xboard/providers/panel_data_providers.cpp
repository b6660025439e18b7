#include "app/xboard/providers/panel_data_providers.h"

#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/sdk/xboard_service.h"
#include "xboard_sdk/xboard_sdk.h"

#include <algorithm>
#include <memory>

namespace xbpanel {
namespace {

using reactive::Lifetime;
using reactive::Ref;

std::shared_ptr<XboardService> watchedService(Ref& ref)
{
    return ref.watch(xboardServiceProvider);
}

QCoro::Task<XbInviteInfo> loadInviteInfo(std::shared_ptr<XboardService> service,
                                         std::shared_ptr<bool> alive)
{
    const XbResult<XbInviteInfo> first = co_await service->getInviteInfo();
    XbInviteInfo info = first.valueOrThrow();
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
        auto alive = std::make_shared<bool>(true);
        ref.onDispose([alive] { *alive = false; });
        std::exception_ptr failure;
        XbInviteInfo info;
        try {
            // Requests of a closed screen are abandoned rather than answered into nothing.
            std::function<QCoro::Task<XbInviteInfo>()> load = [service, alive] {
                return loadInviteInfo(service, alive);
            };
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
        co_return result.isSuccess() ? result.value() : std::vector<std::string>{};
    });

const reactive::Provider<std::vector<std::string>> withdrawMethodsProvider([](Ref& ref) {
    const reactive::AsyncValue<std::vector<std::string>> methods =
        ref.watch(withdrawConfigProvider);
    return methods.isLoading() || !methods.data() ? std::vector<std::string>{} : *methods.data();
});

const reactive::AsyncProvider<std::optional<OrderSummary>>
    pendingOrderProvider([](Ref ref) -> QCoro::Task<std::optional<OrderSummary>> {
        // Read, not watched: a new service alone does not make a new pending order.
        const auto service = ref.read(xboardServiceProvider);
        const auto result = co_await service->getOrders();
        if (!result.isSuccess())
            co_return std::nullopt;
        const std::vector<OrderSummary>& orders = result.value().items;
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
        co_return result.isSuccess() ? result.value() : std::vector<std::string>{};
    },
    Lifetime::Kept);

} // namespace xbpanel
