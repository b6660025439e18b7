/*
 * Checks a custom profile for names that clash, references that lead nowhere and loops among
 * groups and dialers, and returns what it finds as lists of issues. ProfileIndex gathers the facts
 * that the checks of one data snapshot have in common. The functions ending in "In" judge one
 * entry against such an index. collectCustomIssues builds a single full index and passes it to
 * each of them, while groupIssues, ruleIssues and dialerIssues build their own on every call. The
 * proxy list and filter checks need no index and take the core's verdict through a callback.
 */
#include "app/models/quelt_config/custom_profile_issues.h"

#include "app/models/quelt_config/dialer_graph.h"
#include "app/models/quelt_config/rule_target.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace models {
namespace {

// How much of the index a check needs: a group the editor changed is judged against the others
// on its own, so it needs neither the whole profile's cycles nor its set of used proxies.
enum class IndexDepth { Names, Graph };

// What the checks of one snapshot share, computed once.
struct ProfileIndex {
    // Stays empty at Names depth, as do loopingGroups and dialLoops, so checks that read these
    // fields directly need a Graph index.
    records::OrderedSet<std::string> usedProxies;
    // Number of groups carrying each name; a count above 1 means that facts stored by name can't
    // be tied to one group.
    std::unordered_map<std::string, int> groupsByName;
    // Holds pointers into the groups' own lists, so the profile data must outlive the index and
    // stay unchanged meanwhile. With duplicate names the last group's list wins.
    GroupMembers membersByName;
    // Groups on a cycle of membership alone.
    std::unordered_set<std::string> loopingGroups;
    DialLoops dialLoops;

    explicit ProfileIndex(const CustomProfileData& data, IndexDepth depth = IndexDepth::Graph)
    {
        for (const auto& group : data.proxyGroups) {
            ++groupsByName[group.name];
            membersByName[group.name] = &group.listedProxies();
        }
        if (depth == IndexDepth::Names)
            return;
        usedProxies = proxyNames(data);
        dialLoops = dialLoopsOf(groupPointers(data.proxyGroups), data.dialers);
        NameGraph graph;
        // Every name gets its node before any edge is added; otherwise a member that names a group
        // visited later would not be found and its edge would be lost.
        for (const auto& [name, members] : membersByName)
            graph.node(name);
        // Notes groups that list themselves. Such a group can be alone in its component, so the
        // component size would not reveal the loop.
        std::vector<bool> listsItself(membersByName.size(), false);
        for (const auto& [name, members] : membersByName) {
            const int from = *graph.find(name);
            std::vector<int> edges;
            for (const auto& member : *members) {
                // Members that aren't groups have no node and are skipped, because a cycle of
                // membership can only run through groups.
                if (const auto to = graph.find(member)) {
                    edges.push_back(*to);
                    listsItself[from] = listsItself[from] || *to == from;
                }
            }
            graph.setEdges(from, std::move(edges));
        }
        const std::vector<int> component = findStronglyConnected(graph.edges());
        std::unordered_map<int, int> sizes;
        for (const int c : component)
            ++sizes[c];
        for (const auto& [name, members] : membersByName) {
            const int node = *graph.find(name);
            // If A lists B and B lists A, both share a component of size 2 and are looping. If C
            // lists only C, its component has size 1 and listsItself decides. A group D that
            // merely lists A is not marked, as no path leads back to it.
            if (sizes[component[node]] > 1 || listsItself[node])
                loopingGroups.insert(name);
        }
        // Set only once the graph fields are filled; isUsedProxy relies on it to choose between
        // the ready set and a scan.
        depthComputed = IndexDepth::Graph;
    }

    // Whether some group lists the stored proxy of this name.
    [[nodiscard]] bool isUsedProxy(const CustomProfileData& data, const std::string& name) const
    {
        if (depthComputed == IndexDepth::Graph)
            return usedProxies.contains(name);
        // Without the set, the groups are scanned directly, which spares the Names index from
        // collecting every used proxy for a single lookup.
        return data.proxies.contains(name) &&
               std::ranges::any_of(data.proxyGroups, [&](const ProxyGroup& group) {
                   return std::ranges::find(group.listedProxies(), name) !=
                          group.listedProxies().end();
               });
    }

