#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>

namespace toolkit {
class TextEditingController;
}

namespace xbpanel {

// What the login sheet shows.
struct XbLoginSheetLook {
    QString brandName = {};
    // The panel has finished booting.
    bool ready = false;
    bool submitting = false;
    bool passwordHidden = true;
    std::optional<QString> message = {};
    // The message belongs to the line box (a connection problem), not to the error box.
    bool lineIssue = false;
    bool checking = false;
    bool lineOk = false;
};

struct XbLoginSheetActions {
    std::function<void()> submit = {};
    std::function<void()> recheck = {};
    std::function<void()> togglePassword = {};
    std::function<void()> openRegistration = {};
    std::function<void()> openPasswordReset = {};
};

// The login sheet's layout: the title with the brand, the error box or the line box, the e-mail
// and password fields, the login button and the links to registration and password reset.
class LoginSheetView final : public toolkit::StatelessComponent {
public:
    LoginSheetView(XbLoginSheetLook look, XbLoginSheetActions actions,
                   toolkit::TextEditingController& email, toolkit::TextEditingController& password)
        : m_look(std::move(look)), m_actions(std::move(actions)), m_email(email),
          m_password(password)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbLoginSheetLook m_look;
    XbLoginSheetActions m_actions;
    toolkit::TextEditingController& m_email;
    toolkit::TextEditingController& m_password;
};

} // namespace xbpanel
