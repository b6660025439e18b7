#include "app/views/general/general_view.h"

#include "app/features/form/config_toggle_item.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/base_scaffold.h"
#include "app/views/config/collection_editors.h"
#include "app/views/config/hosts_item.h"
#include "app/views/config/settings_list_page.h"
#include "app/views/general/startup_rows.h"
#include "app/views/network/network_flag_item.h"

#include "toolkit/widgets/layout_components.h"

namespace views {

toolkit::ComponentPtr GeneralView::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const CollectionEditors editors{&providers::dialogsOf(m_container), m_quickEditor};
    // The on-demand page's own view is not there yet: its frame with its title.
    auto onDemand = std::make_shared<ui::BaseScaffold>(
        QString::fromStdString(words.onDemand()),
        toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt));
    return settingsListPage(
        context, QString::fromStdString(words.general()),
        {ui::buildListSection(startupRows(m_container, std::move(onDemand)),
                              QString::fromStdString(words.startupAndBackground()),
                              QString::fromStdString(words.autoRunDesc())),
         ui::buildListSection(
             {std::make_shared<HostsItem>(m_container, editors.mapEditor()),
              std::make_shared<form::ConfigToggleItem>(
                  m_container, networkFlagParts(&models::NetworkProps::appendSystemDns,
                                                &l10n::AppLocalizations::appendSystemDns))},
             QString::fromStdString(words.core()))});
}

} // namespace views
