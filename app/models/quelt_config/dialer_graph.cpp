/*
 * Finds dialer links that lead back to their own proxy, by treating group membership and dialer
 * links as edges between names. dialLoopsOf judges a whole profile in one pass over strongly
 * connected components, and customProxyDefinitions uses its answer to leave looping links out of
 * the written proxies. DialerCycleGuard judges links not made yet: its constructor builds a
 * DialerGraph and walks it backwards from one proxy, then each call walks forwards from a proposed
 * target. Both ways must agree on which names are members and which groups take all dialed
 * proxies.
 */
#include "app/models/quelt_config/dialer_graph.h"

#include <algorithm>
#include <string_view>

namespace models {
namespace {

// A missing text and an empty one count the same, so a filter left blank filters nothing.
bool isEmpty(const std::optional<std::string>& text)
{
    return !text || text->empty();
}

} // namespace

// The pointers refer to the elements of groups, which must outlive them and must not be resized
// while they are in use.
std::vector<const ProxyGroup*> groupPointers(const std::vector<ProxyGroup>& groups)
{
    std::vector<const ProxyGroup*> pointers;
    pointers.reserve(groups.size());
    for (const auto& group : groups)
        pointers.push_back(&group);
    return pointers;
}

std::vector<int> findStronglyConnected(const std::vector<std::vector<int>>& successors)
{
    const auto count = successors.size();
    // An index of -1 marks a node not visited yet. A visited node whose component is still -1 is
    // open, that is, still on the stack; low holds the smallest index it is known to reach among
    // open nodes.
    std::vector<int> index(count, -1), low(count, 0), component(count, -1);
    std::vector<int> stack;
    // Each entry is a node with the position of its next edge, which is what a recursive call
    // would keep in its frame.
    std::vector<std::pair<int, std::size_t>> calls;
    int nextIndex = 0;
    int nextComponent = 0;
    for (std::size_t start = 0; start < count; ++start) {
        if (index[start] != -1)
            continue;
        const auto enter = [&](int node) {
            index[node] = low[node] = nextIndex++;
            stack.push_back(node);
            calls.emplace_back(node, 0);
        };
        enter(static_cast<int>(start));
        while (!calls.empty()) {
            const int node = calls.back().first;
            const std::size_t edge = calls.back().second;
            if (edge < successors[node].size()) {
                // The position moves on before enter adds an entry, because afterwards
                // calls.back() would be the child's.
                ++calls.back().second;
                const int next = successors[node][edge];
                // An edge to a node whose component is settled is passed over: that node cannot
                // reach back here, and lowering low by it would join separate components.
                if (index[next] == -1)
                    enter(next);
                else if (component[next] == -1)
                    low[node] = std::min(low[node], index[next]);
                continue;
            }
            // A node that reaches nothing older than itself closes a component, made of everything
            // above it on the stack and itself. With the edges 0 to 1, 1 to 0 and 2 to 0, nodes 0
            // and 1 get component 0 and node 2 gets component 1.
            if (low[node] == index[node]) {
                int popped = -1;
                while (popped != node) {
                    popped = stack.back();
                    stack.pop_back();
                    component[popped] = nextComponent;
                }
                ++nextComponent;
            }
            // The child's low passes to its parent as a recursive return would do it. If the child
            // has just closed a component, its low is its own index, which is greater than the
            // parent's, so nothing changes.
            calls.pop_back();
            if (!calls.empty())
                low[calls.back().first] = std::min(low[calls.back().first], low[node]);
        }
    }
    return component;
}

int NameGraph::node(const std::string& name)
{
    // The next number is the count of edge lists, and a new name adds one list, so each number
    // given out is a valid index into m_edges.
    const auto [it, added] = m_numbers.try_emplace(name, static_cast<int>(m_edges.size()));
    if (added)
        m_edges.emplace_back();
    return it->second;
}

std::optional<int> NameGraph::find(const std::string& name) const
{
    const auto it = m_numbers.find(name);
    return it == m_numbers.end() ? std::nullopt : std::optional(it->second);
}

bool takesAllDialed(const ProxyGroup& group)
{
    return group.includeAllProxies == true && isEmpty(group.filter) &&
           isEmpty(group.excludeFilter) && isEmpty(group.excludeType);
}

DialerGraph::DialerGraph(const std::vector<const ProxyGroup*>& groups,
                         const records::OrderedMap<std::string, std::string>& dialers)
{
    // All members are gathered before any link is read, since a link counts only if some group,
    // perhaps the last one, lists its proxy.
    for (const ProxyGroup* group : groups)
        members.insert(group->listedProxies().begin(), group->listedProxies().end());
    for (const auto& [proxy, target] : dialers) {
        if (!members.contains(proxy))
            continue;
        memberLinks.emplace_back(proxy, target);
        // Links go in before the groups, so that a group with the same name as a linked proxy
        // replaces the link with its members.
        successors.set(proxy, {target});
    }
    std::unordered_set<std::string> seenGroups;
    for (const ProxyGroup* group : groups) {
        std::vector<std::string> next = group->listedProxies();
        if (takesAllDialed(*group)) {
            for (const auto& link : memberLinks)
                next.push_back(link.first);
            takeAllGroups.insert(group->name);
        } else {
            // An earlier group of this name may have set the mark, and its list is replaced too.
            takeAllGroups.erase(group->name);
        }
        successors.set(group->name, std::move(next));
        if (seenGroups.insert(group->name).second)
            groupNames.push_back(group->name);
    }
    // Built from the finished successors, since a list replaced on the way would otherwise leave
    // edges that no longer hold.
    for (const auto& [name, next] : successors) {
        for (const auto& successor : next)
            predecessors[successor].push_back(name);
    }
}

DialLoops dialLoopsOf(const std::vector<const ProxyGroup*>& groups,
                      const records::OrderedMap<std::string, std::string>& dialers)
{
    DialLoops loops;
    // Groups that contain each other without any dialer link are not reported here, so without
    // links there is nothing to find.
    if (dialers.empty())
        return loops;
    // The graph of DialerGraph, numbered as it is read: a group editor asks this after every
    // change of a large profile, so each member name is hashed once and nothing is copied.
    std::unordered_map<std::string_view, int> numbers;
    const auto number = [&](std::string_view name) {
        // The size is read before the insertion, so a new name gets the count of names before it,
        // and a known name keeps its number.
        return numbers.try_emplace(name, static_cast<int>(numbers.size())).first->second;
    };
    std::vector<std::vector<int>> memberNumbers(groups.size());
    std::vector<bool> isMember;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& listed = groups[g]->listedProxies();
        memberNumbers[g].reserve(listed.size());
        for (const std::string& member : listed) {
            const int node = number(member);
            if (std::size_t(node) >= isMember.size())
                isMember.resize(std::size_t(node) + 1, false);
            isMember[std::size_t(node)] = true;
            memberNumbers[g].push_back(node);
        }
    }
    std::vector<std::pair<int, int>> linkNodes;
    std::vector<std::pair<std::string, std::string>> links;
    for (const auto& [proxy, target] : dialers) {
        // Having a number does not make a name a member: it may be known only as the target of an
        // earlier link, and its number then lies past the end of isMember.
        const auto found = numbers.find(proxy);
        if (found == numbers.end() || std::size_t(found->second) >= isMember.size() ||
            !isMember[std::size_t(found->second)])
            continue;
        // Both lists grow together, so one position means the same link in each.
        linkNodes.emplace_back(found->second, number(target));
        links.emplace_back(proxy, target);
    }
    if (links.empty())
        return loops;

