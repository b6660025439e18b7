#include "app/views/network/tun_section.h"

#include "app/features/form/tun_override_spec.h"
#include "app/features/settings_rows/override_section.h"
#include "app/views/network/bypass_private_route_item.h"

namespace views::network {

toolkit::ComponentPtr TunSection::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    return std::make_shared<features::settings_rows::OverrideSection<
        features::form::TunOverrideSpec, providers::TunSection>>(
        m_container,
        features::settings_rows::OverrideSectionParts<models::TunOverrideKey>{
            .title = QString::fromStdString(words.tun()),
            .target = providers::PatchOverrideTarget{},
            .offered = features::form::TunOverrideSpec::keys(),
            .leading = {std::make_shared<BypassPrivateRouteItem>(m_container)},
            .description =
                [](const l10n::AppLocalizations& messages) { return messages.tunOverrideDesc(); },
            .quickEditor = m_quickEditor});
}

} // namespace views::network
