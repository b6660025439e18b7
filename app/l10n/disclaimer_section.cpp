#include "app/l10n/disclaimer_section.h"

#include "app/l10n/app_localizations.h"

namespace l10n {

std::vector<DisclaimerSection> disclaimerSections(const AppLocalizations& messages)
{
    // The no-service statement closes the first section as its own paragraph, so that the
    // restate step can quote it word for word.
    return {
        {messages.disclaimerSoftwareTitle(),
         messages.disclaimerSoftwareContent() + "\n\n" + messages.disclaimerNoServiceStatement()},
        {messages.disclaimerUsageTitle(), messages.disclaimerUsageContent()},
        {messages.disclaimerResponsibilityTitle(), messages.disclaimerResponsibilityContent()},
        {messages.disclaimerThirdPartyTitle(), messages.disclaimerThirdPartyContent()},
        {messages.disclaimerWarrantyTitle(), messages.disclaimerWarrantyContent()},
        {messages.disclaimerLiabilityTitle(), messages.disclaimerLiabilityContent()},
        {messages.disclaimerPrivacyTitle(), messages.disclaimerPrivacyContent()},
        {messages.disclaimerLicenseTitle(), messages.disclaimerLicenseContent()},
        {messages.disclaimerChangesTitle(), messages.disclaimerChangesContent()},
        {messages.disclaimerAcceptTitle(), messages.disclaimerAcceptContent()},
    };
}

} // namespace l10n
