/*
 * Shows the overlay's global user agent as a row and opens a page built beforehand. The row only
 * reads: its change handler is empty, and a new choice arrives through the selector.
 */
#include "app/features/settings_rows/ua_item.h"

#include "app/providers/settings_holders.h"
#include "app/ui/list_item.h"

#include "toolkit/widgets/text_components.h"

namespace features::settings_rows {

UaItem::UaItem(reactive::Container& container, toolkit::ComponentPtr userAgentsPage)
    : ConfigItem(container,
                 {.selector = providers::patchQueltConfigProvider.select(
                      [](const models::PatchQueltConfig& config) { return config.globalUa; }),
                  .title = [](const l10n::AppLocalizations& words) { return words.userAgent(); },
                  .onChanged = {}}),
      m_userAgentsPage(std::move(userAgentsPage))
{}

toolkit::ComponentPtr UaItem::buildRow(toolkit::BuildContext&, const l10n::AppLocalizations& words,
                                       const std::optional<std::string>& value) const
{
    // The default text replaces only an absent value; a user agent that is set but empty is shown
    // as an empty subtitle.
    return ui::ListItem::open(std::make_shared<toolkit::Text>(titleText(words)), m_userAgentsPage,
                              {.subtitle = std::make_shared<toolkit::Text>(
                                   QString::fromStdString(value.value_or(words.defaultText())))});
}

} // namespace features::settings_rows
