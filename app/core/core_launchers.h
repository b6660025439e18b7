#pragma once

#include "app/core/core_process_launcher.h"
#include "app/core/helper_core_lease.h"
#include "app/core/helper_replies.h"

#include <QString>

#include <functional>

namespace core {

class HelperClient;

// Starts the core itself, but only the exact bytes whose digest "manifest.json" names; the
// child's standard error is logged as it arrives. Throws CoreLaunchException.
class DirectCoreLauncher final : public CoreProcessLauncher {
public:
    DirectCoreLauncher(QString executablePath, QString manifestDirectory);

    QCoro::Task<std::shared_ptr<CoreProcessLease>> launch(std::string address,
                                                          std::string sessionId) override;

private:
    QString m_executablePath;
    QString m_manifestDirectory;
};

// Asks the helper service to start the core. A failed start releases the helper's session
// for that id before the error is passed on.
class HelperLauncher final : public CoreProcessLauncher {
public:
    HelperLauncher(HelperClient& client, HelperCoreLease::ProcessProbe processProbe);

    QCoro::Task<std::shared_ptr<CoreProcessLease>> launch(std::string address,
                                                          std::string sessionId) override;

private:
    HelperClient& m_client;
    HelperCoreLease::ProcessProbe m_processProbe;
};

// The helper first; when it cannot verify or launch the core, the application starts the
// (verified) core itself with the same address and session.
class FallbackCoreLauncher final : public CoreProcessLauncher {
public:
    FallbackCoreLauncher(std::shared_ptr<HelperLauncher> helper,
                         std::shared_ptr<DirectCoreLauncher> direct);

    QCoro::Task<std::shared_ptr<CoreProcessLease>> launch(std::string address,
                                                          std::string sessionId) override;

private:
    std::shared_ptr<HelperLauncher> m_helper;
    std::shared_ptr<DirectCoreLauncher> m_direct;
};

// Picks the launcher for one start from a fresh readiness probe of the helper.
class HelperLauncherResolver final {
public:
    using ReadinessProbe = std::function<QCoro::Task<HelperReadiness>()>;

    HelperLauncherResolver(std::shared_ptr<DirectCoreLauncher> direct,
                           std::shared_ptr<HelperLauncher> helper, ReadinessProbe readinessProbe);

    QCoro::Task<std::shared_ptr<CoreProcessLauncher>> resolve();

private:
    std::shared_ptr<DirectCoreLauncher> m_direct;
    std::shared_ptr<HelperLauncher> m_helper;
    ReadinessProbe m_readinessProbe;
};

} // namespace core
