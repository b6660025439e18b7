/*
 * Implements ProfileSyncHost with fixed answers for tests that need a host but no profiles.
 * Nothing is stored: writes are dropped, the tasks finish at once, and just the folder given at
 * construction shows up in a result.
 */
#pragma once

#include "app/xboard/storage/profile_sync_host.h"

#include <QString>

namespace xbpanel {

// A machine with no profiles of the application.
class EmptyProfileHost final : public ProfileSyncHost {
public:
    explicit EmptyProfileHost(QString folder) : m_folder(std::move(folder)) {}

    bool isAlive() const override { return true; }
    std::vector<models::Profile> profiles() override { return {}; }
    void invalidateProfiles() override {}
    // Stays empty even after setCurrentProfileId, which ignores its argument.
    std::optional<std::int64_t> currentProfileId() override { return std::nullopt; }
    void setCurrentProfileId(std::optional<std::int64_t>) override {}
    // Repeated calls return the same id, so a test must not count on distinct ones.
    std::int64_t newProfileId() override { return 1; }
    QString profilePath(std::int64_t id) override
    {
        // Builds the path without creating the file or its folder.
        return m_folder + "/profiles/" + QString::number(id) + ".yaml";
    }
    bool isCoreRunning() override { return false; }
    QCoro::Task<void> stopCore() override { co_return; }
    bool isInitialised() override { return true; }
    void scheduleApplyProfile() override {}
    QCoro::Task<std::optional<std::string>> resolveProfileFile(QString, std::string) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<void> upsertProfileRow(models::Profile) override { co_return; }
    QCoro::Task<void> deleteProfileRow(std::int64_t) override { co_return; }

private:
    QString m_folder;
};

} // namespace xbpanel
