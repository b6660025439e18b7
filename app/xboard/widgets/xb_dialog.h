#pragma once

#include "toolkit/painting/color.h"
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

// Shows a dialog on the root navigator, behind the kit's dialog barrier: centred, at most 380
// wide, its content built by `builder` inside the brand theme of `brandColor`. A tap on the
// barrier closes it with no result unless the barrier holds.
[[nodiscard]] QCoro::Task<toolkit::RouteResult>
showXbDialog(toolkit::BuildContext& context, toolkit::Color brandColor, XbDialogBuilder builder,
             XbBarrier barrier = XbBarrier::Dismisses);

} // namespace xbpanel
