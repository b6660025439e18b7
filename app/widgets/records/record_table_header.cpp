/*
 * Builds the header strip of a record table and the cells in it, and measures how wide a column
 * must be for its title. The strip makes one cell per column spec, lays the cells out in the
 * widths it was given and reports taps and drags through its callbacks by column index. Measuring
 * and drawing share one text style, so the width reserved for a title matches the text shown.
 * Widening a spec to its title is a separate step that belongs before the layout resolves widths,
 * as the build here takes the widths as they are.
 */
#include "app/widgets/records/record_table_header.h"

#include "app/widgets/records/record_corner_radius.h"
#include "app/widgets/records/record_table_layout.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/measure_text_width.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/overflow_box.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

constexpr double kHeaderCellPadding = 8;
constexpr double kHeaderLineHeight = 16;
constexpr double kSortArrowSize = 12;
constexpr double kSortArrowSpacing = 2;
// A cell 100 wide leaves an unsorted title 100 - 8 - 8 = 84. Sorted, it leaves 100 - 8 - 2 - 2 -
// 12 = 76, so the arrow costs the title 8 pixels and not 14.
constexpr double kSortedEndPadding = 2;
constexpr double kMostTitleShrink = 0.75;

toolkit::TextStyle headerStyle(toolkit::BuildContext& context)
{
    toolkit::TextStyle style =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
    // The height is a factor of the font size, so dividing gives a line of 16 whatever size the
    // style resolves to: a size of 12 would give 1.33.
    style.height = kHeaderLineHeight / style.effectiveFontSize();
    return style;
}

// A title a little too long for its cell, as beside a sort arrow, is drawn smaller, down to
// three quarters of its size; a longer one ends in an ellipsis. Widening the column instead
// would push a table that just fits its page into scrolling sideways.
toolkit::ComponentPtr fittedLabel(toolkit::BuildContext& context, const QString& label,
                                  toolkit::Color color)
{
    const double natural = std::ceil(lumiq::measureTextWidth(context, label, headerStyle(context)));
    const double lineHeight = kHeaderLineHeight * toolkit::MediaScope::textScaleOf(context);
    return std::make_shared<toolkit::LayoutBuilder>(
        [label, color, natural,
         lineHeight](toolkit::BuildContext&,
                     const toolkit::BoxConstraints& constraints) -> toolkit::ComponentPtr {
            const double available = constraints.maxWidth;
            // Only the color is set here. Font and line height come from the default text style
            // that RecordTableHeader::build puts around the cells, and it has to stay the style
            // measured above.
            toolkit::TextStyle style;
            style.color = color;
            toolkit::TextOptions oneLine;
            oneLine.maxLines = 1;
            oneLine.softWrap = false;
            // For a natural width of 100, a room of 100 or more shows the title as it is, 80
            // shrinks it because 75 still fits, and 70 cuts it with an ellipsis at full size. A
            // room of exactly 75 still shrinks.
            oneLine.overflow = natural * kMostTitleShrink > available
                                   ? toolkit::TextOverflow::Ellipsis
                                   : toolkit::TextOverflow::Visible;
            auto text = std::make_shared<toolkit::Text>(label, style, oneLine);
            if (natural <= available || natural * kMostTitleShrink > available)
                return text;
            // The return above also covers an empty title of width 0, so this never divides by
            // zero. For 100 in 80 the scale is 0.8.
            const double scale = available / natural;
            QTransform shrink;
            shrink.scale(scale, scale);
            // The row sees a box of the available width and one text line, while the overflow box
            // lets the text be laid out at full size before it is scaled. Scaled text fills the
            // box, so the left anchor works in both reading directions.
            return toolkit::ConstrainedBox::sized(
                available, lineHeight,
                std::make_shared<toolkit::OverflowBox>(
                    std::make_shared<toolkit::Transform>(shrink, std::move(text),
                                                         toolkit::Alignment::centerLeft),
                    toolkit::Alignment::centerLeft));
        });
}

lumiq::GlyphPtr sortArrowGlyph(SortDirection direction)
{
    using lumiq::GlyphPolyline;
    using lumiq::GlyphRole;
    using V = std::vector<lumiq::GlyphVertex>;
    const auto glyphOf = [](double tip, double base) {
        // The wings lie 6 back from the tip toward the base: at 13 for the down arrow with its tip
        // at 19, at 11 for the up arrow with its tip at 5.
        const double wing = tip > base ? tip - 6 : tip + 6;
        return std::make_shared<const lumiq::Glyph>(lumiq::Glyph{
            {std::make_shared<GlyphPolyline>(GlyphRole::Line, V{{12, base}, {12, tip}}),
             std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                             V{{6, wing}, {12, tip, 0.4}, {18, wing}})},
            false});
    };
    // Both glyphs are built on the first call and then shared by every header cell.
    static const lumiq::GlyphPtr kDown = glyphOf(19, 5);
    static const lumiq::GlyphPtr kUp = glyphOf(5, 19);
    return direction == SortDirection::Descending ? kDown : kUp;
}

} // namespace

