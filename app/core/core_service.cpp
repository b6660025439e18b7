/*
 * Passes core calls to the RPC client and start, restart and close requests to the lifecycle, and
 * turns the lifecycle's failure signal into a crash event. createCoreService wires the parts
 * together: launchers feed the lifecycle, and the client talks over the lifecycle's binding, which
 * it holds by reference, so the lifecycle must exist first and outlive it. Closing runs once,
 * lifecycle before client, and its outcome is shared through one completer.
 */
#include "app/core/core_service.h"

#include "app/core/core_event_manager.h"
#include "app/core/core_launchers.h"
#include "app/core/core_rpc_client.h"
#include "app/core/helper_client.h"
#include "app/core/ipc_core_transport.h"
#include "app/core/process_probe.h"
#include "app/core/spill_files.h"
#include "helper/include/helper_wire.h"

#include <QDir>
#include <QRandomGenerator>

namespace core {

CoreService::CoreService(std::unique_ptr<DesktopCoreLifecycle> lifecycle,
                         std::unique_ptr<CoreRpcClient> rpcClient, CoreEventManager& events)
    : m_lifecycle(std::move(lifecycle)), m_rpcClient(std::move(rpcClient))
{
    m_crashSubscription =
        connect(m_lifecycle.get(), &DesktopCoreLifecycle::failed, this,
                [&events](const DesktopCoreFailure& failure) {
                    // A failure without a cause has no text, as when a disconnect carried no
                    // error; the event then says "core done".
                    events.add(models::CoreEvent{
                        models::CoreEventType::Crash,
                        records::JsonValue{failure.causeText().value_or("core done")}});
                });
}

// Defaulted here because the header only declares CoreRpcClient, and deleting it through the
// unique_ptr needs the complete type.
CoreService::~CoreService() = default;

QCoro::Task<records::Json> CoreService::invoke(CoreMethod method, records::Json arguments,
                                               std::optional<reactive::Milliseconds> timeout)
{
    return m_rpcClient->invoke(method, std::move(arguments), timeout);
}

QCoro::Task<std::vector<models::TrackerInfo>> CoreService::connectionList()
{
    return m_rpcClient->connectionList();
}

QCoro::Task<CoreLifecycleResult> CoreService::start()
{
    return m_lifecycle->start();
}

QCoro::Task<CoreLifecycleResult> CoreService::restart()
{
    return m_lifecycle->restart();
}

QCoro::Task<CoreLifecycleResult> CoreService::close()
{
    if (!m_closeResult) {
        // Set before closeAll starts, so a second call made while the first is still closing finds
        // it and waits for the same outcome. The returned task is not awaited; it runs on by
        // itself.
        m_closeResult.emplace();
        closeAll(*m_closeResult);
    }
    return m_closeResult->future();
}

void CoreService::expectEnd()
{
    disconnect(m_crashSubscription);
}

QCoro::Task<void> CoreService::closeAll(reactive::SharedCompleter<CoreLifecycleResult> done)
{
    // Either result or failure is set after the try block, which is what makes *result valid
    // below.
    std::optional<CoreLifecycleResult> result;
    std::exception_ptr failure;
    try {
        auto closing = m_lifecycle->close();
        result = co_await std::move(closing);
    } catch (...) {
        failure = std::current_exception();
    }
    // The client and the subscription end even when the lifecycle's close failed.
    auto closingClient = m_rpcClient->close();
    co_await std::move(closingClient);
    disconnect(m_crashSubscription);
    if (failure)
        done.fail(failure);
    else
        done.complete(*result);
}

CoreServicePaths CoreServicePaths::inFolders(const QString& applicationDirectory,
                                             const QString& dataDirectory)
{
    return CoreServicePaths{
        applicationDirectory,
        QDir(applicationDirectory)
            .filePath(QString::fromLatin1(
                helper_wire::kCoreExecutableName.data(),
                static_cast<qsizetype>(helper_wire::kCoreExecutableName.size()))),
        dataDirectory};
}

std::unique_ptr<CoreService> createCoreService(CoreServicePaths paths, HelperClient& helper,
                                               CoreEventManager& events, QString pipeName)
{
    auto direct =
        std::make_shared<DirectCoreLauncher>(paths.coreExecutable, paths.applicationDirectory);
    // The resolver, kept alive by the lifecycle's lambda, goes on using helper by reference, so
    // helper must outlive the service.
    auto helperLauncher = std::make_shared<HelperLauncher>(helper, &isProcessAlive);
    auto resolver = std::make_shared<HelperLauncherResolver>(direct, helperLauncher,
                                                             [&helper] { return helper.ping(); });
    auto lifecycle = std::make_unique<DesktopCoreLifecycle>(
        [resolver] { return resolver->resolve(); },
        [pipeName] {
            return std::make_unique<IpcCoreTransport>(pipeName, reactive::TimerService::system());
        });
    auto client =
        std::make_unique<CoreRpcClient>(lifecycle->binding(), reactive::TimerService::system(),
                                        SpillFiles::inDataFolder(paths.dataDirectory), events);
    // Moving the unique_ptr leaves the lifecycle at its address, so the client's reference to its
    // binding stays valid.
    return std::make_unique<CoreService>(std::move(lifecycle), std::move(client), events);
}

QString randomCorePipeName()
{
    QString suffix;
    // Each number is padded to 16 hex digits, 255 giving "00000000000000ff", so the suffix has 32
    // characters whatever the values.
    for (int i = 0; i < 2; ++i)
        suffix +=
            QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
    return QString::fromLatin1(helper_wire::kCorePipePrefix.data(),
                               static_cast<qsizetype>(helper_wire::kCorePipePrefix.size())) +
           suffix;
}

} // namespace core
