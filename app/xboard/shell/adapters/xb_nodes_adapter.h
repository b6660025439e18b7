#pragma once

#include "app/models/core/delay.h"
#include "app/providers/selected_proxy.h"
#include "app/xboard/shell/adapters/xb_current_line.h"
#include "app/xboard/shell/adapters/xb_nodes_view.h"
#include "app/xboard/view_models/delay_badge.h"

#include "reactive/lifetime_token.h"
#include "reactive/provider.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace providers {
class ProxiesAction;
}

namespace xbpanel {

// What the Nodes tab lists; rebuilt whenever the proxies view or the outbound mode changes.
extern const reactive::Provider<XbNodesView> xbNodesViewProvider;
// The node a group shows as chosen: the user's pin when there is one, else what the group uses.
extern const reactive::ProviderFamily<std::optional<std::string>, std::string>
    xbSelectedNodeNameProvider;
// Whether an automatic group picks by itself, that is, carries no pin of the user.
extern const reactive::ProviderFamily<bool, std::string> xbIsAutomaticProvider;

// What a node row shows of a node's latency, for its name and its group's test URL: measuring
// while the panel or the core client's own delay test runs for it, else its last figure.
extern const reactive::ProviderFamily<XbDelayBadge, providers::ProxyAndTestUrl>
    xbNodeDelayBadgeProvider;

// A group test's count of nodes finished out of all of them.
using XbTestProgress = std::function<void(int done, int total)>;

// The proxy a latency measurement of a listed name reaches, and the URL it is measured against.
struct XbLatencyTarget {
    std::string leaf;
    std::string testUrl;
    bool operator==(const XbLatencyTarget&) const = default;
};

// Picks nodes and measures their latency on behalf of the panel's tabs, through the core
// client's proxies action and state. Measurements outlive the views that start them but check,
// after every wait, that what they started under still holds (the adapter, the profile, the
// sign-in, and for the Home tab's figure its generation), and otherwise end quietly, leaving no
// result and no node marked as measuring. Main thread only.
class XbNodesAdapter final {
public:
    static constexpr int kGroupTestConcurrency = 10;
    static constexpr int kAttempts = 3;

    XbNodesAdapter(reactive::Container& container, providers::ProxiesAction& proxies);
    XbNodesAdapter(const XbNodesAdapter&) = delete;
    XbNodesAdapter& operator=(const XbNodesAdapter&) = delete;

    [[nodiscard]] std::optional<XbCurrentLine> currentLine() const;
    // The explicit node when given and not empty, else the current line's node, followed down
    // to the proxy it uses. None for nothing to measure or a built-in outbound.
    [[nodiscard]] std::optional<XbLatencyTarget>
    resolveLatencyTarget(const std::optional<std::string>& explicitNode) const;

    // Tapping the pinned node of an automatic group removes the pin, so the group picks by
    // itself again. Starts measuring the line for the Home tab without waiting for it.
    void pickNode(const std::string& groupName, const std::string& nodeName, XbGroupKind kind);

    // Fails with providers::GroupNotFoundException for a group the Nodes tab does not list.
    QCoro::Task<void> testGroup(std::string groupName, XbTestProgress onProgress);
    // At most kGroupTestConcurrency nodes at once, in list order; each up to kAttempts times
    // until it gives a result. A node whose tries all gave nothing is stored as timed out.
    QCoro::Task<void> testNodes(std::vector<XbNodeItem> nodes, XbTestProgress onProgress);
    QCoro::Task<std::optional<models::Delay>>
    testNode(std::string name, std::optional<std::string> testUrl, std::string type);

    // Measures the line in use (or the explicit node) kAttempts times and shows the best
    // figure on the Home tab. Resets the figure when there is nothing to measure. Never fails.
    QCoro::Task<void> measureHomeLatency(std::optional<std::string> explicitNode = std::nullopt,
                                         std::function<bool()> viewMounted = {});

private:
    struct GroupRun;
    static QCoro::Task<void> testGroupNode(std::shared_ptr<GroupRun> run, XbNodeItem node);

    reactive::Container& m_container;
    providers::ProxiesAction& m_proxies;
    reactive::LifetimeToken m_lifetime;
};

} // namespace xbpanel
