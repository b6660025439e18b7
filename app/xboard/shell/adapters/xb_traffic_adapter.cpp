#include "app/xboard/shell/adapters/xb_traffic_adapter.h"

#include "app/providers/runtime_holders.h"

#include "reactive/ref.h"

namespace xbpanel {

const reactive::Provider<XbTrafficAdapter> xbTrafficAdapterProvider{
    [](reactive::Ref&) { return XbTrafficAdapter(); }, reactive::Lifetime::Kept};

XbSpeeds XbTrafficAdapter::speeds(reactive::Ref& ref) const
{
    return ref.watch(providers::trafficsProvider.select([](const auto& traffics) {
        if (traffics.empty())
            return XbSpeeds{};
        const models::Traffic& newest = traffics[traffics.size() - 1];
        return XbSpeeds{newest.down, newest.up};
    }));
}

} // namespace xbpanel
