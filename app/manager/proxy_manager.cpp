#include "app/manager/proxy_manager.h"

#include "app/manager/system_proxy_queue.h"
#include "app/providers/running_state.h"
#include "app/ui/screen_state.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

namespace manager {
namespace {

class ProxyManagerState final : public ui::ScreenState<ProxyManager> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return component().child(); }

protected:
    void initState() override
    {
        SystemProxyQueue* queue = component().queue();
        if (!queue)
            return;
        // The container tells only of a state that differs from the one before.
        listen(
            providers::proxyStateProvider,
            [queue](const models::ProxyState*, const models::ProxyState& next) {
                reactive::spawn(queue->update(next), "updateSystemProxy");
            },
            reactive::Fire::Immediately);
    }
};

} // namespace

std::unique_ptr<toolkit::State> ProxyManager::createState() const
{
    return std::make_unique<ProxyManagerState>();
}

} // namespace manager
