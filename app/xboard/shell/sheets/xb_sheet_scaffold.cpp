/*
 * Builds a sheet's column from top to bottom, where the optional pieces bring their own gaps, so
 * an absent subtitle, error or footer leaves no stray space. The finished column goes into a
 * scroll view whose bottom padding grows with the keyboard. The error box is a free function that
 * the scaffold calls for its own error and that can also be used without it.
 */
#include "app/xboard/shell/sheets/xb_sheet_scaffold.h"

#include "app/xboard/shell/sheets/xb_sheet_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

constexpr toolkit::EdgeInsets kSheetScaffoldPadding{20, 4, 20, 24};
constexpr double kSheetScaffoldGap = 12;

} // namespace

toolkit::ComponentPtr xbSheetErrorBox(toolkit::BuildContext& context, const QString& error)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const toolkit::Color onContainer(scheme.onErrorContainer);
    toolkit::FlexOptions row;
    // The text takes the width the icon leaves and may wrap there; start alignment then keeps the
    // icon beside the first line.
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = 8;
    return xbSurface(
        {.fill = toolkit::Color(scheme.errorContainer), .radius = 12},
        toolkit::EdgeInsets::symmetric(12, 10),
        toolkit::Flex::row(
            {std::make_shared<lumiq::GlyphIcon>(
                 xbErrorOutlineGlyph(), lumiq::GlyphIconOptions{.size = 18, .color = onContainer}),
             toolkit::Flexible::expanded(
                 std::make_shared<toolkit::Text>(error, xbTextStyle(13, 400, onContainer, 1.4)))},
            row));
}

toolkit::ComponentPtr XbSheetScaffold::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // A local copy, so raising the weight leaves the type ramp's own style as it is.
    toolkit::TextStyle titleStyle = XbTypeRamp::of(context).titleLarge;
    titleStyle.fontWeight = 800;
    toolkit::TextOptions start;
    start.align = toolkit::TextAlign::Start;
    std::vector<toolkit::ComponentPtr> column{
        std::make_shared<toolkit::Text>(m_title, titleStyle, start)};
    if (m_subtitle) {
        column.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 6));
        column.push_back(std::make_shared<toolkit::Text>(
            *m_subtitle, xbTextStyle(13.5, 400, toolkit::Color(scheme.onSurfaceVariant))));
    }
    // Added with or without a subtitle, below whichever text came last.
    column.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 18));
    if (m_error) {
        column.push_back(xbSheetErrorBox(context, *m_error));
        column.push_back(toolkit::ConstrainedBox::sized(std::nullopt, kSheetScaffoldGap));
    }
    // Gaps go only between children: three children get two gaps of 12. None follows the last,
    // because the footer brings its own.
    for (std::size_t index = 0; index < m_children.size(); ++index) {
        if (index > 0)
            column.push_back(toolkit::ConstrainedBox::sized(std::nullopt, kSheetScaffoldGap));
        column.push_back(m_children[index]);
    }
    if (m_footer) {
        column.push_back(toolkit::ConstrainedBox::sized(std::nullopt, kSheetScaffoldGap));
        column.push_back(m_footer);
    }
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    toolkit::EdgeInsets padding = kSheetScaffoldPadding;
    // The inset is added to the fixed 24: a keyboard 300 high gives 324, so the last field can be
    // scrolled clear of it.
    padding.bottom += toolkit::MediaScope::viewInsetsOf(context).bottom;
    return std::make_shared<toolkit::SingleChildScrollView>(
        toolkit::ScrollableOptions{}, toolkit::Flex::column(std::move(column), options), padding);
}

} // namespace xbpanel
