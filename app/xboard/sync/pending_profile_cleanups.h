#pragma once

#include <QCoroTask>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace settings {
class PreferenceCache;
} // namespace settings

namespace xbpanel {

class ProfileSyncPort;
class XboardDatabase;

inline constexpr char kPendingProfileCleanupsKey[] = "xb_pending_profile_cleanups_v1";

// The accounts whose panel profiles a sign-out failed to remove, kept in the preferences so
// that the removal is tried again at the next start and after the next successful sync, until
// it succeeds. It runs here rather than in a subscription service, because a service ends one
// session and refuses a second owner. Main thread only.
class PendingProfileCleanups final {
public:
    PendingProfileCleanups(settings::PreferenceCache& preferences,
                           std::shared_ptr<XboardDatabase> index,
                           std::shared_ptr<ProfileSyncPort> port, std::string flavorId);

    [[nodiscard]] std::vector<std::string> owners() const;
    // Throws std::runtime_error when the list did not reach the preferences file.
    QCoro::Task<void> remember(std::string owner);
    // The account signed in again and its sync reuses its profile: nothing is left to remove.
    QCoro::Task<void> forget(std::string owner);
    // Removes the profiles of every remembered account except the signed-in one, each in its
    // own turn of the account's queue; an account is forgotten once that succeeded.
    QCoro::Task<void> retry(std::optional<std::string> signedIn);

private:
    QCoro::Task<void> store(std::vector<std::string> owners);

    settings::PreferenceCache& m_preferences;
    std::shared_ptr<XboardDatabase> m_index;
    std::shared_ptr<ProfileSyncPort> m_port;
    std::string m_flavorId;
};

} // namespace xbpanel
