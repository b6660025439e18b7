#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/component.h"
#include "toolkit/widgets/route.h"

#include <QCoroTask>

#include <functional>

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

enum class XbBarrier { Dismisses, Holds };

using XbDialogBuilder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&)>;

// Where a dialog sits on the screen: its width limit, and the room it keeps from the edges.
struct XbDialogFrame {
    double maxWidth = 380;
    toolkit::EdgeInsets margin = {};
};

// Shows a dialog on the root navigator, behind the kit's dialog barrier: centred in its frame,
// its content built by `builder` inside the brand theme of `brandColor`. A tap on the barrier
// closes it with no result unless the barrier holds.
[[nodiscard]] QCoro::Task<toolkit::RouteResult>
showXbDialog(toolkit::BuildContext& context, toolkit::Color brandColor, XbDialogBuilder builder,
             XbBarrier barrier = XbBarrier::Dismisses, XbDialogFrame frame = {});

} // namespace xbpanel
