#include "app/features/form/profile_link_check.h"

#include "app/common/input_entries.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/trimmed_text.h"
#include "app/presentation/profile_link.h"

namespace features::form {

std::optional<std::string> validateProfileLink(const std::optional<std::string>& text,
                                               const l10n::AppLocalizations& messages)
{
    const std::string link = models::trimmed(text.value_or(std::string()));
    if (link.empty())
        return messages.emptyTip(messages.link());
    if (presentation::isWebLink(link) || common::isShareLink(link))
        return std::nullopt;
    return messages.invalidLinkTip();
}

} // namespace features::form
