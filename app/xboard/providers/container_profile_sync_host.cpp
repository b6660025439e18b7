/*
 * Forwards the profile sync's reads and writes to the state container or to the ports. Container
 * reads are one-time reads, so each call gives the value of that moment and nothing is cached
 * here. The tasks complete when the forwarded operation does. No method tests the alive flag
 * itself, so a caller asks isAlive() first, above all after a wait.
 */
#include "app/xboard/providers/container_profile_sync_host.h"

#include "app/common/snowflake.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/profiles_dao.h"
#include "app/providers/actions/profile_applier.h"
#include "app/providers/actions/profile_files_port.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/app_path.h"

#include "reactive/container.h"

namespace xbpanel {

ContainerProfileSyncHost::ContainerProfileSyncHost(reactive::Container& container,
                                                   ContainerProfileSyncHostPorts ports)
    : m_container(container), m_ports(std::move(ports))
{}

std::vector<models::Profile> ContainerProfileSyncHost::profiles()
{
    return m_container.read(providers::profilesProvider);
}

void ContainerProfileSyncHost::invalidateProfiles()
{
    // Drops the cached list, so that the next read builds it again.
    m_container.invalidate(providers::profilesProvider);
}

std::optional<std::int64_t> ContainerProfileSyncHost::currentProfileId()
{
    return m_container.read(providers::currentProfileIdProvider);
}

void ContainerProfileSyncHost::setCurrentProfileId(std::optional<std::int64_t> profileId)
{
    // An empty id leaves no profile selected.
    m_container.notifier(providers::currentProfileIdProvider)->setState(profileId);
}

std::int64_t ContainerProfileSyncHost::newProfileId()
{
    // The id comes from the shared generator and not from the table, so it is known before any row
    // is written.
    return common::snowflake().id();
}

QString ContainerProfileSyncHost::profilePath(std::int64_t profileId)
{
    return m_ports.paths.profilePath(profileId);
}

bool ContainerProfileSyncHost::isCoreRunning()
{
    return m_container.read(providers::isStartProvider);
}

QCoro::Task<void> ContainerProfileSyncHost::stopCore()
{
    co_await m_ports.stopCore();
}

bool ContainerProfileSyncHost::isInitialised()
{
    return m_container.read(providers::initProvider);
}

void ContainerProfileSyncHost::scheduleApplyProfile()
{
    // Only schedules the apply and returns without waiting for it.
    m_ports.applier.scheduleApplyProfile(providers::Force::No);
}

QCoro::Task<std::optional<std::string>>
ContainerProfileSyncHost::resolveProfileFile(QString path, std::string ageSecretKey)
{
    co_return co_await m_ports.profileFiles.resolveProfileFile(std::move(path),
                                                               std::move(ageSecretKey));
}

// The profile list watches the table, so it shows the written row without being told.
QCoro::Task<void> ContainerProfileSyncHost::upsertProfileRow(models::Profile profile)
{
    // The closure owns the row, so the write does not depend on this call's parameter.
    auto write = [profile = std::move(profile)](database::Connection& connection) {
        database::ProfilesDao::upsert(connection, profile);
    };
    co_await m_ports.database.run(std::move(write));
}

QCoro::Task<void> ContainerProfileSyncHost::deleteProfileRow(std::int64_t profileId)
{
    auto write = [profileId](database::Connection& connection) {
        // The id is bound as a parameter. Deleting an id that has no row affects nothing and is no
        // error.
        connection.execute("DELETE FROM profiles WHERE id = ?", {profileId});
    };
    co_await m_ports.database.run(std::move(write));
}

} // namespace xbpanel
