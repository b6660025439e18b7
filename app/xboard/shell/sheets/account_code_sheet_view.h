#pragma once

#include "app/xboard/view_models/account_form_checks.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {
class TextEditingController;
}

namespace xbpanel {

// What the registration and the password-reset sheets show.
struct XbAccountCodeSheetLook {
    bool ready = false;
    bool submitting = false;
    bool passwordHidden = true;
    std::optional<QString> error = {};
    // Seconds until another code may be asked for.
    int cooldown = 0;
    // The panel's allowed domains as loaded, and the one the user picked.
    std::vector<std::string> suffixes = {};
    std::optional<std::string> selectedSuffix = {};
};

struct XbAccountCodeSheetActions {
    std::function<void()> submit = {};
    std::function<void()> sendCode = {};
    std::function<void()> togglePassword = {};
    std::function<void(std::string)> pickSuffix = {};
};

struct XbAccountCodeFields {
    toolkit::TextEditingController& email;
    toolkit::TextEditingController& code;
    toolkit::TextEditingController& password;
};

// The layout both sheets share: "注册" or "重置密码" with its subtitle, the error box, the e-mail
// field with its domains, the code field, the (new) password and the main button.
class AccountCodeSheetView final : public toolkit::StatelessComponent {
public:
    AccountCodeSheetView(XbAccountForm form, XbAccountCodeSheetLook look,
                         XbAccountCodeSheetActions actions, XbAccountCodeFields fields)
        : m_form(form), m_look(std::move(look)), m_actions(std::move(actions)), m_fields(fields)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbAccountForm m_form;
    XbAccountCodeSheetLook m_look;
    XbAccountCodeSheetActions m_actions;
    XbAccountCodeFields m_fields;
};

} // namespace xbpanel