    // A group's members replace a link of its name, and the last group of a name decides.
    std::vector<int> lastGroupOf;
    std::vector<int> groupNodes;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int node = number(groups[g]->name);
        groupNodes.push_back(node);
        if (std::size_t(node) >= lastGroupOf.size())
            lastGroupOf.resize(std::size_t(node) + 1, -1);
        lastGroupOf[std::size_t(node)] = static_cast<int>(g);
    }
    // Sized only now, because link targets and group names may have added nodes after the members
    // were numbered.
    std::vector<std::vector<int>> edges(numbers.size());
    for (const auto& [proxy, target] : linkNodes)
        edges[std::size_t(proxy)] = {target};
    for (std::size_t node = 0; node < lastGroupOf.size(); ++node) {
        const int g = lastGroupOf[node];
        if (g < 0)
            continue;
        edges[node] = memberNumbers[std::size_t(g)];
        if (takesAllDialed(*groups[std::size_t(g)]))
            for (const auto& link : linkNodes)
                edges[node].push_back(link.first);
    }
    // If group G lists P and P dials G, the edges G to P and P to G put both in one component, so
    // the link of P loops and G gets the issue.
    const std::vector<int> component = findStronglyConnected(edges);

    // Looping links by the component of their cycle; links to themselves by their proxy.
    std::unordered_map<int, std::vector<std::size_t>> cycleLinks;
    std::unordered_map<int, std::vector<std::size_t>> selfLinks;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const auto [proxy, target] = linkNodes[i];
        // A link to itself is a cycle of one node. It is filed by node, not by component, so that
        // other groups in the same component are not given an issue for it.
        if (proxy == target) {
            loops.looping.insert(links[i].first);
            selfLinks[proxy].push_back(i);
        } else if (component[std::size_t(target)] == component[std::size_t(proxy)]) {
            loops.looping.insert(links[i].first);
            cycleLinks[component[std::size_t(proxy)]].push_back(i);
        }
    }
    std::unordered_set<int> seenGroups;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int node = groupNodes[g];
        // Groups of one name share a node and an issue list, so a second one would add the same
        // issues again.
        if (!seenGroups.insert(node).second)
            continue;
        std::vector<std::size_t> found;
        if (const auto it = cycleLinks.find(component[std::size_t(node)]); it != cycleLinks.end())
            found = it->second;
        // A group lies on a self link only when it bears the proxy's name, since both are then one
        // node.
        if (const auto it = selfLinks.find(node); it != selfLinks.end())
            found.insert(found.end(), it->second.begin(), it->second.end());
        // Positions follow the dialer map, so sorting puts the two kinds of links back into its
        // order.
        std::ranges::sort(found);
        for (const std::size_t i : found)
            loops.issues[groups[g]->name].push_back(
                CustomIssue::dialerLoop(links[i].first, links[i].second));
    }
    return loops;
}

