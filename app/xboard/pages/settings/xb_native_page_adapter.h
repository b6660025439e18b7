#pragma once

#include "reactive/provider.h"
#include "toolkit/widgets/component.h"
#include "toolkit/widgets/route.h"

#include <QCoroTask>

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// How the panel opens the core client's own pages: as ordinary full pages on the nearest
// navigator, kept alive while covered. Inside the wide shell that navigator is the content
// navigator beside the rail, so the page opens there and the rail stays.
class XbNativePageAdapter final {
public:
    // Completes when the page closes, with what it popped with; at once with none when the
    // context has no navigator.
    [[nodiscard]] QCoro::Task<toolkit::RouteResult> open(toolkit::BuildContext& context,
                                                         toolkit::ComponentPtr page) const;

    friend bool operator==(const XbNativePageAdapter&, const XbNativePageAdapter&) = default;
};

extern const reactive::Provider<XbNativePageAdapter> xbNativePageAdapterProvider;

} // namespace xbpanel
