#pragma once

#include "app/models/core/compute_groups_state.h"
#include "app/models/core/group.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace profile_build {

// Where a member leads when group selections are followed down to a proxy.
struct SelectedProxy {
    // The proxy in use, or the last name reached when a selection is empty or loops.
    std::string proxyName;
    // The member itself named a group.
    bool group = false;
    // The test URL of the last group passed, "" when none was.
    std::string testUrl;
};

// Name lookups over one list of groups; for duplicate names the last group wins.
class GroupIndex final {
public:
    explicit GroupIndex(const std::vector<models::Group>& groups);

    [[nodiscard]] const models::Group* find(const std::string& name) const;
    // Follows the chosen member of each group (Group::currentSelection) from name down to a
    // proxy.
    [[nodiscard]] SelectedProxy resolve(const std::string& name,
                                        const models::SelectedMap& selectedMap) const;

private:
    std::unordered_map<std::string, const models::Group*> m_byName;
};

// The groups of the core's listing in the core's order, their members ordered by sortType.
// Entries whose type is no group type are skipped; members the core did not report are
// dropped.
[[nodiscard]] std::vector<models::Group> buildGroups(const models::ComputeGroupsState& state);

// A copy ordered by name, comparing UTF-16 code units.
[[nodiscard]] std::vector<models::Proxy> sortOfName(const std::vector<models::Proxy>& proxies);

// A copy ordered by delay: measured ones fastest first, then untested, then timed out (-1),
// then other failures; at equal delay a member reached through a group comes first.
[[nodiscard]] std::vector<models::Proxy> sortOfDelay(const std::vector<models::Group>& groups,
                                                     const std::vector<models::Proxy>& proxies,
                                                     const models::DelayMap& delayMap,
                                                     const models::SelectedMap& selectedMap,
                                                     const std::string& testUrl);

// The member's delay under its resolved test URL (testUrl when no group on the way has one).
[[nodiscard]] models::DelayState delayStateOf(const GroupIndex& index, const std::string& name,
                                              const models::DelayMap& delayMap,
                                              const models::SelectedMap& selectedMap,
                                              const std::string& testUrl);

// What the hide filter looks up in the groups the core reported, built once per listing so that
// filtering a search result costs in proportion to that result.
class GroupsLookup final {
public:
    explicit GroupsLookup(std::vector<models::Group> groups);
    GroupsLookup(const GroupsLookup&) = delete;
    GroupsLookup& operator=(const GroupsLookup&) = delete;

    [[nodiscard]] const std::vector<models::Group>& groups() const { return m_groups; }
    [[nodiscard]] const GroupIndex& index() const { return m_index; }
    // The type of the member of that name; for duplicates the first met wins.
    [[nodiscard]] const std::string* typeOf(const std::string& name) const;

private:
    std::vector<models::Group> m_groups;
    GroupIndex m_index;
    std::unordered_map<std::string, std::string> m_types;
};

// groupsToFilter without the members whose last test failed, keeping the selected member,
// members that are groups, members that never carry a delay (reject, pass, DNS...) and
// untested ones. A group that would lose every member keeps them all.
[[nodiscard]] std::vector<models::Group>
hideUnavailable(const std::vector<models::Group>& allGroups, const std::string& defaultTestUrl,
                const models::DelayMap& delayMap, const std::vector<models::Group>& groupsToFilter,
                const models::SelectedMap& selectedMap);
[[nodiscard]] std::vector<models::Group>
hideUnavailable(const GroupsLookup& all, const std::string& defaultTestUrl,
                const models::DelayMap& delayMap, const std::vector<models::Group>& groupsToFilter,
                const models::SelectedMap& selectedMap);

// Per group of groupsToFilter and per member, 1 where hideUnavailable keeps the member, before
// the rule that a group losing every member keeps them all. Whether a member stays does not
// depend on the other members, so a search can apply these marks to any subset.
using MemberMarks = std::vector<std::vector<std::uint8_t>>;
[[nodiscard]] MemberMarks availableMembers(const GroupsLookup& all,
                                           const std::string& defaultTestUrl,
                                           const models::DelayMap& delayMap,
                                           const std::vector<models::Group>& groupsToFilter,
                                           const models::SelectedMap& selectedMap);

} // namespace profile_build
