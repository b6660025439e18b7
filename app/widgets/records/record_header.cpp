/*
 * Lays out a record's header line and its timestamp. The header sets a default text style around
 * its children, and the timestamp relies on it by giving no style of its own.
 */
#include "app/widgets/records/record_header.h"

#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

namespace widgets {

toolkit::ComponentPtr RecordHeader::build(toolkit::BuildContext& context) const
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context);
    style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);

    toolkit::WrapOptions chips;
    chips.spacing = 8;
    chips.runSpacing = 4;
    chips.crossAxisAlignment = toolkit::WrapCrossAlignment::Center;
    toolkit::ComponentPtr content = std::make_shared<toolkit::Wrap>(chips, m_chips);
    // The chips' own wrap becomes the first of two children in an outer wrap, so the chips break
    // among themselves while the trailing part stays one unit. When both do not fit side by side,
    // the trailing part moves to a line below.
    if (m_trailing) {
        toolkit::WrapOptions spread;
        spread.alignment = toolkit::WrapAlignment::SpaceBetween;
        spread.spacing = 12;
        spread.runSpacing = 4;
        spread.crossAxisAlignment = toolkit::WrapCrossAlignment::Center;
        content = std::make_shared<toolkit::Wrap>(
            spread, std::vector<toolkit::ComponentPtr>{std::move(content), m_trailing});
    }
    return std::make_shared<toolkit::DefaultTextStyle>(
        toolkit::DefaultTextStyle::Data::withStyle(style),
        toolkit::ConstrainedBox::sized(toolkit::kInfinity, std::nullopt, std::move(content)));
}

toolkit::ComponentPtr RecordTimestamp::build(toolkit::BuildContext&) const
{
    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.softWrap = false;
    return std::make_shared<toolkit::Text>(m_text, toolkit::TextStyle{}, oneLine);
}

} // namespace widgets