toolkit::ComponentPtr RecordHeaderCell::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const toolkit::Color color(m_direction ? scheme.onSurface : scheme.onSurfaceVariant);
    // The flexible label takes what the arrow and spacing leave, and that remainder is the width
    // fittedLabel checks the title against.
    std::vector<toolkit::ComponentPtr> line{
        std::make_shared<toolkit::Flexible>(fittedLabel(context, m_label, color))};
    if (m_direction)
        line.push_back(std::make_shared<lumiq::GlyphIcon>(
            sortArrowGlyph(*m_direction),
            lumiq::GlyphIconOptions{.fill = {}, .size = kSortArrowSize, .color = color}));
    toolkit::FlexOptions row;
    row.spacing = kSortArrowSpacing;
    row.mainAxisAlignment =
        m_alignEnd ? toolkit::MainAxisAlignment::End : toolkit::MainAxisAlignment::Start;
    lumiq::PressSurfaceOptions press;
    press.color = toolkit::Color(0x00000000);
    // The cell itself has square corners; the clip around the whole strip rounds the ink at its
    // two ends.
    press.shape = lumiq::superellipseShape(0);
    press.pressLook = lumiq::PressLook::Ink;
    press.onPressed = m_onTap;
    press.tightChild = true;
    // The arrow stands in most of the padding on its side, so a sorted title keeps its room.
    const double arrowSide = m_direction ? kSortedEndPadding : kHeaderCellPadding;
    // The arrow comes last in the row, so it stands on the right when reading left to right and on
    // the left otherwise. The insets are physical sides, so the narrow one has to be swapped by
    // hand.
    const bool rightToLeft =
        toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft;
    toolkit::SemanticsData header;
    header.isColumnHeader = true;
    return std::make_shared<toolkit::Semantics>(
        std::move(header),
        std::make_shared<lumiq::PressSurface>(
            press, std::make_shared<toolkit::Padding>(
                       toolkit::EdgeInsets{rightToLeft ? arrowSide : kHeaderCellPadding, 0,
                                           rightToLeft ? kHeaderCellPadding : arrowSide, 0},
                       toolkit::Flex::row(std::move(line), row))));
}

// Counts full padding on both sides plus the arrow, sorted or not, so a column keeps its width
// when the sort moves. A title measuring 61.3 needs 62 + 16 + 2 + 12 = 92.
double RecordTableHeader::titleExtent(toolkit::BuildContext& context, const QString& title)
{
    // Rounded up: a width a fraction short of the text still ends it in an ellipsis.
    return std::ceil(lumiq::measureTextWidth(context, title, headerStyle(context))) +
           2 * kHeaderCellPadding + kSortArrowSpacing + kSortArrowSize;
}

void RecordTableHeader::fitTitle(toolkit::BuildContext& context, TableColumn& spec)
{
    // Only ever widens: with an extent of 92 a width of 80 becomes 92 and one of 120 stays. A spec
    // without a width is flexible and is left alone.
    if (spec.width)
        spec.width =
            std::max(*spec.width, titleExtent(context, QString::fromStdString(spec.title)));
}

toolkit::ComponentPtr RecordTableHeader::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const double height = heightAt(toolkit::MediaScope::textScaleOf(context));
    const lumiq::SurfaceLevel raised = lumiq::raisedSurfaceLevelOf(context);

    toolkit::TextStyle style = headerStyle(context);
    style.color = toolkit::Color(scheme.onSurfaceVariant);

    std::vector<toolkit::ComponentPtr> cells;
    cells.reserve(m_specs.size());
    for (std::size_t i = 0; i < m_specs.size(); ++i) {
        std::optional<SortDirection> direction;
        // Matched by id and not by position, since the columns are made anew for each width. If
        // the sorted column is not among them, no cell shows an arrow.
        if (m_sortState && m_sortState->columnId == m_specs[i].id)
            direction = m_sortState->direction;
        cells.push_back(std::make_shared<RecordHeaderCell>(QString::fromStdString(m_specs[i].title),
                                                           m_specs[i].alignEnd, direction,
                                                           [onSort = m_callbacks.onSort, i] {
                                                               // The cell holds its own copy of the callback and
                                                               // the index, so a tap does not reach back into this
                                                               // component. Calling an empty std::function would
                                                               // throw, hence the check.
                                                               if (onSort)
                                                                   onSort(i);
                                                           }));
    }
    lumiq::TableColumnResizerCallbacks resizer{
        .onResize =
            [onResize = m_callbacks.onResize](int column, double delta) {
                // The resizer counts columns as int; the cast relies on the index not being
                // negative.
                if (onResize)
                    onResize(std::size_t(column), delta);
            },
        .onResizeEnd = m_callbacks.onResizeEnd,
        .onReset = m_callbacks.onReset};
    const auto shape = lumiq::superellipseShape(recordCornerRadius(height));
    // The 8 pixels on either side are the 16 the layout took off before resolving the widths. Clip
    // and background use the same shape, so ink ends where the strip does. The cells get a padding
    // of 0 from TableCells because each pads itself inside its press surface, which keeps the
    // padding tappable.
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::symmetric(kTableHorizontalInset / 2, 0),
        toolkit::ClipPath::shape(
            shape,
            std::make_shared<toolkit::DecoratedBox>(
                toolkit::ShapeDecoration{
                    toolkit::Color(lumiq::colorIn(raised, scheme)), {}, shape, {}},
                std::make_shared<lumiq::SurfaceScope>(
                    raised, std::make_shared<toolkit::DefaultTextStyle>(
                                toolkit::DefaultTextStyle::Data::withStyle(style),
                                std::make_shared<lumiq::TableColumnResizer>(
                                    m_specs, m_widths, std::move(resizer),
                                    std::make_shared<lumiq::TableCells>(m_specs, m_widths, height,
                                                                        0, std::move(cells))))))));
}

} // namespace widgets
