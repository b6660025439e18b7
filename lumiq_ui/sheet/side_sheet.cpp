/*
 * Shows a modal panel along the right edge of the window, driven by the route's animation value.
 * The route builds a page whose listenable builder turns each new value into a slide progress, and
 * a layout box places the panel from it. That box also reports the panel's size back to the route,
 * whose barrier clip notifier is shared with the barrier. Covering the route below starts in
 * didPush and ends in dispose.
 */
#include "lumiq_ui/sheet/side_sheet.h"

#include "lumiq_ui/press/elevated_surface_theme.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/sheet/built_content.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_barrier.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QPainterPath>

#include <algorithm>

namespace lumiq {
namespace {

constexpr std::chrono::milliseconds kOpenDuration{300};
constexpr std::chrono::milliseconds kCloseDuration{200};
constexpr double kWidthShare = 0.4;
constexpr double kMinWidth = 360;
constexpr double kMaxWidth = 560;

const toolkit::CubicBezier& barrierEase()
{
    static const toolkit::CubicBezier curve(0.25, 0.1, 0.25, 1.0);
    return curve;
}

// Starts fast and ends slowly: with these control points an input of 0.125 already gives 0.5, so
// the panel is halfway in after an eighth of the run.
const toolkit::CubicBezier& slideDecelerate()
{
    static const toolkit::CubicBezier curve(0.0, 0.0, 0.0, 1.0);
    return curve;
}

// Fills the route's area, slides the panel in from the right edge by `progress`, and reports
// the panel's size whenever it changes.
class RenderSideSheetLayout final : public toolkit::RenderShiftedBox {
public:
    using SizeListener = std::function<void(QSizeF)>;

    RenderSideSheetLayout(double progress, double sheetWidth, SizeListener onSizeChanged)
        : m_progress(progress), m_sheetWidth(sheetWidth), m_onSizeChanged(std::move(onSizeChanged))
    {}

    void update(double progress, double sheetWidth, SizeListener onSizeChanged)
    {
        // The listener is a new closure on each rebuild, so it is replaced even when the numbers
        // are equal; only a changed number needs a new layout.
        m_onSizeChanged = std::move(onSizeChanged);
        if (progress == m_progress && sheetWidth == m_sheetWidth)
            return;
        m_progress = progress;
        m_sheetWidth = sheetWidth;
        markNeedsLayout();
    }

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.biggest();
    }
    void performLayout() override
    {
        setSize(constraints().biggest());
        if (!child())
            return;
        // The available width caps the panel, so that in an area 300 wide a sheet width of 360
        // becomes 300.
        const QSizeF panel(std::min(m_sheetWidth, constraints().maxWidth), constraints().maxHeight);
        child()->layout(toolkit::BoxConstraints::tight(panel));
        // The panel keeps its full size and is only moved: in an area 1000 wide a panel of 400 at
        // progress 0.25 starts at x = 900, and at progress 0 it lies just outside the right edge.
        setChildOffset(QPointF(size().width() - panel.width() * m_progress, 0.0));
        // Sliding causes layouts without changing the size, so comparing with the last report
        // keeps the listener from being called for each frame.
        if (panel != m_reported) {
            m_reported = panel;
            if (m_onSizeChanged)
                m_onSizeChanged(panel);
        }
    }

private:
    double m_progress;
    double m_sheetWidth;
    SizeListener m_onSizeChanged;
    QSizeF m_reported{0, 0};
};

class SideSheetLayout final : public toolkit::RenderComponent {
public:
    SideSheetLayout(double progress, double sheetWidth,
                    RenderSideSheetLayout::SizeListener onSizeChanged, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_progress(progress),
          m_sheetWidth(sheetWidth), m_onSizeChanged(std::move(onSizeChanged))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderSideSheetLayout>(m_progress, m_sheetWidth, m_onSizeChanged);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        static_cast<RenderSideSheetLayout&>(box).update(m_progress, m_sheetWidth, m_onSizeChanged);
    }

private:
    double m_progress;
    double m_sheetWidth;
    RenderSideSheetLayout::SizeListener m_onSizeChanged;
};

class ModalSideSheet final : public toolkit::StatelessComponent {
public:
    ModalSideSheet(std::shared_ptr<ModalSideSheetRoute> route, toolkit::Color color)
        : m_route(std::move(route)), m_color(color)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const double width = sideSheetWidth(toolkit::MediaScope::sizeOf(context).width());
        // Built once: the content keeps its state while the panel slides.
        auto panel =
            dragBackDetector(m_route->dragBack(),
                             std::make_shared<Surface>(
                                 SurfaceOptions{.color = m_color, .shape = superellipseShape(0)},
                                 std::make_shared<BuiltContent>(m_route->builder())));
        ModalSideSheetRoute* route = m_route.get();
        return std::make_shared<toolkit::ListenableBuilder>(
            route->animation(), [route, width, panel](toolkit::BuildContext&) {
                const double value = route->animation().value();
                // The panel tracks a finger linearly, and decelerates into place otherwise.
                const double progress =
                    route->dragBack().isDragging() ? value : slideDecelerate().transform(value);
                // Cuts off the part of the panel that still lies beyond the right edge of the
                // route's area.
                return std::make_shared<toolkit::ClipPath>(
                    [](QSizeF size) {
                        QPainterPath path;
                        path.addRect(QRectF(QPointF(), size));
                        return path;
                    },
                    std::make_shared<SideSheetLayout>(
                        progress, width,
                        [route](QSizeF size) {
                            // The panel's full width becomes the right inset, whatever the slide
                            // progress is at that moment.
                            route->updateBarrierClip(toolkit::EdgeInsets{0, 0, size.width(), 0});
                        },
                        panel),
                    toolkit::ClipBehavior::HardEdge);
            });
    }

private:
    std::shared_ptr<ModalSideSheetRoute> m_route;
    toolkit::Color m_color;
};

} // namespace

