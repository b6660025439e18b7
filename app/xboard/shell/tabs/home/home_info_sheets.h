#pragma once

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// The Home tab's two explanations, each in a panel sheet closed by "知道了".
void showProxyModeSheet(toolkit::BuildContext& context);
void showTakeoverSheet(toolkit::BuildContext& context);

} // namespace xbpanel
