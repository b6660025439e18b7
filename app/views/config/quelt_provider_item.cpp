/*
 * Builds a list row from a provider it holds by value, with no state of its own: the name and a
 * chip for the rule behavior in the title, the origin below, and the update time at the end. The
 * container and the file path are not used here but passed on to the update time component.
 */
#include "app/views/config/quelt_provider_item.h"

#include "app/l10n/app_localizations.h"
#include "app/ui/list_item.h"
#include "app/views/config/rule_set_update_time.h"

#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/chip.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

#include <string>

namespace views::config {

toolkit::ComponentPtr QueltProviderItem::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // A provider stored before the core read its rule set holds classical rules until then.
    const std::string behavior(
        records::toWire(m_provider.behavior.value_or(models::RuleProviderBehavior::Classical)));

    // Only the name may shrink: it is flexible and ends in an ellipsis, so a long one gives up
    // width and the chip beside it stays whole.
    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::FlexOptions line;
    line.spacing = kChipGap;
    // The chip is filled with the raised level of the surface the row lies on, so it stands out
    // from whatever background the context provides.
    toolkit::ComponentPtr title = toolkit::Flex::row(
        {std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
             QString::fromStdString(m_provider.label), toolkit::TextStyle{}, oneLine)),
         std::make_shared<lumiq::TonalChip>(lumiq::TonalChipOptions{
             .label = QString::fromStdString(behavior),
             .color = toolkit::Color(lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme)),
             .foregroundColor = toolkit::Color(scheme.onSurfaceVariant)})},
        line);

    toolkit::TextStyle footnote = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
    footnote.color = toolkit::Color(scheme.onSurfaceVariant);
    ui::ListItemOptions item;
    // Takes its color from onSurfaceVariant, as the chip's text does, to stay quieter than the
    // name.
    item.subtitle = std::make_shared<toolkit::Text>(
        QString::fromStdString(m_provider.isRemote() ? words.remote() : words.local()), footnote);
    item.trailing = std::make_shared<RuleSetUpdateTime>(m_container, m_provider, m_path);
    item.onTap = m_onTap;
    return std::make_shared<ui::ListItem>(std::move(title), std::move(item));
}

} // namespace views::config
