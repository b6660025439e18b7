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
    const features::settings_rows::CollectionEditors editors{&providers::dialogsOf(m_container),
                                                             m_quickEditor};
    return std::make_shared<features::settings_rows::OverrideSection<
        features::form::GeneralOverrideSpec, providers::GeneralSection>>(
        m_container,
        features::settings_rows::OverrideSectionParts<models::GeneralOverrideKey>{
            .title = QString::fromStdString(words.core()),
            .target = providers::PatchOverrideTarget{},
            .offered = features::form::GeneralOverrideSpec::keys(),
            .leading = {std::make_shared<features::settings_rows::HostsItem>(m_container,
                                                                             editors.mapEditor()),
                        std::make_shared<features::form::ConfigToggleItem>(
                            m_container, features::settings_rows::networkFlagParts(
                                             &models::NetworkProps::appendSystemDns,
                                             &l10n::AppLocalizations::appendSystemDns))},
            .description =
                [](const l10n::AppLocalizations& messages) {
                    return messages.generalOverrideDesc();
                },
            .quickEditor = m_quickEditor});
}

} // namespace views::general
