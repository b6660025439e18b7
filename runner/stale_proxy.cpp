#include "runner/stale_proxy.h"

#include "runner/blocking_command_runner.h"

#include "app/common/common_print.h"
#include "app/plugins/process/process_command_runner.h"
#include "app/plugins/proxy/native/system_proxy_backend.h"
#include "app/plugins/proxy/native/system_proxy_plugin.h"

#include <QProcessEnvironment>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

namespace runner {
namespace {

using Outcome = std::optional<std::exception_ptr>;

QCoro::Task<void> collect(QCoro::Task<void> task, std::shared_ptr<Outcome> outcome)
{
    try {
        co_await std::move(task);
        *outcome = nullptr;
    } catch (...) {
        *outcome = std::current_exception();
    }
}

} // namespace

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

bool restoreSystemProxyNow(const QString& stateFolder)
{
    try {
        const auto backend =
            plugins::makeSystemProxyBackend(stateFolder, std::make_shared<BlockingCommandRunner>());
        const auto outcome = std::make_shared<Outcome>();
        // Nothing in the restore waits for the event loop, so the task is through here.
        const QCoro::Task<void> collecting = collect(backend->disable(), outcome);
        if (!*outcome) {
            std::fprintf(stderr, "Pelaxon: restoring the system proxy did not finish at once\n");
            return false;
        }
        if (**outcome)
            std::rethrow_exception(**outcome);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Pelaxon: restoring the system proxy failed: %s\n", error.what());
        return false;
    }
}

} // namespace runner
