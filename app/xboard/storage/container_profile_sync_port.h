#pragma once

#include "app/xboard/services/recovery/profile_sync_errors.h"
#include "app/xboard/services/retry_pause.h"
#include "app/xboard/storage/profile_sync_host.h"
#include "app/xboard/storage/profile_sync_port.h"

#include "reactive/shared_completer.h"

#include <map>

namespace xbpanel {

class XbProfileFileWrite;

// The profile sync port over the application's state (one per subscription service). A put
// moves through: reserved, file prepared, validated by the core, committed on disk, row
// written, selected, scheduled for application, cleaned up; every move after the reservation
// checks the session first.
class ContainerProfileSyncPort final : public ProfileSyncPort {
public:
    explicit ContainerProfileSyncPort(ProfileSyncHost& host, RetryPause pause = systemRetryPause());

    QCoro::Task<std::int64_t> putProfile(Reserve reserve, IsCurrent isCurrent, std::string label,
                                         std::optional<std::int64_t> chosenId,
                                         ProfileRecoveryOwner owner, QByteArray content) override;
    QCoro::Task<void> removeProfile(std::int64_t profileId, ProfileRecoveryOwner owner) override;
    QCoro::Task<void> releaseProfile(std::int64_t profileId) override;

private:
    [[nodiscard]] bool sessionIsCurrent(const IsCurrent& isCurrent) const;
    [[nodiscard]] EnsureCurrent ensureCurrentFor(IsCurrent isCurrent) const;
    [[nodiscard]] models::Profile profileToWrite(const std::string& label,
                                                 std::optional<std::int64_t> chosenId);
    QCoro::Task<std::optional<std::string>> validate(QString candidate, std::string ageSecretKey,
                                                     IsCurrent isCurrent);
    QCoro::Task<void> install(XbProfileFileWrite& write, models::Profile profile,
                              ProfileRecoveryOwner owner, IsCurrent isCurrent);
    QCoro::Task<void> deselect(std::int64_t profileId);

    ProfileSyncHost& m_host;
    RetryPause m_pause;
    std::map<std::int64_t, reactive::SharedCompleter<void>> m_releases;
};

} // namespace xbpanel
