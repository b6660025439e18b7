#pragma once

#include "toolkit/widgets/component.h"

namespace reactive {
class Container;
}

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// The core client's pages the panel's settings open.
enum class XbNativePage {
    RecentRequests,
    LiveConnections,
    Resources,
    Theme,
    Backup,
    General,
    Advanced
};

// The core client's own view of `page`: the requests page with a fixed feed, the section its
// navigation gives for the resources (its empty section when the navigation builds none), and
// the pages the core's tools open, whose list editors quick edit in the core's code editor.
[[nodiscard]] toolkit::ComponentPtr
xbNativePageView(XbNativePage page, reactive::Container& container, toolkit::BuildContext& context);

} // namespace xbpanel
