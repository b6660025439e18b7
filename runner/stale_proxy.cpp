#include "runner/stale_proxy.h"

#include "app/common/common_print.h"
#include "app/plugins/process/process_command_runner.h"
#include "app/plugins/proxy/native/system_proxy_backend.h"
#include "app/plugins/proxy/native/system_proxy_plugin.h"

#include <QProcessEnvironment>

namespace runner {

QCoro::Task<bool> clearStaleProxy(QString stateFolder)
{
    try {
        auto backend = plugins::makeSystemProxyBackend(
            stateFolder, std::make_shared<plugins::ProcessCommandRunner>(
                             QProcessEnvironment::systemEnvironment()));
        co_await backend->disable();
        co_return true;
    } catch (const std::exception& error) {
        common::commonPrint().log(std::string("clear stale proxy failed: ") + error.what(),
                                  models::LogLevel::Warning);
        co_return false;
    }
}

} // namespace runner
