#pragma once

#include "app/core/core_handler_interface.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace core {

class CoreEventManager;
class CoreRpcClient;
class HelperClient;

// The only CoreHandlerInterface: owns the core's lifecycle and the RPC client over its
// binding, reports a lost session as a crash event, and closes both once at exit.
class CoreService final : public QObject, public CoreHandlerInterface {
    Q_OBJECT
public:
    CoreService(std::unique_ptr<DesktopCoreLifecycle> lifecycle,
                std::unique_ptr<CoreRpcClient> rpcClient, CoreEventManager& events);
    ~CoreService() override;

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments = {},
                                      std::optional<reactive::Milliseconds> timeout = {}) override;
    QCoro::Task<std::vector<models::TrackerInfo>> connectionList() override;
    QCoro::Task<CoreLifecycleResult> start() override;
    QCoro::Task<CoreLifecycleResult> restart() override;
    // The first call closes the lifecycle, then the client; every call gets its outcome.
    QCoro::Task<CoreLifecycleResult> close();
    // The program is ending: from now on the core going away is part of that, whatever ends it
    // (the close that follows, or the signal that ended the program, which a terminal or the
    // session sends to the core too), so a lost session is no longer reported as a crash.
    void expectEnd();

    [[nodiscard]] DesktopCoreLifecycle& lifecycle() const { return *m_lifecycle; }
    [[nodiscard]] CoreRpcClient& rpcClient() const { return *m_rpcClient; }

private:
    QCoro::Task<void> closeAll(reactive::SharedCompleter<CoreLifecycleResult> done);

    std::unique_ptr<DesktopCoreLifecycle> m_lifecycle;
    std::unique_ptr<CoreRpcClient> m_rpcClient;
    std::optional<reactive::SharedCompleter<CoreLifecycleResult>> m_closeResult;
    QMetaObject::Connection m_crashSubscription;
};

// Where the application, its helper and its core are. The installed layout keeps all three
// and "manifest.json" in the application's folder.
struct CoreServicePaths {
    QString applicationDirectory;
    QString coreExecutable;
    QString dataDirectory;

    // The layout with the application in applicationDirectory and the data folder in
    // dataDirectory.
    [[nodiscard]] static CoreServicePaths inFolders(const QString& applicationDirectory,
                                                    const QString& dataDirectory);
};

// A fresh pipe name for the core: the pipe prefix and 128 random bits.
[[nodiscard]] QString randomCorePipeName();

// Builds the object graph: launchers over the helper client, the lifecycle on the pipe name,
// the RPC client over its binding, and the service over both.
[[nodiscard]] std::unique_ptr<CoreService> createCoreService(CoreServicePaths paths,
                                                             HelperClient& helper,
                                                             CoreEventManager& events,
                                                             QString pipeName);

} // namespace core
