#pragma once

#include "app/xboard/services/recovery/profile_recovery_owner.h"

#include <QByteArray>
#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace xbpanel {

// The one way panel code changes the application's profiles. Every step checks that the
// caller's session is still current and throws ProfileSyncCancelled when it is not, undoing
// what it did.
class ProfileSyncPort {
public:
    // Records the id the port is about to write as the user's (the ownership index).
    using Reserve = std::function<QCoro::Task<void>(std::int64_t profileId)>;
    // False once the session that asked for the change has ended.
    using IsCurrent = std::function<bool()>;

    virtual ~ProfileSyncPort() = default;

    // Writes content as the profile labelled label (chosenId when given: the existing profile
    // of that id is rewritten, keeping everything but its label), stores its row, selects it
    // and has it applied. Answers the id. A configuration the core refuses throws
    // common::MessageException with the core's text; a core that cannot judge it now throws
    // ProfileValidationUnavailable. A failure while the session is current puts the old file
    // back; a session that ended leaves no profile of that id behind.
    virtual QCoro::Task<std::int64_t> putProfile(Reserve reserve, IsCurrent isCurrent,
                                                 std::string label,
                                                 std::optional<std::int64_t> chosenId,
                                                 ProfileRecoveryOwner owner,
                                                 QByteArray content) = 0;

    // Deselects the profile, deletes its file and leftovers, then its row.
    virtual QCoro::Task<void> removeProfile(std::int64_t profileId, ProfileRecoveryOwner owner) = 0;

    // When the profile is the current one: stops a running core, then clears the selection.
    // A second request for the same id joins the running one.
    virtual QCoro::Task<void> releaseProfile(std::int64_t profileId) = 0;
};

} // namespace xbpanel
