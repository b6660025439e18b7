/*
 * Picks the first reason that forbids a connect and maps each reason to its toast text.
 */
#include "app/xboard/shell/adapters/xb_connect_block.h"

namespace xbpanel {

std::optional<XbConnectBlock> connectBlockOf(const XbConnectGuardInputs& in)
{
    if (!in.signedIn)
        return XbConnectBlock::NotLoggedIn;
    if (in.hasNodeGroups)
        return std::nullopt;
    // An unread sync state counts as not running, so a signed-in user without groups and with
    // syncInFlight unset gets NoNodes.
    if (in.syncInFlight.value_or(false))
        return XbConnectBlock::Preparing;
    return XbConnectBlock::NoNodes;
}

std::string_view connectBlockToast(XbConnectBlock block)
{
    switch (block) {
    case XbConnectBlock::NotLoggedIn:
        return "请先登录账号后再连接";
    case XbConnectBlock::Preparing:
        return "正在准备线路，请稍候…";
    case XbConnectBlock::NoNodes:
        break;
    }
    return "当前无可用线路，请前往「节点」刷新或购买套餐";
}

} // namespace xbpanel
