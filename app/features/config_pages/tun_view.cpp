/*
 * Builds the TUN override page: the profile id and the spec's keys go into a parts object that an
 * OverrideView for the TUN spec and section takes over.
 */
#include "app/features/config_pages/tun_view.h"

#include "app/features/config_pages/override_view.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/tun_override_spec.h"

namespace features::config_pages {

toolkit::ComponentPtr TunView::build(toolkit::BuildContext&) const
{
    OverridePageParts<models::TunOverrideKey> parts;
    parts.target = providers::ProfileOverrideTarget{m_profileId};
    parts.offered = form::TunOverrideSpec::keys();
    parts.illustration = ui::NullStatusIllustration::Tun;
    // Captures nothing, so it stays valid after build returns; the text comes from the
    // localizations passed in at the call.
    parts.description = [](const l10n::AppLocalizations& words) {
        return words.profileTunSettingsDesc();
    };
    parts.quickEditor = m_quickEditor;
    parts.addGlyph = form::addEntryGlyph();
    return std::make_shared<OverrideView<form::TunOverrideSpec, providers::TunSection>>(
        m_container, std::move(parts));
}

} // namespace features::config_pages
