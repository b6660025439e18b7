#pragma once

#include "app/database/holders/optimistic_state.h"
#include "app/database/stores/profile_updaters.h"
#include "app/models/profile/profile.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace database {

using ProfileList = std::vector<models::Profile>;

// The profile list of the whole run, in list order, edited optimistically. The database work of
// its edits runs one piece after another in call order (the worker's own order), each writing
// only the profiles it names. Main thread only.
class Profiles final {
public:
    explicit Profiles(Executor& executor,
                      WriteFailureReporter onWriteFailure = logOptimisticFailure);

    [[nodiscard]] OptimisticState<ProfileList>& state() { return m_state; }
    [[nodiscard]] ProfileList currentOrEmpty() const { return m_state.currentOrEmpty(); }

    // Inserts in list order, or replaces the profile with its id. The label is made unique. A
    // profile other than a custom one that gets a new label is a provider under that label:
    // custom profiles' provider options and groups follow it, in the same transaction.
    void put(const models::Profile& profile);
    // put for a profile changed by work that started while it was on the list: one deleted
    // meanwhile stays deleted.
    void replace(const models::Profile& profile);
    // A download's share of a profile laid over its stored row: the label (only where the stored
    // one is blank), the time of the update and the usage figures. Whatever else was edited
    // while the download ran stays, and a profile deleted meanwhile stays deleted.
    void storeDownload(const models::Profile& downloaded);
    // Inserts a new profile in list order with its label made unique, and finishes once it is
    // stored; a failure takes it off the list again and reaches the caller.
    QCoro::Task<void> add(const models::Profile& profile);
    // Nothing happens when there is no such profile or the update changes nothing.
    void updateById(std::int64_t id,
                    const std::function<models::Profile(const models::Profile&)>& update);
    // Finishes once the row, and with it the profile's rules, groups and links, is gone; fails
    // with the database error after the rollback.
    QCoro::Task<void> remove(std::int64_t id);
    // The list becomes profiles, each keyed by its position; only changed keys are written.
    void reorder(const ProfileList& profiles);
    // Runs work and the profile changes it answers in one transaction; the list shows them once
    // it has committed. A failure changes nothing and reaches the caller.
    QCoro::Task<void> applyUpdaters(std::function<ProfileUpdaters(Connection&)> work);

    [[nodiscard]] models::Profile withUniqueLabel(const models::Profile& profile) const;

private:
    void persist(ProfileList next, std::vector<std::int64_t> ids,
                 std::function<void(Connection&)> before = {});

    Executor* m_executor;
    OptimisticState<ProfileList> m_state;
};

} // namespace database
