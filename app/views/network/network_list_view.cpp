#include "app/views/network/network_list_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/list_section.h"
#include "app/views/config/settings_list_page.h"
#include "app/views/network/bypass_domain_item.h"
#include "app/views/network/system_proxy_item.h"
#include "app/views/network/tun_section.h"

namespace views {

toolkit::ComponentPtr NetworkListView::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const CollectionEditors editors{&providers::dialogsOf(m_container), m_quickEditor};
    return settingsListPage(
        context, QString::fromStdString(words.network()),
        {ui::buildListSection({std::make_shared<SystemProxyItem>(m_container),
                               std::make_shared<BypassDomainItem>(m_container, editors)},
                              QString::fromStdString(words.system())),
         std::make_shared<TunSection>(m_container, m_quickEditor)});
}

} // namespace views
