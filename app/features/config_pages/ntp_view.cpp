/*
 * Collects what a custom profile's NTP override page needs and hands it to the generic
 * OverrideView. The id is required, so the target is always a profile and the problems are always
 * set.
 */
#include "app/features/config_pages/ntp_view.h"

#include "app/features/config_pages/override_view.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/ntp_override_spec.h"
#include "app/providers/custom_profile_issues_state.h"

namespace features::config_pages {

OverridePageParts<models::NtpOverrideKey> ntpPageParts(std::int64_t profileId,
                                                       form::QuickEditorPage quickEditor)
{
    OverridePageParts<models::NtpOverrideKey> parts;
    // A profile target also makes the view use its profile wording, including the default
    // description, since none is set here.
    parts.target = providers::ProfileOverrideTarget{profileId};
    parts.offered = form::NtpOverrideSpec::keys();
    parts.illustration = ui::NullStatusIllustration::Ntp;
    parts.quickEditor = std::move(quickEditor);
    parts.addGlyph = form::addEntryGlyph();
    parts.issues = providers::customProfileIssuesProvider(profileId).select(
        [](const models::CustomProfileIssues& issues) { return issues.ntp; });
    return parts;
}

toolkit::ComponentPtr NtpView::build(toolkit::BuildContext&) const
{
    // The editor is copied and not moved, because build can run again and needs the member intact.
    OverridePageParts<models::NtpOverrideKey> parts = ntpPageParts(m_profileId, m_quickEditor);
    parts.illustrationSeed = m_illustrationSeed;
    return std::make_shared<OverrideView<form::NtpOverrideSpec, providers::NtpSection>>(
        m_container, std::move(parts));
}

} // namespace features::config_pages
