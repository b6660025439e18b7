/*
 * Collects what the DNS override page needs and hands it to the generic OverrideView. Whether a
 * profile id is given decides between a custom profile's page and the overlay's; DnsView then adds
 * only the artwork seed.
 */
#include "app/features/config_pages/dns_view.h"

#include "app/features/config_pages/override_view.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/dns_override_spec.h"
#include "app/providers/custom_profile_issues_state.h"

namespace features::config_pages {

OverridePageParts<models::DnsOverrideKey> dnsPageParts(std::optional<std::int64_t> profileId,
                                                       form::QuickEditorPage quickEditor)
{
    OverridePageParts<models::DnsOverrideKey> parts;
    parts.illustration = ui::NullStatusIllustration::Dns;
    parts.quickEditor = std::move(quickEditor);
    parts.addGlyph = form::addEntryGlyph();
    // The test is whether an id is present, so a profile with id 0 would still count as one.
    if (profileId) {
        parts.target = providers::ProfileOverrideTarget{*profileId};
        parts.offered = form::DnsOverrideSpec::keys();
        // Narrows the profile's problems to those of DNS. The overlay leaves issues unset, so its
        // page has no banner.
        parts.issues =
            providers::customProfileIssuesProvider(*profileId)
                .select([](const models::CustomProfileIssues& issues) { return issues.dns; });
    } else {
        parts.target = providers::PatchOverrideTarget{};
        parts.offered = form::DnsOverrideSpec::overlayKeys();
        parts.description = [](const l10n::AppLocalizations& words) {
            return words.dnsOverrideDesc();
        };
    }
    return parts;
}

toolkit::ComponentPtr DnsView::build(toolkit::BuildContext&) const
{
    // The editor is copied, as build is const and may run again.
    OverridePageParts<models::DnsOverrideKey> parts = dnsPageParts(m_profileId, m_quickEditor);
    parts.illustrationSeed = m_illustrationSeed;
    return std::make_shared<OverrideView<form::DnsOverrideSpec, providers::DnsSection>>(
        m_container, std::move(parts));
}

} // namespace features::config_pages
