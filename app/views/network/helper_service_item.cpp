#include "app/views/network/helper_service_item.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/helper_service_text.h"
#include "app/ui/list_item.h"

#include "toolkit/widgets/text_components.h"

namespace views::network {

toolkit::ComponentPtr HelperServiceItem::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    return std::make_shared<ui::ListItem>(
        std::make_shared<toolkit::Text>(QString::fromStdString(words.helperService())),
        ui::ListItemOptions{.subtitle = std::make_shared<toolkit::Text>(QString::fromStdString(
                                presentation::helperServiceText(m_state, words)))});
}

} // namespace views::network
