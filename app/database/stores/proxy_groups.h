#pragma once

#include "app/database/holders/optimistic_state.h"
#include "app/database/stores/icon_records_dao.h"
#include "app/models/quelt_config/proxy_group.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace database {

using GroupList = std::vector<models::ProxyGroup>;

// The proxy groups of one profile in key order, edited optimistically. A key that cannot be
// made throws before anything changes. Main thread only.
class ProxyGroups final {
public:
    ProxyGroups(Executor& executor, std::int64_t profileId,
                MillisecondClock clock = systemMilliseconds,
                WriteFailureReporter onWriteFailure = logOptimisticFailure);

    [[nodiscard]] OptimisticState<GroupList>& state() { return m_state; }
    [[nodiscard]] GroupList currentOrEmpty() const { return m_state.currentOrEmpty(); }

    // The profile's groups become exactly groups, keyed afresh in list order.
    void replaceAll(const GroupList& groups);
    void remove(const std::set<std::int64_t>& ids);
    // Moves the group at from to to (counted after the removal); only its key changes.
    void order(std::size_t from, std::size_t to);
    // Puts each copy right after the group whose id is its key, keyed between the two.
    void duplicate(const std::map<std::int64_t, models::ProxyGroup>& copies);
    // Appends a new group or replaces the one with its id; false, changing nothing, when
    // another group has its name. A new name is carried into the profile's other groups, rules,
    // dialer links and record in the same transaction.
    bool put(const models::ProxyGroup& group);

private:
    std::int64_t m_profileId;
    MillisecondClock m_clock;
    OptimisticState<GroupList> m_state;
};

} // namespace database
