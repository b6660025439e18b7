#include "app/database/stores/profile_updaters.h"

#include "app/database/stores/profiles_dao.h"

namespace database {

std::vector<models::Profile> applyProfileUpdaters(const std::vector<models::Profile>& previous,
                                                  const ProfileUpdaters& updaters)
{
    std::vector<models::Profile> next;
    next.reserve(previous.size());
    for (const models::Profile& profile : previous) {
        const auto updater = updaters.find(profile.id);
        next.push_back(updater == updaters.end() ? profile : updater->second(profile));
    }
    return next;
}

std::vector<models::Profile> writeProfileUpdates(Connection& connection,
                                                 const std::vector<models::Profile>& previous,
                                                 const ProfileUpdaters& updaters)
{
    std::vector<models::Profile> next = applyProfileUpdaters(previous, updaters);
    for (std::size_t i = 0; i < next.size(); ++i)
        if (!(next[i] == previous[i]))
            ProfilesDao::upsert(connection, next[i]);
    for (const auto& [id, updater] : updaters) {
        if (findProfileById(previous, id))
            continue;
        const auto stored = ProfilesDao::byId(id).read(connection);
        if (!stored)
            continue;
        const models::Profile changed = updater(*stored);
        if (!(changed == *stored))
            ProfilesDao::upsert(connection, changed);
    }
    return next;
}

} // namespace database
