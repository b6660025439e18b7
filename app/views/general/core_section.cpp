#include "app/views/general/core_section.h"

#include "app/features/form/config_toggle_item.h"
#include "app/features/form/override_specs.h"
#include "app/features/settings_rows/hosts_item.h"
#include "app/features/settings_rows/network_flag_item.h"
#include "app/features/settings_rows/override_section.h"
#include "app/providers/dialogs_provider.h"

namespace views::general {

toolkit::ComponentPtr CoreSection::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const CollectionEditors editors{&providers::dialogsOf(m_container), m_quickEditor};
    return std::make_shared<OverrideSection<form::GeneralOverrideSpec, providers::GeneralSection>>(
        m_container,
        OverrideSectionParts<models::GeneralOverrideKey>{
            .title = QString::fromStdString(words.core()),
            .target = providers::PatchOverrideTarget{},
            .offered = form::GeneralOverrideSpec::keys(),
            .leading = {std::make_shared<HostsItem>(m_container, editors.mapEditor()),
                        std::make_shared<form::ConfigToggleItem>(
                            m_container,
                            networkFlagParts(&models::NetworkProps::appendSystemDns,
                                             &l10n::AppLocalizations::appendSystemDns))},
            .description =
                [](const l10n::AppLocalizations& messages) {
                    return messages.generalOverrideDesc();
                },
            .quickEditor = m_quickEditor});
}

} // namespace views::general
