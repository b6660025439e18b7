#pragma once

#include "app/xboard/view_models/account_form_checks.h"

#include "toolkit/widgets/stateful_component.h"

#include <chrono>

namespace reactive {
class Container;
}

namespace xbpanel {

// A sheet that proves the ownership of an e-mail address with a code the panel mails to it: the
// registration and the password reset. Asking for a code starts a 60 s countdown first, so that
// a second tap during a slow request sends nothing; a failure frees the button again unless the
// panel may have sent a code or asked to wait. A registration the panel accepted signs in at
// once within one login attempt; a reset leaves the sign-in state alone and closes with a
// notice.
class AccountCodeSheet : public toolkit::StatefulComponent {
public:
    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] XbAccountForm form() const { return m_form; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

protected:
    AccountCodeSheet(reactive::Container& container, XbAccountForm form)
        : m_container(container), m_form(form)
    {}

private:
    reactive::Container& m_container;
    XbAccountForm m_form;
};

// How long the notice of a successful reset stays.
inline constexpr std::chrono::milliseconds kXbPasswordResetNoticeTime{4000};

} // namespace xbpanel
