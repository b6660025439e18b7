#pragma once

#include "app/xboard/storage/profile_sync_host.h"

#include <functional>

namespace settings {
class AppPath;
} // namespace settings
namespace database {
class Executor;
}
namespace providers {
class ProfileApplier;
class ProfileFilesPort;
} // namespace providers
namespace reactive {
class Container;
}

namespace xbpanel {

// The application's parts the profile sync host reaches besides the state container.
struct ContainerProfileSyncHostPorts {
    // The application database, whose profiles table the profile list watches.
    database::Executor& database;
    providers::ProfileApplier& applier;
    providers::ProfileFilesPort& profileFiles;
    // Switches the running state off and completes once the core has stopped.
    std::function<QCoro::Task<void>()> stopCore;
    settings::AppPath& paths;
};

// The profile sync host over the application's state container: the profile list, the current
// profile, the running and initialised states, the setup and the profiles table. Alive until
// retire(), which its owner calls before the container goes.
class ContainerProfileSyncHost final : public ProfileSyncHost {
public:
    ContainerProfileSyncHost(reactive::Container& container, ContainerProfileSyncHostPorts ports);

    void retire() { m_alive = false; }

    [[nodiscard]] bool isAlive() const override { return m_alive; }
    [[nodiscard]] std::vector<models::Profile> profiles() override;
    void invalidateProfiles() override;
    [[nodiscard]] std::optional<std::int64_t> currentProfileId() override;
    void setCurrentProfileId(std::optional<std::int64_t> profileId) override;
    [[nodiscard]] std::int64_t newProfileId() override;
    [[nodiscard]] QString profilePath(std::int64_t profileId) override;
    [[nodiscard]] bool isCoreRunning() override;
    QCoro::Task<void> stopCore() override;
    [[nodiscard]] bool isInitialised() override;
    void scheduleApplyProfile() override;
    QCoro::Task<std::optional<std::string>> resolveProfileFile(QString path,
                                                               std::string ageSecretKey) override;
    QCoro::Task<void> upsertProfileRow(models::Profile profile) override;
    QCoro::Task<void> deleteProfileRow(std::int64_t profileId) override;

private:
    reactive::Container& m_container;
    ContainerProfileSyncHostPorts m_ports;
    bool m_alive = true;
};

} // namespace xbpanel