// A window of 800 gives 320 and is raised to 360, 1200 gives 480, and 1600 gives 640 and is
// lowered to 560.
double sideSheetWidth(double windowWidth)
{
    return std::clamp(windowWidth * kWidthShare, kMinWidth, kMaxWidth);
}

ModalSideSheetRoute::ModalSideSheetRoute(std::optional<toolkit::Color> backgroundColor,
                                         QString barrierLabel, QString barrierTapHint,
                                         toolkit::PageBuilder builder, toolkit::Color barrierColor)
    : m_backgroundColor(backgroundColor), m_barrierLabel(std::move(barrierLabel)),
      m_barrierTapHint(std::move(barrierTapHint)), m_builder(std::move(builder)),
      m_barrierColor(barrierColor)
{}

bool ModalSideSheetRoute::updateBarrierClip(toolkit::EdgeInsets insets)
{
    // An unchanged value is filtered out here, which is also what the false result tells the
    // caller.
    if (insets == m_barrierClip->value())
        return false;
    m_barrierClip->setValue(insets);
    return true;
}

ModalSideSheetRoute::~ModalSideSheetRoute() = default;

std::chrono::milliseconds ModalSideSheetRoute::transitionDuration() const
{
    return kOpenDuration;
}

std::chrono::milliseconds ModalSideSheetRoute::reverseTransitionDuration() const
{
    return kCloseDuration;
}

toolkit::ComponentPtr ModalSideSheetRoute::buildPage(toolkit::BuildContext& context)
{
    // Without a colour from the caller, the page colour of the scheme in this context is used,
    // looked up again whenever the page is built.
    const toolkit::Color color = m_backgroundColor.value_or(
        toolkit::Color(colorIn(SurfaceLevel::Page, colorSchemeOf(context))));
    return std::make_shared<ElevatedSurfaceTheme>(std::make_shared<ModalSideSheet>(
        std::static_pointer_cast<ModalSideSheetRoute>(shared_from_this()), color));
}

toolkit::ComponentPtr ModalSideSheetRoute::buildBarrier(toolkit::BuildContext&)
{
    toolkit::ModalBarrierStyle style;
    style.color = m_barrierColor;
    style.semanticsLabel = m_barrierLabel;
    style.semanticsTapHint = m_barrierTapHint;
    style.semanticsClip = m_barrierClip;
    // Held weakly, so the barrier does not keep the route alive and a tap that comes after the
    // route has gone does nothing.
    std::weak_ptr<toolkit::Route> weak = weak_from_this();
    style.onDismiss = [weak] {
        if (auto route = std::static_pointer_cast<toolkit::ModalRoute>(weak.lock()))
            route->handleBarrierDismiss();
    };
    // A transparent barrier has nothing to fade, and an offstage route gets a plain one too, so
    // neither creates the curved animation.
    if (m_barrierColor.isTransparent() || isOffstage())
        return std::make_shared<toolkit::ModalBarrier>(std::move(style));
    // Made for the first barrier that fades and reused by later builds, so they all follow one
    // curved animation.
    if (!m_barrierFade)
        m_barrierFade = std::make_unique<toolkit::CurvedAnimation>(animation(), barrierEase());
    return std::make_shared<toolkit::ModalBarrier>(std::move(style), *m_barrierFade);
}

void ModalSideSheetRoute::didPush()
{
    // The cover is set up with this route's animation before the base class handles the push.
    coverPrevious(routeBelow(*this), animation());
    ModalRoute::didPush();
}

void ModalSideSheetRoute::dispose()
{
    // The cover and the drag both work with this route, so they are ended before the base class
    // disposes of it.
    releaseCover();
    m_dragBack.dispose();
    ModalRoute::dispose();
}

} // namespace lumiq