DialerCycleGuard::DialerCycleGuard(const std::vector<const ProxyGroup*>& groups,
                                   const records::OrderedMap<std::string, std::string>& dialers,
                                   std::string proxy)
    : m_proxy(std::move(proxy))
{
    DialerGraph graph(groups, dialers);
    m_member = graph.members.contains(m_proxy);
    // The links of a proxy no group lists do not count, so no target can loop and every call
    // answers with an empty set.
    if (!m_member)
        return;
    m_undialed = dialers.find(m_proxy) == nullptr;
    const bool proxyIsGroup =
        std::ranges::find(graph.groupNames, m_proxy) != graph.groupNames.end();
    std::vector<std::string> stack = graph.predecessors[m_proxy];
    // The graph has no edge from these groups to an undialed proxy, so they are added by hand as
    // the parents it would gain once dialed.
    if (m_undialed)
        stack.insert(stack.end(), graph.takeAllGroups.begin(), graph.takeAllGroups.end());
    while (!stack.empty()) {
        std::string name = std::move(stack.back());
        stack.pop_back();
        // The way up can come back to the proxy itself. It is kept out of its own ancestors unless
        // a group has the same name.
        if (name == m_proxy && !proxyIsGroup)
            continue;
        if (!m_ancestors.insert(name).second)
            continue;
        const auto& above = graph.predecessors[name];
        stack.insert(stack.end(), above.begin(), above.end());
    }
    // The graph is local, so what later calls need is moved out of it. The predecessors have done
    // their work once the ancestors are known.
    m_successors = std::move(graph.successors);
    m_takeAllGroups = std::move(graph.takeAllGroups);
}