    IndexDepth depthComputed = IndexDepth::Names;
};

bool isStored(const ProxyGroup& group, const CustomProfileData& data)
{
    return std::ranges::any_of(data.proxyGroups, [&](const ProxyGroup& stored) {
        // The same object counts as stored, and so does an equal copy with the same id. A copy
        // with the same id but changed content is a draft and is judged as such.
        return &stored == &group || (stored.id == group.id && stored == group);
    });
}

std::vector<CustomIssue> groupIssuesIn(const ProxyGroup& group, const CustomProfileData& data,
                                       const ProfileIndex& index)
{
    const std::string& name = group.name;
    const auto& members = group.listedProxies();
    const auto& uses = group.listedProviders();

    // Comparing with true makes an unset flag count the same as false.
    bool hasSource = !members.empty() || !uses.empty() || group.includeAllProxies == true;
    // Including all providers yields a source only if another group uses a provider that exists.
    // If the sole other group uses a provider that is gone, this group still has no source.
    if (!hasSource && group.includeAllProviders == true) {
        hasSource = std::ranges::any_of(data.proxyGroups, [&](const ProxyGroup& other) {
            return other.id != group.id && other.use &&
                   std::ranges::any_of(*other.use, [&](const std::string& provider) {
                       return data.proxyProviders.contains(provider);
                   });
        });
    }
    std::vector<std::string> missingMembers;
    for (const auto& member : members) {
        if (!data.ruleTargets.contains(member) && !data.proxies.contains(member))
            missingMembers.push_back(member);
    }
    std::vector<std::string> missingProviders;
    for (const auto& provider : uses) {
        if (!data.proxyProviders.contains(provider))
            missingProviders.push_back(provider);
    }
    // An unset fallback and an empty one are treated alike and raise no issue.
    const std::string fallback = group.emptyFallback.value_or(std::string());
    const bool invalidFallback =
        !fallback.empty() && !isReservedOutbound(fallback) && !index.isUsedProxy(data, fallback);

    // Groups and proxies share one set of names, so a proxy of the same name already makes a
    // duplicate.
    bool duplicate = data.proxies.contains(name);
    std::optional<std::vector<std::string>> loop;
    std::vector<CustomIssue> dialerLoops;
    const auto count = index.groupsByName.find(name);
    // The ready loop results apply only if the group is unchanged and its name is unique, since
    // they are looked up by name. This branch also needs a Graph index: with a Names index the
    // loop fields are empty and loops would go unreported. groupIssues tests the same condition
    // before it picks the depth.
    if (isStored(group, data) && count != index.groupsByName.end() && count->second == 1) {
        if (index.loopingGroups.contains(name))
            loop = groupLoopPath(name, index.membersByName);
        if (const auto it = index.dialLoops.issues.find(name); it != index.dialLoops.issues.end())
            dialerLoops = it->second;
    } else {
        // Builds the profile as it would be with this group in place: the stored version with the
        // same id is left out and the given one is added. A group renamed from A to B is therefore
        // not compared with its old self, but clashes with another group called B.
        std::vector<const ProxyGroup*> working;
        for (const auto& stored : data.proxyGroups) {
            if (stored.id == group.id)
                continue;
            working.push_back(&stored);
            duplicate = duplicate || stored.name == name;
        }
        working.push_back(&group);
        loop = group.loopPath(data.proxyGroups);
        auto loops = dialLoopsOf(working, data.dialers);
        if (const auto it = loops.issues.find(name); it != loops.issues.end())
            dialerLoops = std::move(it->second);
    }

    // A name gets at most one issue, the first that applies of empty, reserved and duplicate. The
    // checks after it are independent and add up.
    std::vector<CustomIssue> issues;
    if (name.empty())
        issues.push_back(CustomIssue::emptyName());
    else if (isReservedOutbound(name))
        issues.push_back(CustomIssue::reservedName(name));
    else if (duplicate)
        issues.push_back(CustomIssue::duplicateName(name));
    if (!hasSource)
        issues.push_back(CustomIssue::noProxySource());
    if (!missingMembers.empty())
        issues.push_back(CustomIssue::missingProxies(std::move(missingMembers)));
    if (!missingProviders.empty())
        issues.push_back(CustomIssue::missingProviders(std::move(missingProviders)));
    if (loop)
        issues.push_back(CustomIssue::groupLoop(std::move(*loop)));
    issues.insert(issues.end(), dialerLoops.begin(), dialerLoops.end());
    if (invalidFallback)
        issues.push_back(CustomIssue::invalidEmptyFallback(fallback));
    return issues;
}

std::vector<CustomIssue> ruleIssuesIn(const Rule& rule, const CustomProfileData& data,
                                      const ProfileIndex& index)
{
    // A rule gets at most one issue, so the order matters: a broken payload hides a missing rule
    // set, which in turn hides a missing target.
    if (const auto error = rule.payloadError())
        return {CustomIssue::invalidPayload(*error)};
    // A rule set rule names its set in its own field, with an unset one looked up as an empty
    // name; other rules may refer to sets from within, and each of those must exist.
    const std::vector<std::string> sets = rule.ruleAction == RuleAction::RuleSet
                                              ? std::vector{rule.ruleProvider.value_or("")}
                                              : rule.referencedRuleSets();
    for (const auto& set : sets) {
        if (!data.ruleProviders.contains(set))
            return {CustomIssue::missingRuleSet(set)};
    }
    // No lookup happens here: a rule with this action that passed the checks above is reported
    // with the name it carries.
    if (rule.ruleAction == RuleAction::SubRule)
        return {CustomIssue::missingSubRule(rule.subRule.value_or(""))};
    const std::string target = rule.ruleTarget.value_or("");
    // An unset target fails before the lookup and is reported with an empty name.
    if (rule.ruleTarget && isValidTarget(data, index.usedProxies, target))
        return {};
    return {CustomIssue::missingTarget(target)};
}

std::vector<CustomIssue> dialerIssuesIn(const CustomProxy& proxy,
                                        const std::optional<std::string>& target,
                                        const CustomProfileData& data, const ProfileIndex& index)
{
    if (!target)
        return {};
    if (!isKnownName(data, index.usedProxies, *target))
        return {CustomIssue::missingDialer(*target)};
    const std::string name = proxy.name();
    const std::string* stored = data.dialers.find(name);
    bool loops = false;
    // If the asked target is the stored one, the index already holds the answer. For a different
    // target, the change is made in a copy of the dialers and the loops are computed again,
    // leaving the profile untouched.
    if (stored && *stored == *target) {
        loops = index.dialLoops.looping.contains(name);
    } else {
        auto dialers = data.dialers;
        dialers.set(name, *target);
        loops = dialLoopsOf(groupPointers(data.proxyGroups), dialers).looping.contains(name);
    }
    if (loops)
        return {CustomIssue::dialerLoop(name, *target)};
    return {};
}

} // namespace

