/*
 * Builds one row of a record table from cells made elsewhere, using the specs, widths and row
 * height copied from the laid out table. The surface level is settled first, since it decides both
 * the fill and what the cells are told they stand on. Text defaults and the press surface are then
 * wrapped around the cells.
 */
#include "app/widgets/records/record_table_row.h"

#include "app/widgets/records/record_corner_radius.h"
#include "app/widgets/records/record_table_layout.h"

#include "lumiq_ui/lists/table_layout.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/layout_components.h"

namespace widgets {
namespace {

// Cells keep 8 pixels from their column's edges.
constexpr double kRecordRowCellPadding = 8;
constexpr double kRecordRowLineHeight = 20;

} // namespace

toolkit::ComponentPtr RecordTableRow::build(toolkit::BuildContext& context) const
{
    const bool highlighted = m_highlighted == Highlighted::Yes;
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const lumiq::SurfaceLevel level =
        highlighted ? lumiq::raisedSurfaceLevelOf(context) : lumiq::surfaceLevelOf(context);

    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    style.height = kRecordRowLineHeight / style.effectiveFontSize();
    style.color = toolkit::Color(scheme.onSurface);
    toolkit::DefaultTextStyle::Data text = toolkit::DefaultTextStyle::Data::withStyle(style);
    // The row height has room for a single line, so text that sets no options of its own is cut
    // with an ellipsis and does not wrap.
    text.maxLines = 1;
    text.overflow = toolkit::TextOverflow::Ellipsis;
    text.softWrap = false;

    lumiq::PressSurfaceOptions press;
    press.color =
        highlighted ? toolkit::Color(lumiq::colorIn(level, scheme)) : toolkit::Color(0x00000000);
    press.shape = lumiq::superellipseShape(recordCornerRadius(m_rowHeight));
    press.pressLook = lumiq::PressLook::Ink;
    press.onPressed = m_onTap;
    press.tightChild = true;
    // This inset has to equal the header's, or the cells would no longer line up with their
    // titles.
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::symmetric(kTableHorizontalInset / 2, 0),
        std::make_shared<lumiq::SurfaceScope>(
            level, std::make_shared<lumiq::PressSurface>(
                       press, std::make_shared<toolkit::DefaultTextStyle>(
                                  text, std::make_shared<lumiq::TableCells>(
                                            m_specs, m_widths, m_rowHeight, kRecordRowCellPadding,
                                            m_cells)))));
}

} // namespace widgets
