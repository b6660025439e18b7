#pragma once

#include "app/models/core/group_view.h"

#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// How a group picks its node; only selector, url-test and fallback groups let the user pick.
enum class XbGroupKind { Selector, UrlTest, Fallback, LoadBalance, Relay };

struct XbNodeItem {
    std::string name;
    // The protocol type the core reports.
    std::string type;
    // The group's test URL; none for the default one.
    std::optional<std::string> testUrl;
    bool operator==(const XbNodeItem&) const = default;
};

struct XbGroupSummary {
    std::string name;
    XbGroupKind kind = XbGroupKind::Selector;
    std::vector<XbNodeItem> nodes;
    bool operator==(const XbGroupSummary&) const = default;
};

// The groups the Nodes tab lists, in the order and with the members the proxies view shows.
struct XbNodesView {
    bool global = false;
    // "GLOBAL" in global mode, whatever group the profile last showed.
    std::optional<std::string> currentGroupName;
    std::vector<XbGroupSummary> groups;
    bool operator==(const XbNodesView&) const = default;
};

[[nodiscard]] XbGroupSummary groupSummaryOf(const models::GroupView& group);

} // namespace xbpanel
