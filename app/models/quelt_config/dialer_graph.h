#pragma once

#include "app/models/quelt_config/custom_issue.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/record/json_value.h"
#include "app/models/record/ordered_map.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace models {

// Tarjan's algorithm without recursion: each node's component, numbered in completion order,
// so a component's number is greater than that of every component it reaches.
[[nodiscard]] std::vector<int>
findStronglyConnected(const std::vector<std::vector<int>>& successors);

// Names numbered in first-seen order, with their forward edges.
class NameGraph {
public:
    int node(const std::string& name);
    [[nodiscard]] std::optional<int> find(const std::string& name) const;
    void setEdges(int from, std::vector<int> to) { m_edges[from] = std::move(to); }
    [[nodiscard]] const std::vector<std::vector<int>>& edges() const { return m_edges; }

private:
    std::unordered_map<std::string, int> m_numbers;
    std::vector<std::vector<int>> m_edges;
};

[[nodiscard]] std::vector<const ProxyGroup*> groupPointers(const std::vector<ProxyGroup>& groups);

// Whether a group takes every dialed proxy as an implicit member: it includes all proxies and
// filters none out.
[[nodiscard]] bool takesAllDialed(const ProxyGroup& group);

// Group membership and dialer links as one graph over names; a proxy and a group of one name
// are one node. Only links of proxies some group lists count.
struct DialerGraph {
    DialerGraph(const std::vector<const ProxyGroup*>& groups,
                const records::OrderedMap<std::string, std::string>& dialers);

    std::unordered_set<std::string> members;
    // (proxy, target) in the dialer map's order.
    std::vector<std::pair<std::string, std::string>> memberLinks;
    // A group's members (with every dialed member when it takes all), a linked proxy's
    // target; a later group of a name replaces the list in the name's first place.
    records::OrderedMap<std::string, std::vector<std::string>> successors;
    // In first-seen order.
    std::vector<std::string> groupNames;
    // Of several groups of one name the last decides.
    std::unordered_set<std::string> takeAllGroups;
    std::unordered_map<std::string, std::vector<std::string>> predecessors;
};

// Dialer links that lead back to their own proxy through groups and other links, and the
// groups on such a cycle. A link P -> T loops when T reaches P; a group G is on its cycle when
// T reaches G and G reaches P, that is when G lies in the component of P and T.
struct DialLoops {
    std::unordered_set<std::string> looping;
    std::unordered_map<std::string, std::vector<CustomIssue>> issues;
};

[[nodiscard]] DialLoops dialLoopsOf(const std::vector<const ProxyGroup*>& groups,
                                    const records::OrderedMap<std::string, std::string>& dialers);

// For one proxy, the names through which a proposed dialer target would lead back to it: empty
// when the target is safe. The dialer picker asks it once per offered name, so the proxy's
// ancestors are found once, when the guard is made.
class DialerCycleGuard {
public:
    DialerCycleGuard(const std::vector<const ProxyGroup*>& groups,
                     const records::OrderedMap<std::string, std::string>& dialers,
                     std::string proxy);

    [[nodiscard]] std::set<std::string> operator()(const std::string& target) const;

private:
    void walk(const std::string& name, std::set<std::string>& answer) const;

    std::string m_proxy;
    bool m_member = false;
    // A dialed proxy is an implicit member of every take-all group, so those lead back to an
    // undialed one only once it is dialed; the guard judges the proxy as it would become.
    bool m_undialed = false;
    records::OrderedMap<std::string, std::vector<std::string>> m_successors;
    std::unordered_set<std::string> m_takeAllGroups;
    std::unordered_set<std::string> m_ancestors;
};

// A dialer link left out of the configuration because it leads back to its proxy.
struct DroppedDialer {
    std::string proxy;
    std::string target;

    // "Dropped the dialer of <proxy>: <target> leads back to it".
    [[nodiscard]] std::string logLine() const;
    friend bool operator==(const DroppedDialer&, const DroppedDialer&) = default;
};

struct ProxyDefinitions {
    // The "proxies" section of a custom profile's configuration: the proxies' own definitions
    // where they are held, or those of rewritten where a dialer link is set or taken out, so
    // that a large profile is not copied to be written.
    std::vector<const records::Json*> definitions;
    std::vector<DroppedDialer> dropped;
    // Shared rather than owned, so that a copy's definitions stay valid however long it outlives
    // the one it was copied from.
    std::shared_ptr<const std::vector<records::Json>> rewritten;
};

// The definitions of the custom proxies some group lists, in table order, each with its dialer
// link as "dialer-proxy" unless the link loops. Proxies no group lists are left out, with their
// links; a later proxy of a name replaces the link of an earlier one. The definitions point into
// proxies, which must outlive them.
[[nodiscard]] ProxyDefinitions
customProxyDefinitions(const std::vector<CustomProxy>& proxies,
                       const records::OrderedMap<std::int64_t, std::string>& dialersByProxyId,
                       const std::vector<ProxyGroup>& groups);

} // namespace models
