#include "app/core/helper_service_state.h"

#include "app/core/helper_client.h"

#include <chrono>

namespace core {

QCoro::Task<HelperServiceState> helperServiceState(HelperClient& client, HelperLocation location)
{
    using namespace std::chrono_literals;
    auto ping = client.ping(LogFailure::No, reactive::Milliseconds(2s));
    switch (co_await std::move(ping)) {
    case HelperReadiness::Ready:
        co_return HelperServiceState::Running;
    case HelperReadiness::ManifestMissing:
        co_return HelperServiceState::Unusable;
    case HelperReadiness::NotReady:
        break;
    }
    co_return readOwnerKey(location) ? HelperServiceState::NotReady
                                     : HelperServiceState::NotInstalled;
}

} // namespace core
