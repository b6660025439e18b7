/*
 * Maps a helper service state to one localized sentence.
 */
#include "app/presentation/helper_service_text.h"

#include "app/l10n/app_localizations.h"

namespace presentation {

std::string helperServiceText(core::HelperServiceState state, const l10n::AppLocalizations& words)
{
    // There is no default label, so compilers that check enum switches can report a newly added
    // state; Unusable and out-of-range values fall through to the final return.
    switch (state) {
    case core::HelperServiceState::Running:
        return words.helperServiceRunning();
    case core::HelperServiceState::NotReady:
        return words.helperServiceNotReady();
    case core::HelperServiceState::NotInstalled:
        return words.helperServiceNotInstalled();
    case core::HelperServiceState::Unusable:
        break;
    }
    return words.helperCorruptTip();
}

} // namespace presentation
