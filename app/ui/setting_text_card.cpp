/*
 * Builds a tappable card around one padded text, with the selection flag deciding both the card's
 * fill and the text's colour.
 */
#include "app/ui/setting_text_card.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace ui {

toolkit::ComponentPtr SettingTextCard::build(toolkit::BuildContext& context) const
{
    // The style's own colour is overwritten in either case; an empty one is what leaves the choice
    // to the card.
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    // Unselected, the text takes the card's own colour, which follows its look.
    style.color = m_selected
                      ? std::optional(toolkit::Color(lumiq::colorSchemeOf(context).onPrimary))
                      : std::nullopt;
    return std::make_shared<lumiq::Card>(
        lumiq::CardOptions{.selected = m_selected, .fillSelected = true, .onTap = m_onPressed},
        std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(12),
                                           std::make_shared<toolkit::Text>(m_text, style)));
}

} // namespace ui
