#include "app/xboard/shell/sheets/account_code_sheet_view.h"

#include "app/xboard/shell/sheets/xb_email_account_field.h"
#include "app/xboard/shell/sheets/xb_sheet_fields.h"
#include "app/xboard/shell/sheets/xb_sheet_scaffold.h"
#include "app/xboard/shell/sheets/xb_verify_code_field.h"

namespace xbpanel {

toolkit::ComponentPtr AccountCodeSheetView::build(toolkit::BuildContext& context) const
{
    const bool registration = m_form == XbAccountForm::Registration;
    const QString action = registration ? QStringLiteral("注册") : QStringLiteral("重置密码");
    const XbSheetButtonState button{.ready = m_look.ready, .submitting = m_look.submitting};
    std::vector<toolkit::ComponentPtr> children{
        std::make_shared<XbEmailAccountField>(m_fields.email, m_look.suffixes,
                                              m_look.selectedSuffix, m_actions.pickSuffix),
        std::make_shared<XbVerifyCodeField>(m_fields.code, m_look.cooldown, m_actions.sendCode),
        xbSheetPasswordField(m_fields.password,
                             registration ? QStringLiteral("密码") : QStringLiteral("新密码"),
                             m_look.passwordHidden, m_actions.togglePassword,
                             xbSheetEnterAction(button, m_actions.submit)),
        xbSheetMainButton(context, action, button, m_actions.submit),
    };
    std::optional<QString> subtitle;
    if (!registration)
        subtitle = QStringLiteral("通过注册邮箱验证身份并设置新密码");
    return std::make_shared<XbSheetScaffold>(action, std::move(children), std::move(subtitle),
                                             m_look.error);
}

} // namespace xbpanel
