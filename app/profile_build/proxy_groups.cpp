#include "app/profile_build/proxy_groups.h"

#include "app/common/common_print.h"
#include "app/common/text_utilities.h"

#include <QString>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace profile_build {
namespace {

using models::DelayMap;
using models::Group;
using models::Proxy;
using models::SelectedMap;

std::string chosenFor(const SelectedMap& selectedMap, const std::string& group)
{
    const auto it = selectedMap.find(group);
    return it == selectedMap.end() ? std::string() : it->second;
}

std::optional<std::int64_t> delayOf(const DelayMap& delayMap, const std::string& url,
                                    const std::string& proxy)
{
    const auto byUrl = delayMap.find(url);
    if (byUrl == delayMap.end())
        return std::nullopt;
    const auto delay = byUrl->second.find(proxy);
    if (delay == byUrl->second.end())
        return std::nullopt;
    return delay->second;
}

// The group's entry with its member names replaced by the members' own entries. An entry that
// does not decode is skipped with a warning naming it: one damaged group must not blank the
// others.
std::optional<Group> groupOfEntry(const std::string& name, const records::Json& entry,
                                  const records::OrderedMap<std::string, records::JsonValue>& all)
{
    if (!entry.is_object())
        return std::nullopt;
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string() ||
        !models::findGroupTypeOfListing(type->get_ref<const std::string&>()))
        return std::nullopt;
    records::Json expanded = entry;
    records::Json members = records::Json::array();
    const auto names = entry.find("all");
    if (names != entry.end() && names->is_array()) {
        for (const records::Json& name : *names) {
            if (!name.is_string())
                continue;
            if (const records::JsonValue* member = all.find(name.get<std::string>()))
                members.push_back(member->value);
        }
    }
    expanded["all"] = std::move(members);
    try {
        return Group::fromJson(expanded);
    } catch (const std::exception& error) {
        common::commonPrint().log("Skipped proxy group " + name + ": " + error.what(),
                                  models::LogLevel::Warning);
        return std::nullopt;
    }
}

int rankOf(std::int64_t delay)
{
    if (delay > 0)
        return 0;
    if (delay == 0)
        return 1;
    return delay == -1 ? 2 : 3;
}

// Members whose resolved proxy never answers a delay test.
bool isUntestableType(const std::string& type)
{
    static constexpr std::array<std::string_view, 7> kTypes = {
        "Reject", "RejectDrop", "Pass", "PassRule", "Rematch", "Compatible", "Dns"};
    return std::ranges::find(kTypes, type) != kTypes.end();
}

} // namespace

GroupIndex::GroupIndex(const std::vector<Group>& groups)
{
    m_byName.reserve(groups.size());
    for (const Group& group : groups)
        m_byName[group.name] = &group;
}

const Group* GroupIndex::find(const std::string& name) const
{
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

SelectedProxy GroupIndex::resolve(const std::string& name, const SelectedMap& selectedMap) const
{
    SelectedProxy result{name, find(name) != nullptr, {}};
    // Selections may form a loop; each group is passed at most once.
    std::unordered_set<const Group*> passed;
    const Group* group = find(name);
    while (group && passed.insert(group).second) {
        if (group->testUrl && !group->testUrl->empty())
            result.testUrl = *group->testUrl;
        const std::string next = group->currentSelection(chosenFor(selectedMap, group->name));
        if (next.empty())
            break;
        result.proxyName = next;
        group = find(next);
    }
    return result;
}

std::vector<Group> buildGroups(const models::ComputeGroupsState& state)
{
    const auto& proxies = state.proxiesData.proxies;
    if (proxies.empty())
        return {};
    std::vector<Group> groups;
    for (const std::string& name : state.proxiesData.all) {
        const records::JsonValue* entry = proxies.find(name);
        if (!entry)
            continue;
        if (std::optional<Group> group = groupOfEntry(name, entry->value, proxies))
            groups.push_back(std::move(*group));
    }
    switch (state.sortType) {
    case models::ProxiesSortType::None:
        return groups;
    case models::ProxiesSortType::Name:
        for (Group& group : groups)
            group.all = sortOfName(group.all);
        return groups;
    case models::ProxiesSortType::Delay: {
        std::vector<std::vector<Proxy>> ordered;
        ordered.reserve(groups.size());
        for (const Group& group : groups) {
            const std::string testUrl =
                common::firstNonBlank(group.testUrl.value_or(""), {state.defaultTestUrl});
            ordered.push_back(
                sortOfDelay(groups, group.all, state.delayMap, state.selectedMap, testUrl));
        }
        for (std::size_t i = 0; i < groups.size(); ++i)
            groups[i].all = std::move(ordered[i]);
        return groups;
    }
    }
    return groups;
}

std::vector<Proxy> sortOfName(const std::vector<Proxy>& proxies)
{
    std::vector<QString> keys;
    keys.reserve(proxies.size());
    for (const Proxy& proxy : proxies)
        keys.push_back(QString::fromStdString(proxy.name));
    std::vector<std::size_t> order(proxies.size());
    std::iota(order.begin(), order.end(), 0);
    // QString compares UTF-16 code units, as the names' order is defined.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        return QString::compare(keys[a], keys[b], Qt::CaseSensitive) < 0;
    });
    std::vector<Proxy> sorted;
    sorted.reserve(proxies.size());
    for (std::size_t i : order)
        sorted.push_back(proxies[i]);
    return sorted;
}

