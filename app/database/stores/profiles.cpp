#include "app/database/stores/profiles.h"

#include "app/common/profile_label.h"
#include "app/common/text_utilities.h"
#include "app/database/rows/filter.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"

#include <algorithm>
#include <set>

namespace database {

namespace {

using models::Profile;

// The profiles of list with those ids, as they are now.
std::vector<Profile> named(const ProfileList& list, const std::vector<std::int64_t>& ids)
{
    std::vector<Profile> profiles;
    for (const std::int64_t id : ids)
        if (const Profile* profile = findProfileById(list, id))
            profiles.push_back(*profile);
    return profiles;
}

void insertInOrder(ProfileList& list, const Profile& profile)
{
    const auto at =
        std::lower_bound(list.begin(), list.end(), profile, [](const Profile& a, const Profile& b) {
            return ProfilesDao::compare(a, b) < 0;
        });
    list.insert(at, profile);
}

} // namespace

Profiles::Profiles(Executor& executor, WriteFailureReporter onWriteFailure)
    : m_executor(&executor), m_state(executor, ProfilesDao::all(), std::move(onWriteFailure))
{}

Profile Profiles::withUniqueLabel(const Profile& profile) const
{
    return common::withUniqueLabel(currentOrEmpty(), profile);
}

void Profiles::persist(ProfileList next, std::vector<std::int64_t> ids,
                       std::function<void(Connection&)> before)
{
    auto rows = named(next, ids);
    m_state.reportOptimisticWrite(
        std::move(next), [before = std::move(before), rows = std::move(rows)](Connection& c) {
            if (before)
                before(c);
            for (const Profile& profile : rows)
                ProfilesDao::upsert(c, profile);
        });
}

void Profiles::put(const Profile& profile)
{
    const Profile next = withUniqueLabel(profile);
    ProfileList list = currentOrEmpty();
    const Profile* existing = findProfileById(list, profile.id);
    const std::optional<std::string> oldLabel =
        existing ? std::optional(existing->displayLabel()) : std::nullopt;
    if (!existing) {
        insertInOrder(list, next);
    } else {
        *std::find_if(list.begin(), list.end(),
                      [&](const Profile& each) { return each.id == profile.id; }) = next;
    }
    const std::string newLabel = next.displayLabel();
    if (next.type == models::ProfileType::Custom || !oldLabel || *oldLabel == newLabel) {
        persist(std::move(list), {next.id});
        return;
    }
    const models::RenameMap renames{{*oldLabel, newLabel}};
    std::vector<std::int64_t> changed;
    for (Profile& each : list) {
        if (each.type != models::ProfileType::Custom)
            continue;
        auto overrides = models::renameProxyProviders(each.overrides, renames);
        if (overrides == each.overrides)
            continue;
        each.overrides = std::move(overrides);
        changed.push_back(each.id);
    }
    changed.push_back(next.id);
    persist(std::move(list), std::move(changed), [newLabel, oldLabel = *oldLabel](Connection& c) {
        const auto ids = ProfilesDao::customProfileIds().read(c);
        ProxyGroupsDao::renameProvider(c, std::set<std::int64_t>(ids.begin(), ids.end()), newLabel,
                                       oldLabel);
    });
}

void Profiles::replace(const Profile& profile)
{
    if (findProfileById(currentOrEmpty(), profile.id))
        put(profile);
}

void Profiles::storeDownload(const Profile& downloaded)
{
    const ProfileList list = currentOrEmpty();
    const Profile* stored = findProfileById(list, downloaded.id);
    if (!stored)
        return;
    Profile merged = *stored;
    merged.label = common::firstNonBlank(stored->label, {downloaded.label});
    merged.lastUpdateDate = downloaded.lastUpdateDate;
    merged.subscriptionInfo = downloaded.subscriptionInfo;
    put(merged);
}

QCoro::Task<void> Profiles::add(const Profile& profile)
{
    const Profile next = withUniqueLabel(profile);
    ProfileList list = currentOrEmpty();
    insertInOrder(list, next);
    auto writing = m_state.enqueueWrite(std::move(list),
                                        [next](Connection& c) { ProfilesDao::upsert(c, next); });
    co_await std::move(writing);
}

void Profiles::updateById(std::int64_t id, const std::function<Profile(const Profile&)>& update)
{
    ProfileList list = currentOrEmpty();
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const Profile& each) { return each.id == id; });
    if (found == list.end())
        return;
    Profile next = update(*found);
    if (next == *found)
        return;
    *found = std::move(next);
    persist(std::move(list), {id});
}

QCoro::Task<void> Profiles::remove(std::int64_t id)
{
    ProfileList list = currentOrEmpty();
    std::erase_if(list, [id](const Profile& each) { return each.id == id; });
    auto task = m_state.enqueueWrite(std::move(list), [id](Connection& c) {
        deleteWhere(c, profilesTable(), columnEquals("id", id));
    });
    co_await std::move(task);
}

void Profiles::reorder(const ProfileList& profiles)
{
    ProfileList list = profiles;
    std::vector<std::int64_t> changed;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto position = static_cast<std::int64_t>(i);
        if (list[i].order == position)
            continue;
        list[i].order = position;
        changed.push_back(list[i].id);
    }
    persist(std::move(list), std::move(changed));
}

QCoro::Task<void> Profiles::applyUpdaters(std::function<ProfileUpdaters(Connection&)> work)
{
    auto run = m_executor->run(
        [work = std::move(work), snapshot = currentOrEmpty()](Connection& connection) {
            return connection.transaction([&](Connection& c) {
                ProfileUpdaters updaters = work(c);
                writeProfileUpdates(c, snapshot, updaters);
                return updaters;
            });
        });
    const ProfileUpdaters updaters = co_await std::move(run);
    // Shown through the state's own write path, with nothing left to write, so that a read
    // started before the commit cannot replace it with older rows.
    auto show =
        m_state.enqueueWrite(applyProfileUpdaters(currentOrEmpty(), updaters), [](Connection&) {});
    co_await std::move(show);
}

} // namespace database
