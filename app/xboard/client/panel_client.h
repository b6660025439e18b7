#pragma once

namespace xboard {
class XBoardSDK;
}

namespace xbpanel::client {

// The panel client the composition root installed; throws std::logic_error when none is.
[[nodiscard]] xboard::XBoardSDK& panelClient();

} // namespace xbpanel::client
