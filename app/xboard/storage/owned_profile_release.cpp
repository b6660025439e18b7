/*
 * Reads the complete id list before the first release, then awaits the port for one id at a time,
 * so an error leaves the later ids untouched.
 */
#include "app/xboard/storage/owned_profile_release.h"

#include "app/xboard/storage/profile_sync_port.h"
#include "app/xboard/storage/xboard_database.h"

namespace xbpanel {

QCoro::Task<void> releaseOwnedCurrentProfile(XboardDatabase& index, ProfileSyncPort& port,
                                             std::string flavorId, std::string owner)
{
    const std::vector<std::int64_t> ids = co_await index.idsForOwner(flavorId, owner);
    for (const std::int64_t id : ids)
        co_await port.releaseProfile(id);
}

} // namespace xbpanel
