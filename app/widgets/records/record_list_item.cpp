/*
 * Draws a record as a pressable card, with the header as the row's title and the body as its
 * subtitle. From the outside in, it nests margin, press surface, surface scope and row.
 */
#include "app/widgets/records/record_list_item.h"

#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/layout_components.h"

namespace widgets {
namespace {

constexpr double kRecordItemRadius = 24;
constexpr double kRecordItemMargin = 16;

} // namespace

toolkit::ComponentPtr RecordListItem::build(toolkit::BuildContext& context) const
{
    // Used twice, for the card's colour and for the scope around its content. A neutral
    // RecordLabel in the header thus resolves its level from the card and not from the list behind
    // it.
    const lumiq::SurfaceLevel raised = lumiq::raisedSurfaceLevelOf(context);
    lumiq::ListRowOptions row;
    row.subtitle = std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{0, 6, 0, 0}, m_body);
    row.padding = {16, 10, 16, 12};
    row.gap = 12;
    // With both minimums at zero, the content and the padding above determine the height.
    row.minVerticalPadding = 0;
    row.minHeight = 0;
    row.alignment = lumiq::ListRowAlignment::Top;

    lumiq::PressSurfaceOptions press;
    press.color = toolkit::Color(lumiq::colorIn(raised, lumiq::colorSchemeOf(context)));
    press.shape = lumiq::superellipseShape(kRecordItemRadius);
    press.pressLook = lumiq::PressLook::Ink;
    press.onPressed = m_onTap;
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::symmetric(kRecordItemMargin, 0),
        std::make_shared<lumiq::PressSurface>(
            press, std::make_shared<lumiq::SurfaceScope>(
                       raised, std::make_shared<lumiq::ListRow>(m_header, row))));
}

} // namespace widgets