std::size_t groupWork(const CustomProfileData& data)
{
    // Sums the listed members: groups with 3, 0 and 5 proxies give 8.
    std::size_t work = 0;
    for (const auto& group : data.proxyGroups)
        work += group.listedProxies().size();
    return work;
}

CustomProfileIssues collectCustomIssues(const CustomIssueInput& input)
{
    const CustomProfileData& data = input.data;
    const ProfileIndex index(data);
    CustomProfileIssues issues;
    std::vector<std::string> missingDns;
    for (const auto& name : input.dnsProxies) {
        if (!isKnownName(data, index.usedProxies, name))
            missingDns.push_back(name);
    }
    // All unknown DNS names go into one issue, whereas the maps below hold an entry only for ids
    // with at least one issue.
    if (!missingDns.empty())
        issues.dns.push_back(CustomIssue::missingProxies(std::move(missingDns)));
    for (const auto& group : data.proxyGroups) {
        auto found = groupIssuesIn(group, data, index);
        if (!found.empty())
            issues.proxyGroups[group.id] = std::move(found);
    }
    for (const auto& rule : input.rules) {
        auto found = ruleIssuesIn(rule, data, index);
        if (!found.empty())
            issues.rules[rule.id] = std::move(found);
    }
    for (const auto& proxy : input.dialed) {
        // Dialers are stored by proxy name but the issues are reported by proxy id.
        const std::string* target = data.dialers.find(proxy.name());
        auto found =
            dialerIssuesIn(proxy, target ? std::optional(*target) : std::nullopt, data, index);
        if (!found.empty())
            issues.dialers[proxy.id] = std::move(found);
    }
    if (input.ntpProxy && !isKnownName(data, index.usedProxies, *input.ntpProxy))
        issues.ntp.push_back(CustomIssue::missingDialer(*input.ntpProxy));
    return issues;
}