models::DelayState delayStateOf(const GroupIndex& index, const std::string& name,
                                const DelayMap& delayMap, const SelectedMap& selectedMap,
                                const std::string& testUrl)
{
    const SelectedProxy selected = index.resolve(name, selectedMap);
    const std::string url = common::firstNonBlank(selected.testUrl, {testUrl});
    return {delayOf(delayMap, url, selected.proxyName).value_or(0), selected.group};
}

std::vector<Proxy> sortOfDelay(const std::vector<Group>& groups, const std::vector<Proxy>& proxies,
                               const DelayMap& delayMap, const SelectedMap& selectedMap,
                               const std::string& testUrl)
{
    const GroupIndex index(groups);
    std::vector<models::DelayState> states;
    states.reserve(proxies.size());
    for (const Proxy& proxy : proxies)
        states.push_back(delayStateOf(index, proxy.name, delayMap, selectedMap, testUrl));
    std::vector<std::size_t> order(proxies.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        const models::DelayState& x = states[a];
        const models::DelayState& y = states[b];
        const int rankX = rankOf(x.delay);
        const int rankY = rankOf(y.delay);
        if (rankX != rankY)
            return rankX < rankY;
        if (x.delay != y.delay)
            return x.delay < y.delay;
        return x.group && !y.group;
    });
    std::vector<Proxy> sorted;
    sorted.reserve(proxies.size());
    for (std::size_t i : order)
        sorted.push_back(proxies[i]);
    return sorted;
}

GroupsLookup::GroupsLookup(std::vector<Group> groups)
    : m_groups(std::move(groups)), m_index(m_groups)
{
    for (const Group& group : m_groups) {
        for (const Proxy& member : group.all)
            m_types.emplace(member.name, member.type);
    }
}

const std::string* GroupsLookup::typeOf(const std::string& name) const
{
    const auto type = m_types.find(name);
    return type == m_types.end() ? nullptr : &type->second;
}

std::vector<Group> hideUnavailable(const std::vector<Group>& allGroups,
                                   const std::string& defaultTestUrl, const DelayMap& delayMap,
                                   const std::vector<Group>& groupsToFilter,
                                   const SelectedMap& selectedMap)
{
    return hideUnavailable(GroupsLookup(allGroups), defaultTestUrl, delayMap, groupsToFilter,
                           selectedMap);
}

std::vector<Group> hideUnavailable(const GroupsLookup& all, const std::string& defaultTestUrl,
                                   const DelayMap& delayMap,
                                   const std::vector<Group>& groupsToFilter,
                                   const SelectedMap& selectedMap)
{
    const MemberMarks marks =
        availableMembers(all, defaultTestUrl, delayMap, groupsToFilter, selectedMap);
    std::vector<Group> filtered;
    filtered.reserve(groupsToFilter.size());
    for (std::size_t index = 0; index < groupsToFilter.size(); ++index) {
        const Group& group = groupsToFilter[index];
        Group kept{group.type, {}, group.now, group.hidden, group.testUrl, group.icon, group.name};
        for (std::size_t member = 0; member < group.all.size(); ++member) {
            if (marks[index][member])
                kept.all.push_back(group.all[member]);
        }
        if (kept.all.empty())
            kept.all = group.all;
        filtered.push_back(std::move(kept));
    }
    return filtered;
}

MemberMarks availableMembers(const GroupsLookup& all, const std::string& defaultTestUrl,
                             const DelayMap& delayMap, const std::vector<Group>& groupsToFilter,
                             const SelectedMap& selectedMap)
{
    const GroupIndex& index = all.index();
    // Whether a proxy name may show under a test URL, decided once per pair: most groups share
    // the default URL, and the same members recur in many groups.
    std::unordered_map<std::string, std::unordered_map<std::string, bool>> decided;
    const auto available = [&](const std::string& testUrl, const std::string& name) {
        auto& byName = decided[testUrl];
        const auto known = byName.find(name);
        if (known != byName.end())
            return known->second;
        bool keep = true;
        if (!index.find(name)) {
            const SelectedProxy target = index.resolve(name, selectedMap);
            const std::string* type = all.typeOf(target.proxyName);
            if (!type || !isUntestableType(*type)) {
                const auto delay = delayOf(
                    delayMap, common::firstNonBlank(target.testUrl, {testUrl}), target.proxyName);
                keep = !delay || *delay >= 1;
            }
        }
        byName.emplace(name, keep);
        return keep;
    };

    MemberMarks marks;
    marks.reserve(groupsToFilter.size());
    for (const Group& group : groupsToFilter) {
        const std::string testUrl =
            common::firstNonBlank(group.testUrl.value_or(""), {defaultTestUrl});
        const Group* listed = index.find(group.name);
        const std::string selected =
            (listed ? *listed : group).currentSelection(chosenFor(selectedMap, group.name));
        std::vector<std::uint8_t>& groupMarks = marks.emplace_back();
        groupMarks.reserve(group.all.size());
        for (const Proxy& member : group.all)
            groupMarks.push_back(member.name == selected || available(testUrl, member.name));
    }
    return marks;
}

} // namespace profile_build
