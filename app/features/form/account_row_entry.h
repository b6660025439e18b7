#pragma once

#include "app/features/form/text_row_entry.h"

#include <string>

namespace features::form {

// The account of the local proxy's own authentication with every ":" and then the spaces at
// its ends removed: the core reads its users as "account:password", so a colon would move the
// rest of the account into the password.
[[nodiscard]] std::string accountInput(const std::string& entered);

// The account row of the general settings, titled in the language of `messages`; an account
// that the transform leaves empty is refused.
[[nodiscard]] TextRowEntry accountRowEntry(const l10n::AppLocalizations& messages);

} // namespace features::form
