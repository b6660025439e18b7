#include "app/xboard/shell/adapters/xb_nodes_view.h"

namespace xbpanel {
namespace {

XbGroupKind groupKindOf(models::GroupType type)
{
    switch (type) {
    case models::GroupType::Selector:
        return XbGroupKind::Selector;
    case models::GroupType::URLTest:
        return XbGroupKind::UrlTest;
    case models::GroupType::Fallback:
        return XbGroupKind::Fallback;
    case models::GroupType::LoadBalance:
        return XbGroupKind::LoadBalance;
    case models::GroupType::Relay:
        return XbGroupKind::Relay;
    }
    return XbGroupKind::Selector;
}

} // namespace

XbGroupSummary groupSummaryOf(const models::GroupView& group)
{
    XbGroupSummary summary{group.name(), groupKindOf(group.group().type), {}};
    summary.nodes.reserve(group.size());
    for (const models::Proxy& member : group)
        summary.nodes.push_back({member.name, member.type, group.group().testUrl});
    return summary;
}

} // namespace xbpanel
