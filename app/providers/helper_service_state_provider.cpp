#include "app/providers/helper_service_state_provider.h"

#include "app/providers/runtime_holders.h"

namespace providers {
namespace {

QCoro::Task<std::optional<core::HelperServiceState>> noState()
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<core::HelperServiceState>> probed(HelperServiceProbe probe)
{
    auto asking = probe();
    co_return co_await std::move(asking);
}

} // namespace

const reactive::AsyncProvider<std::optional<core::HelperServiceState>> helperServiceStateProvider{
    [](reactive::Ref) { return noState(); }};

reactive::Override helperServiceStateFrom(HelperServiceProbe probe)
{
    return helperServiceStateProvider.overrideWithBuild(
        [probe = std::move(probe)](reactive::Ref ref) {
            static_cast<void>(ref.watch(authorizedTunEnableProvider));
            return probed(probe);
        });
}

} // namespace providers
