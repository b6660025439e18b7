/*
 * Builds the top of a sheet page as a column of drag handle or blank gap, the given bar, and a
 * closing gap. Handle and gap are both 10 high, so the bar starts at the same offset in either
 * case. The context supplies the pill's colour and tells whether the page sits in a paged sheet.
 */
#include "lumiq_ui/sheet_header.h"

#include "lumiq_ui/route_context.h"
#include "lumiq_ui/superellipse_shape.h"
#include "lumiq_ui/surface.h"
#include "lumiq_ui/theme.h"

#include "toolkit/rendering/hit_test_behavior.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/pointer_components.h"

namespace lumiq {
namespace {

constexpr double kHandleTopGap = 6.0;
constexpr double kHandleWidth = 28.0;
constexpr double kHandleThickness = 4.0;
constexpr double kToolBarGap = 10.0;

} // namespace

toolkit::ComponentPtr SheetDragHandle::build(toolkit::BuildContext& context) const
{
    const toolkit::Color color(colorSchemeOf(context).onSurfaceVariant);
    auto pill = std::make_shared<Surface>(
        SurfaceOptions{.color = color, .shape = superellipseShape(kHandleThickness / 2)},
        toolkit::ConstrainedBox::sized(kHandleWidth, kHandleThickness));
    // The height factor of 1 shrinks the Align to the pill, so the total is 6 + 4 = 10, which must
    // stay equal to kHeight.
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
    // The callbacks are empty: the listener is there for its opaque hit testing, which covers the
    // gaps as well as the bar.
    return std::make_shared<toolkit::Listener>(toolkit::PointerListenerCallbacks{}, std::move(bar),
                                               toolkit::HitTestBehavior::Opaque);
}

} // namespace lumiq
