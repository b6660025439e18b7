/*
 * Fills one bundle of parts and hands it to a shared override view specialised for DNS. The
 * optional profile id decides the target: a profile's own override, or the patch when there is no
 * id.
 */
#include "app/views/config/dns_view.h"

#include "app/features/form/collection_glyphs.h"
#include "app/features/form/dns_override_spec.h"
#include "app/views/config/override_view.h"

namespace views {

toolkit::ComponentPtr DnsView::build(toolkit::BuildContext&) const
{
    OverridePageParts<models::DnsOverrideKey> parts;
    parts.illustration = ui::NullStatusIllustration::Dns;
    parts.quickEditor = m_quickEditor;
    parts.addGlyph = form::addEntryGlyph();
    parts.illustrationSeed = m_illustrationSeed;
    if (m_profileId) {
        parts.target = providers::ProfileOverrideTarget{*m_profileId};
        parts.offered = form::DnsOverrideSpec::keys();
    } else {
        // The keys on offer must match the target, so both are set in the same branch.
        parts.target = providers::PatchOverrideTarget{};
        parts.offered = form::DnsOverrideSpec::overlayKeys();
        parts.description = [](const l10n::AppLocalizations& words) {
            return words.dnsOverrideDesc();
        };
    }
    return std::make_shared<OverrideView<form::DnsOverrideSpec, providers::DnsSection>>(
        m_container, std::move(parts));
}

} // namespace views
