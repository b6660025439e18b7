/*
 * Edits one profile's proxy groups optimistically: an edit copies the current list, builds the
 * list as it should look afterwards, and hands m_state both that list and a database write that
 * stores the same change. The write lambdas capture values rather than this object, so they need
 * nothing from it when they run. Order keys are worked out before the write is reported, and the
 * same keys go into the list and the rows.
 */
#include "app/database/stores/proxy_groups.h"

#include "app/common/collection_utilities.h"
#include "app/database/stores/fractional_keys.h"
#include "app/database/stores/profile_renames.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"

#include <algorithm>

namespace database {

using models::ProxyGroup;

ProxyGroups::ProxyGroups(Executor& executor, std::int64_t profileId, MillisecondClock clock,
                         WriteFailureReporter onWriteFailure)
    : m_profileId(profileId), m_clock(std::move(clock)),
      m_state(executor, ProxyGroupsDao::byProfileId(profileId), std::move(onWriteFailure))
{}

void ProxyGroups::replaceAll(const GroupList& groups)
{
    // One key per group, so keys[i] belongs to groups[i]; keys the groups already carry are
    // overwritten below and list order alone decides.
    const auto keys = common::indexing.generateNKeys(static_cast<int>(groups.size()));
    GroupList next;
    next.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        next.push_back(groups[i]);
        next.back().profileId = m_profileId;
        next.back().order = keys[i];
    }
    // The list is passed as a copy, not moved, because the lambda captures it too and the order in
    // which arguments are evaluated is unspecified.
    m_state.reportOptimisticWrite(next, [profileId = m_profileId, next](Connection& c) {
        ProxyGroupsDao::replaceProfileGroups(c, profileId, next);
    });
}

void ProxyGroups::remove(const std::set<std::int64_t>& ids)
{
    GroupList next = currentOrEmpty();
    // Ids that are not in the list are ignored. The remaining groups keep their keys, so no other
    // row has to be written.
    std::erase_if(next, [&](const ProxyGroup& group) { return ids.contains(group.id); });
    m_state.reportOptimisticWrite(std::move(next),
                                  [ids](Connection& c) { ProxyGroupsDao::deleteGroups(c, ids); });
}

void ProxyGroups::order(std::size_t from, std::size_t to)
{
    const GroupList current = currentOrEmpty();
    // Both positions must exist before the move, so an empty list throws for every pair.
    if (from >= current.size() || to >= current.size())
        throw std::out_of_range("No proxy group at position " + std::to_string(std::max(from, to)));
    GroupList next = common::reorderList(current, from, to);
    // The key is chosen from the neighbours in the moved list: order(0, 2) on A, B, C gives B, C,
    // A, and only A gets a new key.
    const std::string key = keyForMove(next, to);
    next[to].order = key;
    m_state.reportOptimisticWrite(
        std::move(next), [profileId = m_profileId, key, group = current[from]](Connection& c) {
            // The captured group still has its old key, so the new one goes in as the order
            // argument.
            ProxyGroupsDao::addGroup(c, profileId, key, group);
        });
}

void ProxyGroups::duplicate(const std::map<std::int64_t, ProxyGroup>& copies)
{
    const GroupList current = currentOrEmpty();
    GroupList next;
    GroupList placed;
    for (std::size_t i = 0; i < current.size(); ++i) {
        next.push_back(current[i]);
        const auto copy = copies.find(current[i].id);
        if (copy == copies.end())
            continue;
        ProxyGroup keyed = copy->second;
        keyed.profileId = m_profileId;
        // The bounds come from current, not next. With A, B, C and copies of A and B, the first
        // copy is keyed between A and B and the second between B and C, whatever was inserted
        // before.
        keyed.order = keyBetween(current[i].order, keyAt(current, i + 1));
        next.push_back(keyed);
        placed.push_back(std::move(keyed));
    }
    // None of the copies matched a listed group, so there is nothing to show or store.
    if (placed.empty())
        return;
    m_state.reportOptimisticWrite(
        std::move(next), [profileId = m_profileId, placed](Connection& c) {
            // Each placed group already carries its key, hence no order argument.
            for (const ProxyGroup& group : placed)
                ProxyGroupsDao::addGroup(c, profileId, std::nullopt, group);
        });
}

bool ProxyGroups::put(const ProxyGroup& group)
{
    GroupList next = currentOrEmpty();
    // The group's own id is left out of the check, so saving it again under its present name
    // passes.
    if (std::any_of(next.begin(), next.end(), [&](const ProxyGroup& other) {
            return other.id != group.id && other.name == group.name;
        }))
        return false;
    const auto existing = std::find_if(
        next.begin(), next.end(), [&](const ProxyGroup& other) { return other.id == group.id; });
    // Set only when a stored group changes its name; this decides between the plain write and the
    // rename below.
    const std::optional<std::string> oldName =
        existing != next.end() && existing->name != group.name ? std::optional(existing->name)
                                                               : std::nullopt;
    ProxyGroup stored = group;
    stored.profileId = m_profileId;
    // Only a new group is keyed here, after the last one; an existing group keeps the key the
    // caller's copy carries.
    if (existing == next.end())
        stored.order = keyBetween(lastKeyOf(next), std::nullopt);
    // The list must show references to the old name already renamed, as the database write will do
    // for the rows.
    if (oldName) {
        const models::RenameMap renames{{*oldName, group.name}};
        for (ProxyGroup& each : next)
            each = each.renameProxies(renames);
    }
    // Placed after the rename pass, so the edited group appears as the caller gave it, with just
    // the profile id and key filled in.
    const auto at = std::find_if(next.begin(), next.end(),
                                 [&](const ProxyGroup& other) { return other.id == group.id; });
    if (at == next.end())
        next.push_back(stored);
    else
        *at = stored;

    // The clock is read when put is called, not when the write runs.
    const auto write = [profileId = m_profileId, stored, now = m_clock()](Connection& c) {
        if (stored.icon && !stored.icon->empty())
            IconRecordsDao::recordAccess(c, *stored.icon, now);
        ProxyGroupsDao::addGroup(c, profileId, std::nullopt, stored);
    };
    if (!oldName) {
        m_state.reportOptimisticWrite(std::move(next), write);
        return true;
    }
    m_state.reportOptimisticWrite(std::move(next), [profileId = m_profileId, newName = group.name,
                                                    oldName = *oldName, write](Connection& c) {
        // The plain write is passed into the rename step instead of being reported separately, so
        // both belong to one reported write. The profiles are read only after that step, through
        // the same connection.
        const auto updaters = renameGroupInProfile(c, profileId, newName, oldName, write);
        writeProfileUpdates(c, ProfilesDao::all().read(c), updaters);
    });
    return true;
}

} // namespace database
