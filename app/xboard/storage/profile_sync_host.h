#pragma once

#include "app/models/profile/profile.h"

#include <QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// What the profile sync port needs of the application: its profile list and selection, the
// core, the setup and the profiles table. The application's state container provides it; tests
// provide a fake.
class ProfileSyncHost {
public:
    virtual ~ProfileSyncHost() = default;

    // The application state the port was made on still exists.
    [[nodiscard]] virtual bool isAlive() const = 0;

    [[nodiscard]] virtual std::vector<models::Profile> profiles() = 0;
    // The profile list reads the table again.
    virtual void invalidateProfiles() = 0;
    [[nodiscard]] virtual std::optional<std::int64_t> currentProfileId() = 0;
    virtual void setCurrentProfileId(std::optional<std::int64_t> profileId) = 0;
    [[nodiscard]] virtual std::int64_t newProfileId() = 0;
    [[nodiscard]] virtual QString profilePath(std::int64_t profileId) = 0;

    [[nodiscard]] virtual bool isCoreRunning() = 0;
    // Switches the running state off and waits for the core to stop.
    virtual QCoro::Task<void> stopCore() = 0;
    // The application has finished initialising.
    [[nodiscard]] virtual bool isInitialised() = 0;
    // Asks the setup to apply the current profile soon (not forced).
    virtual void scheduleApplyProfile() = 0;

    // None when the file is a usable configuration, else the core's text; may decrypt or
    // convert the file in place. Core failures are thrown.
    virtual QCoro::Task<std::optional<std::string>>
    resolveProfileFile(QString path, std::string ageSecretKey) = 0;

    // Inserts the row, or updates it when the id exists.
    virtual QCoro::Task<void> upsertProfileRow(models::Profile profile) = 0;
    virtual QCoro::Task<void> deleteProfileRow(std::int64_t profileId) = 0;
};

} // namespace xbpanel