std::vector<CustomIssue> groupIssues(const ProxyGroup& group, const CustomProfileData& data)
{
    const ProfileIndex names(data, IndexDepth::Names);
    const auto count = names.groupsByName.find(group.name);
    const bool judgedAsStored =
        isStored(group, data) && count != names.groupsByName.end() && count->second == 1;
    // A draft gets its loops computed inside groupIssuesIn, so the cheap index is enough and the
    // graph of the whole profile is never built.
    if (!judgedAsStored)
        return groupIssuesIn(group, data, names);
    return groupIssuesIn(group, data, ProfileIndex(data));
}

std::vector<CustomIssue> ruleIssues(const Rule& rule, const CustomProfileData& data)
{
    return ruleIssuesIn(rule, data, ProfileIndex(data));
}

std::vector<CustomIssue> dialerIssues(const CustomProxy& proxy,
                                      const std::optional<std::string>& target,
                                      const CustomProfileData& data)
{
    return dialerIssuesIn(proxy, target, data, ProfileIndex(data));
}

std::map<std::int64_t, std::vector<CustomIssue>>
customProxyListIssues(const std::vector<CustomProxy>& proxies,
                      const records::OrderedSet<std::string>& groupNames,
                      const std::function<std::optional<std::string>(std::int64_t)>& coreError)
{
    // Collects ids by name first, so that each proxy of a clashing pair is flagged. If ids 4 and 9
    // share a name, each finds the other and both are duplicates.
    std::unordered_map<std::string, std::vector<std::int64_t>> idsByName;
    for (const auto& proxy : proxies)
        idsByName[proxy.name()].push_back(proxy.id);
    std::map<std::int64_t, std::vector<CustomIssue>> result;
    for (const auto& proxy : proxies) {
        const std::string name = proxy.name();
        std::vector<CustomIssue> issues;
        const auto& sameName = idsByName[name];
        if (name.empty())
            issues.push_back(CustomIssue::emptyName());
        else if (isReservedProxyName(name))
            issues.push_back(CustomIssue::reservedName(name));
        else if (groupNames.contains(name) ||
                 std::ranges::any_of(sameName, [&](std::int64_t id) { return id != proxy.id; }))
            issues.push_back(CustomIssue::duplicateName(name));
        // The core is asked regardless of the name check, so one proxy can carry both a name issue
        // and a rejection.
        if (const auto error = coreError(proxy.id))
            issues.push_back(CustomIssue::coreRejected(*error));
        if (!issues.empty())
            result[proxy.id] = std::move(issues);
    }
    return result;
}

std::vector<CustomIssue>
filterIssues(const ProxyGroup& group,
             const std::function<std::optional<std::string>(const std::string&)>& filterError)
{
    std::vector<CustomIssue> issues;
    for (const auto* text : {&group.filter, &group.excludeFilter}) {
        // Each pattern is tested on its own, so a text with two bad patterns yields two issues,
        // both under the group's name.
        for (const auto& pattern : filterPatterns(*text)) {
            if (const auto message = filterError(pattern))
                issues.push_back(CustomIssue::invalidFilter(group.name, *message));
        }
    }
    return issues;
}

} // namespace models
