#pragma once

#include "app/xboard/shell/sheets/account_code_sheet.h"

namespace xbpanel {

// The panel's registration: an allowed e-mail address, its code and a password; no invitation
// code.
class RegisterSheet final : public AccountCodeSheet {
public:
    explicit RegisterSheet(reactive::Container& container)
        : AccountCodeSheet(container, XbAccountForm::Registration)
    {}
};

} // namespace xbpanel
