/*
 * Removes a user's profiles one by one, using the index as the list of what to remove. A failing
 * id is reported and noted, and the loop goes on; the noted ids are thrown together at the end.
 */
#include "app/xboard/sync/owned_profile_removal.h"

#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/storage/profile_sync_port.h"
#include "app/xboard/storage/xboard_database.h"

#include "app/models/record/coded_failure.h"
#include "app/xboard/models/xboard_codes.h"
#include "reactive/stack_trace.h"

#include <stdexcept>

namespace xbpanel {

QCoro::Task<void> removeOwnedProfiles(XboardDatabase& index, ProfileSyncPort& port,
                                      std::string flavorId, std::string owner)
{
    const std::vector<std::int64_t> ids = co_await index.idsForOwner(flavorId, owner);
    const ProfileRecoveryOwner recoveryOwner{flavorId, owner};
    std::vector<std::int64_t> failed;
    for (const std::int64_t id : ids) {
        std::exception_ptr failure;
        try {
            // The profile goes before its index row. If removeProfile throws, the row stays and a
            // later attempt finds the id again.
            co_await port.removeProfile(id, recoveryOwner);
            co_await index.remove(id);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure)
            continue;
        failed.push_back(id);
        SentryBootstrap::captureSwallowed(failure, reactive::StackTrace::capture().text(),
                                          "subscription session cleanup");
    }
    if (failed.empty())
        co_return;
    std::string list;
    for (const std::int64_t id : failed)
        list += (list.empty() ? "" : ", ") + std::to_string(id);
    // Thrown only after each id had its turn, so the ids not listed are already gone.
    throw records::CodedFailure(xbpanel::codes::kProfileCleanupFailed,
                                "Session Profile cleanup failed for IDs: [" + list + "]");
}

} // namespace xbpanel
