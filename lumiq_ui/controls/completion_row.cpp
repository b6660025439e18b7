#include "lumiq_ui/controls/completion_row.h"

#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace lumiq {
namespace {

constexpr int kCompletionLines = 2;

toolkit::ComponentPtr completionText(const QString& text, toolkit::TextStyle style,
                                     toolkit::Color color, toolkit::TextAlign align)
{
    style.color = color;
    toolkit::TextOptions options;
    options.align = align;
    options.maxLines = kCompletionLines;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return std::make_shared<toolkit::Text>(text, std::move(style), options);
}

} // namespace

toolkit::ComponentPtr CompletionRow::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const bool selected = m_options.selected;
    const double labelWidth = std::min(m_options.labelWidth, m_options.availableWidth);
    std::vector<toolkit::ComponentPtr> row{toolkit::ConstrainedBox::sized(
        labelWidth, std::nullopt,
        completionText(m_options.label, m_options.labelStyle,
                       toolkit::Color(selected ? scheme.onPrimaryContainer : scheme.onSurface),
                       toolkit::TextAlign::Start))};
    if (!m_options.detail.isEmpty() &&
        m_options.availableWidth - m_options.labelWidth > kDetailGap) {
        row.push_back(toolkit::ConstrainedBox::sized(kDetailGap, std::nullopt));
        row.push_back(toolkit::Flexible::expanded(completionText(
            m_options.detail, m_options.detailStyle,
            toolkit::Color(selected ? scheme.onPrimaryContainer : scheme.onSurfaceVariant),
            toolkit::TextAlign::End)));
    }
    toolkit::ComponentPtr content = std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{10, 0, 10, 0}, toolkit::Flex::row(std::move(row)));
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{0, 2, 0, 2},
        std::make_shared<PressRegion>(
            PressRegionOptions{.onTap = m_options.onPick,
                               .shape = superellipseShape(8),
                               .color = selected ? std::optional<toolkit::Color>(
                                                       toolkit::Color(scheme.primaryContainer))
                                                 : std::nullopt,
                               .overlayColor = StateOverlay{.hovered = true, .pressed = true},
                               .focusable = false},
            std::move(content)));
}

} // namespace lumiq
