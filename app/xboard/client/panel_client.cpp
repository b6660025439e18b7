#include "app/xboard/client/panel_client.h"

#include "app/common/installation.h"
#include "xboard_sdk/xboard_sdk.h"

namespace xbpanel::client {

xboard::XBoardSDK& panelClient()
{
    return common::installed<xboard::XBoardSDK>();
}

} // namespace xbpanel::client
