#pragma once

#include <QCoroTask>

#include <string>

namespace xbpanel {

class ProfileSyncPort;
class XboardDatabase;

// Before a signed-out user's profiles are removed, makes sure none of them stays the current
// profile: each indexed profile of (flavorId, owner), in ascending id order, is released one
// after the other (the core stopped first when it runs the current one). A failed query or
// release ends the step with that error.
QCoro::Task<void> releaseOwnedCurrentProfile(XboardDatabase& index, ProfileSyncPort& port,
                                             std::string flavorId, std::string owner);

} // namespace xbpanel
