#pragma once

#include "app/xboard/shell/sheets/account_code_sheet.h"

namespace xbpanel {

// The panel's password reset: the registered address, its code and the new password.
class ForgotPwdSheet final : public AccountCodeSheet {
public:
    explicit ForgotPwdSheet(reactive::Container& container)
        : AccountCodeSheet(container, XbAccountForm::PasswordReset)
    {}
};

} // namespace xbpanel
