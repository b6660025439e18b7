#include "app/models/quelt_config/dialer_graph.h"

#include <algorithm>

namespace models {
namespace {

bool isEmpty(const std::optional<std::string>& text)
{
    return !text || text->empty();
}

} // namespace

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
    std::vector<int> index(count, -1), low(count, 0), component(count, -1);
    std::vector<int> stack;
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
                ++calls.back().second;
                const int next = successors[node][edge];
                if (index[next] == -1)
                    enter(next);
                else if (component[next] == -1)
                    low[node] = std::min(low[node], index[next]);
                continue;
            }
            if (low[node] == index[node]) {
                int popped = -1;
                while (popped != node) {
                    popped = stack.back();
                    stack.pop_back();
                    component[popped] = nextComponent;
                }
                ++nextComponent;
            }
            calls.pop_back();
            if (!calls.empty())
                low[calls.back().first] = std::min(low[calls.back().first], low[node]);
        }
    }
    return component;
}

int NameGraph::node(const std::string& name)
{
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
    for (const ProxyGroup* group : groups)
        members.insert(group->listedProxies().begin(), group->listedProxies().end());
    for (const auto& [proxy, target] : dialers) {
        if (!members.contains(proxy))
            continue;
        memberLinks.emplace_back(proxy, target);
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
            takeAllGroups.erase(group->name);
        }
        successors.set(group->name, std::move(next));
        if (seenGroups.insert(group->name).second)
            groupNames.push_back(group->name);
    }
    for (const auto& [name, next] : successors) {
        for (const auto& successor : next)
            predecessors[successor].push_back(name);
    }
}

DialLoops dialLoopsOf(const std::vector<const ProxyGroup*>& groups,
                      const records::OrderedMap<std::string, std::string>& dialers)
{
    DialLoops loops;
    if (dialers.empty())
        return loops;
    const DialerGraph dialerGraph(groups, dialers);
    const auto& links = dialerGraph.memberLinks;
    if (links.empty())
        return loops;
    NameGraph graph;
    for (const auto& [name, next] : dialerGraph.successors) {
        graph.node(name);
        for (const auto& successor : next)
            graph.node(successor);
    }
    for (const auto& [name, next] : dialerGraph.successors) {
        std::vector<int> edges;
        edges.reserve(next.size());
        for (const auto& successor : next)
            edges.push_back(*graph.find(successor));
        graph.setEdges(*graph.find(name), std::move(edges));
    }
    const std::vector<int> component = findStronglyConnected(graph.edges());

    // Looping links by the component of their cycle; links to themselves by their proxy.
    std::unordered_map<int, std::vector<std::size_t>> cycleLinks;
    std::unordered_map<std::string, std::vector<std::size_t>> selfLinks;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const auto& [proxy, target] = links[i];
        if (proxy == target) {
            loops.looping.insert(proxy);
            selfLinks[proxy].push_back(i);
            continue;
        }
        const auto targetNode = graph.find(target);
        const int proxyComponent = component[*graph.find(proxy)];
        if (targetNode && component[*targetNode] == proxyComponent) {
            loops.looping.insert(proxy);
            cycleLinks[proxyComponent].push_back(i);
        }
    }
    for (const auto& name : dialerGraph.groupNames) {
        std::vector<std::size_t> found;
        if (const auto it = cycleLinks.find(component[*graph.find(name)]); it != cycleLinks.end())
            found = it->second;
        if (const auto it = selfLinks.find(name); it != selfLinks.end())
            found.insert(found.end(), it->second.begin(), it->second.end());
        std::ranges::sort(found);
        for (const std::size_t i : found)
            loops.issues[name].push_back(CustomIssue::dialerLoop(links[i].first, links[i].second));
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
    if (!m_member)
        return;
    m_undialed = dialers.find(m_proxy) == nullptr;
    const bool proxyIsGroup =
        std::ranges::find(graph.groupNames, m_proxy) != graph.groupNames.end();
    std::vector<std::string> stack = graph.predecessors[m_proxy];
    if (m_undialed)
        stack.insert(stack.end(), graph.takeAllGroups.begin(), graph.takeAllGroups.end());
    while (!stack.empty()) {
        std::string name = std::move(stack.back());
        stack.pop_back();
        if (name == m_proxy && !proxyIsGroup)
            continue;
        if (!m_ancestors.insert(name).second)
            continue;
        const auto& above = graph.predecessors[name];
        stack.insert(stack.end(), above.begin(), above.end());
    }
    m_successors = std::move(graph.successors);
    m_takeAllGroups = std::move(graph.takeAllGroups);
}

std::set<std::string> DialerCycleGuard::operator()(const std::string& target) const
{
    if (!m_member)
        return {};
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
    std::unordered_set<std::string> members;
    for (const ProxyGroup& group : groups)
        members.insert(group.listedProxies().begin(), group.listedProxies().end());
    records::OrderedMap<std::string, std::string> dialers;
    for (const CustomProxy& proxy : proxies) {
        const std::string name = proxy.name();
        const std::string* link = dialersByProxyId.find(proxy.id);
        if (members.contains(name) && link)
            dialers.set(name, *link);
    }
    const DialLoops loops = dialLoopsOf(groupPointers(groups), dialers);

    ProxyDefinitions result;
    for (const CustomProxy& proxy : proxies) {
        const std::string name = proxy.name();
        if (!members.contains(name))
            continue;
        records::Json definition = proxy.map();
        definition.erase("dialer-proxy");
        if (const std::string* target = dialers.find(name)) {
            if (loops.looping.contains(name))
                result.dropped.push_back({name, *target});
            else
                definition["dialer-proxy"] = *target;
        }
        result.definitions.push_back(std::move(definition));
    }
    return result;
}

} // namespace models
