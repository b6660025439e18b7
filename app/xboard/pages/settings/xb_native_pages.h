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

// The core client's view of `page`: its own where the core screens have one (the requests page
// with a fixed feed, the section its navigation gives for the resources), else the titled empty
// page the core shows for it.
[[nodiscard]] toolkit::ComponentPtr
xbNativePageView(XbNativePage page, reactive::Container& container, toolkit::BuildContext& context);

} // namespace xbpanel
