#pragma once

#include <QCoroTask>

#include <string>

namespace xbpanel {

class ProfileSyncPort;
class XboardDatabase;

// Removes every indexed profile of (flavorId, owner) with its index row. An id that fails is
// reported and the others go on; then it throws std::runtime_error "Session Profile cleanup
// failed for IDs: [3, 7]".
QCoro::Task<void> removeOwnedProfiles(XboardDatabase& index, ProfileSyncPort& port,
                                      std::string flavorId, std::string owner);

} // namespace xbpanel
