#include "app/features/form/account_row_entry.h"

#include "app/l10n/app_localizations.h"
#include "app/models/common/trimmed_text.h"

#include <algorithm>

namespace features::form {

std::string accountInput(const std::string& entered)
{
    // Colons first: an account of colons and spaces is then empty, not a space.
    std::string account = entered;
    std::erase(account, ':');
    return models::trimmed(account);
}

TextRowEntry accountRowEntry(const l10n::AppLocalizations& messages)
{
    return {messages.account(), {}, [](const std::string& entered) -> std::optional<std::string> {
                return accountInput(entered);
            }};
}

} // namespace features::form
