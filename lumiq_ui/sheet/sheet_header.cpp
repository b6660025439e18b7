/*
 * Builds the parts at the top of a sheet: the drag pill, the tool bar's frame, the fading
 * background of a floating header and a wrapper that offsets its child. The components are
 * stateless and take what varies from the context: the theme colour, whether a paged sheet
 * surrounds them, and the lift of an enclosing snap sheet. The lift arrives through a notifier, so
 * a drag rebuilds a transform and not the wrapped child.
 */
#include "lumiq_ui/sheet/sheet_header.h"

#include "lumiq_ui/navigation/route_context.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/sheet/sheet_scopes.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/cubic_bezier.h"
#include "toolkit/painting/shape_decoration.h"
#include "toolkit/rendering/hit_test_behavior.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"

namespace lumiq {
namespace {

constexpr double kHandleTopGap = 6.0;
constexpr double kHandleWidth = 28.0;
constexpr double kHandleThickness = 4.0;
// Equal to SheetDragHandle::kHeight, so a tool bar sits at the same distance from the top whether
// the handle or the plain gap is above it.
constexpr double kToolBarGap = 10.0;
// Opaque, so that nothing scrolled under a header shows through its title.
constexpr double kHeaderOpacity = 1.0;
constexpr int kHeaderFadeSteps = 8;

const toolkit::CubicBezier& headerFade()
{
    static const toolkit::CubicBezier curve(0.42, 0.0, 0.58, 1.0);
    return curve;
}

} // namespace

toolkit::ComponentPtr SheetDragHandle::build(toolkit::BuildContext& context) const
{
    const toolkit::Color color(colorSchemeOf(context).onSurfaceVariant);
    auto pill = std::make_shared<Surface>(
        SurfaceOptions{.color = color, .shape = superellipseShape(kHandleThickness / 2)},
        toolkit::ConstrainedBox::sized(kHandleWidth, kHandleThickness));
    // The height factor of 1 makes the Align as high as the pill, so the whole measures 6 + 4 =
    // 10, which kHeight must keep matching.
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{0.0, kHandleTopGap, 0.0, 0.0},
        std::make_shared<toolkit::Align>(std::move(pill), toolkit::Alignment::topCenter,
                                         std::nullopt, 1.0));
}

toolkit::ComponentPtr SheetToolBar::build(toolkit::BuildContext& context) const
{
    // A paged sheet draws one handle over all its pages.
    toolkit::ComponentPtr top = m_inBottomSheet && !isInSheetPagesNavigator(context)
                                    ? std::make_shared<SheetDragHandle>()
                                    : toolkit::ConstrainedBox::sized(std::nullopt, kToolBarGap);
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    auto bar = toolkit::Flex::column(
        {std::move(top), m_bar, toolkit::ConstrainedBox::sized(std::nullopt, kToolBarGap)}, column);
    if (!m_inBottomSheet)
        return bar;
    // The listener has no callbacks; its opaque hit test alone makes the bar's whole box, gaps
    // included, take the pointer.
    return std::make_shared<toolkit::Listener>(toolkit::PointerListenerCallbacks{}, std::move(bar),
                                               toolkit::HitTestBehavior::Opaque);
}

toolkit::LinearGradient floatingHeaderGradient(toolkit::Color color, double solidFraction,
                                               double extension, double height)
{
    // The solid part is a fraction of the header without its extension, restated as a fraction of
    // the whole background. With height 60, extension 20 and solidFraction 0.5 it is 40 × 0.5 / 60
    // = 1/3. A zero height starts the fade at the top and avoids the division.
    const double solid = height > 0 ? (height - extension) * solidFraction / height : 0.0;
    toolkit::LinearGradient gradient;
    gradient.begin = toolkit::Alignment::topCenter;
    gradient.end = toolkit::Alignment::bottomCenter;
    gradient.stops.push_back(0.0);
    gradient.colors.push_back(color.withAlpha(kHeaderOpacity));
    for (int i = 0; i <= kHeaderFadeSteps; ++i) {
        const double t = double(i) / kHeaderFadeSteps;
        // The end steps bypass the curve, so the fade starts at exactly full opacity and ends at
        // exactly zero. In the example above, step 4 has t = 0.5 and puts the stop at 1/3 + 2/3 ×
        // 0.5 = 2/3.
        const double eased = i == 0 || i == kHeaderFadeSteps ? t : headerFade().transform(t);
        gradient.stops.push_back(solid + (1 - solid) * t);
        gradient.colors.push_back(color.withAlpha((1 - eased) * kHeaderOpacity));
    }
    return gradient;
}

toolkit::ComponentPtr FloatingHeader::build(toolkit::BuildContext&) const
{
    toolkit::Positioned::Edges edges;
    edges.left = edges.top = edges.right = 0.0;
    // A negative inset stretches the background below the stack's bottom edge, so box.maxHeight in
    // the builder is the header's height plus the extension.
    edges.bottom = -m_extension;
    auto background = std::make_shared<toolkit::LayoutBuilder>(
        [color = m_color, solid = m_solidFraction,
         extension = m_extension](toolkit::BuildContext&, const toolkit::BoxConstraints& box) {
            toolkit::ShapeDecoration fill;
            fill.gradient = floatingHeaderGradient(color, solid, extension, box.maxHeight);
            return std::make_shared<toolkit::DecoratedBox>(std::move(fill));
        });
    // The background comes first and so paints under the child; it ignores pointers, which lets
    // the content below the fade still receive them.
    return std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
        std::make_shared<toolkit::Positioned>(
            edges, std::make_shared<toolkit::PointerBarrier>(toolkit::PointerPolicy::Ignore,
                                                             std::move(background))),
        m_child});
}

toolkit::ComponentPtr SheetOverhangLift::build(toolkit::BuildContext& context) const
{
    toolkit::ValueNotifier<double>* lift = SheetOverhangScope::liftOf(context);
    if (!lift)
        return m_child;
    return std::make_shared<toolkit::ListenableBuilder>(
        *lift, [lift, child = m_child](toolkit::BuildContext&) {
            return std::make_shared<toolkit::Transform>(
                QTransform::fromTranslate(0.0, -lift->value()), child);
        });
}

} // namespace lumiq
