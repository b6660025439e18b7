/*
 * Puts a brand-themed dialog on the root navigator and hands back the task that completes with its
 * result. The route's builder wraps the content in the brand theme, and the content in turn calls
 * the caller's builder from its own build. That extra component is what gives the caller a context
 * below the theme; calling the builder straight from the route would give one above it.
 */
#include "app/xboard/widgets/xb_dialog.h"

#include "app/xboard/widgets/xb_brand_theme.h"

#include "lumiq_ui/controls/alert_route.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/stateless_component.h"

namespace xbpanel {
namespace {

// Black at alpha 0x8A, 138 of 255, so about 54% opaque.
constexpr toolkit::Color kXbDialogBarrier{0x8A000000};

class XbDialogRoute final : public lumiq::AlertMotionRouteMixin<toolkit::PopupRoute>,
                            public lumiq::AlertHostRoute {
public:
    using AlertMotionRouteMixin::AlertMotionRouteMixin;
};

// The dialog's content, built below the brand theme so that it reads the brand's tokens.
class XbDialogContent final : public toolkit::StatelessComponent {
public:
    XbDialogContent(XbDialogBuilder builder, XbDialogFrame frame)
        : m_builder(std::move(builder)), m_frame(frame)
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::BoxConstraints limit;
        limit.maxWidth = m_frame.maxWidth;
        // The width limit applies inside the margin, and the Align between them lets the content
        // be smaller than the room and sit in its middle.
        return std::make_shared<toolkit::Padding>(
            m_frame.margin,
            std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::ConstrainedBox>(limit, m_builder(context))));
    }

private:
    XbDialogBuilder m_builder;
    XbDialogFrame m_frame;
};

} // namespace

QCoro::Task<toolkit::RouteResult> showXbDialog(toolkit::BuildContext& context,
                                               toolkit::Color brandColor, XbDialogBuilder builder,
                                               XbBarrier barrier, XbDialogFrame frame)
{
    toolkit::NavigatorState* navigator =
        toolkit::Navigator::of(context, toolkit::NavigatorLookup::Root);
    toolkit::PopupRouteOptions options;
    options.barrierColor = kXbDialogBarrier;
    options.dismissible =
        barrier == XbBarrier::Dismisses ? toolkit::Dismissible::Yes : toolkit::Dismissible::No;
    options.barrierLabel = QStringLiteral("关闭");
    // The builder is moved into the closure but copied into each content, so the route can build
    // more than once.
    auto route = std::make_shared<XbDialogRoute>(
        [brandColor, builder = std::move(builder), frame](toolkit::BuildContext&) {
            return std::make_shared<XbBrandTheme>(
                brandColor, std::make_shared<XbDialogContent>(builder, frame));
        },
        options);
    return navigator->push(std::move(route));
}

} // namespace xbpanel