std::set<std::string> DialerCycleGuard::operator()(const std::string& target) const
{
    if (!m_member)
        return {};
    // Answered before the walk, which would drop the proxy at once when it is not among its own
    // ancestors.
    if (target == m_proxy)
        return {m_proxy};
    std::set<std::string> answer;
    walk(target, answer);
    return answer;
}

// Iterative, since a profile's groups may nest deeper than the stack allows.
void DialerCycleGuard::walk(const std::string& start, std::set<std::string>& answer) const
{
    std::vector<std::string> pending{start};
    while (!pending.empty()) {
        std::string name = std::move(pending.back());
        pending.pop_back();
        // Going on only through ancestors keeps the answer to names that lie between target and
        // proxy. If A lists P and B lists A, the ancestors of P are A and B: target B answers
        // both, target A only A, and a target outside them nothing. Skipping names already
        // answered ends the walk on cycles.
        if (!m_ancestors.contains(name) || answer.contains(name))
            continue;
        answer.insert(name);
        if (m_undialed && m_takeAllGroups.contains(name))
            pending.push_back(m_proxy);
        if (const auto* next = m_successors.find(name))
            pending.insert(pending.end(), next->rbegin(), next->rend());
    }
}

std::string DroppedDialer::logLine() const
{
    return "Dropped the dialer of " + proxy + ": " + target + " leads back to it";
}

ProxyDefinitions
customProxyDefinitions(const std::vector<CustomProxy>& proxies,
                       const records::OrderedMap<std::int64_t, std::string>& dialersByProxyId,
                       const std::vector<ProxyGroup>& groups)
{
    // Views of the groups' own names, sized once: a large profile lists tens of thousands.
    std::size_t listedCount = 0;
    for (const ProxyGroup& group : groups)
        listedCount += group.listedProxies().size();
    std::unordered_set<std::string_view> members;
    members.reserve(listedCount);
    for (const ProxyGroup& group : groups)
        members.insert(group.listedProxies().begin(), group.listedProxies().end());
    std::vector<std::pair<const CustomProxy*, std::string>> listed;
    records::OrderedMap<std::string, std::string> dialers;
    for (const CustomProxy& proxy : proxies) {
        std::string name = proxy.name();
        if (!members.contains(name))
            continue;
        // Links are kept by name from here on, so listed proxies of one name share one target.
        if (const std::string* link = dialersByProxyId.find(proxy.id))
            dialers.set(name, *link);
        listed.emplace_back(&proxy, std::move(name));
    }
    const DialLoops loops = dialLoopsOf(groupPointers(groups), dialers);

    ProxyDefinitions result;
    result.definitions.reserve(listed.size());
    std::vector<records::Json> rewritten;
    for (const auto& [proxy, name] : listed) {
        const std::string* target = dialers.find(name);
        const bool looping = target && loops.looping.contains(name);
        if (looping)
            result.dropped.push_back({name, *target});
        const bool dials = target && !looping;
        // Only an unchanged definition can be pointed to where it is. A "dialer-proxy" written in
        // the proxy itself also forces a copy, because the profile's links alone decide that key.
        if (!dials && !proxy->map().contains("dialer-proxy")) {
            result.definitions.push_back(&proxy->map());
            continue;
        }
        records::Json definition = proxy->map();
        definition.erase("dialer-proxy");
        if (dials)
            definition["dialer-proxy"] = *target;
        rewritten.push_back(std::move(definition));
        // The null keeps the proxy's place in the order until the address of its rewritten
        // definition is known.
        result.definitions.push_back(nullptr);
    }
    // Filled once rewritten has stopped growing, so that no pointer into it goes stale.
    auto shared = std::make_shared<const std::vector<records::Json>>(std::move(rewritten));
    auto next = shared->begin();
    // The nulls and the rewritten definitions were added in the same order, so each null takes the
    // next one. If only the second of three proxies dials, the list is first, null, third, and the
    // null gets the single rewritten entry.
    for (const records::Json*& definition : result.definitions) {
        if (!definition)
            definition = &*next++;
    }
    result.rewritten = std::move(shared);
    return result;
}

} // namespace models
