#include "app/widgets/proxy/add_to_local_proxies_entry.h"

#include "app/presentation/guarded_run.h"
#include "app/providers/actions/proxies_action.h"

namespace widgets {

QCoro::Task<bool> addToLocalProxiesEntry(providers::ProxiesAction& action,
                                         presentation::Dialogs& dialogs, std::string proxyName)
{
    co_return co_await presentation::guardedRun(action.addToLocalProxies(std::move(proxyName)),
                                                dialogs);
}

} // namespace widgets
