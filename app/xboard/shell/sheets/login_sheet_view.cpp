#include "app/xboard/shell/sheets/login_sheet_view.h"

#include "app/xboard/shell/sheets/xb_line_check_box.h"
#include "app/xboard/shell/sheets/xb_sheet_fields.h"
#include "app/xboard/shell/sheets/xb_sheet_scaffold.h"

#include "lumiq_ui/controls/common_button.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::ComponentPtr LoginSheetView::build(toolkit::BuildContext& context) const
{
    const XbLoginSheetLook& look = m_look;
    std::vector<toolkit::ComponentPtr> children;
    if (look.lineIssue && look.message) {
        const bool canRecheck = look.ready && !look.checking && !look.submitting;
        children.push_back(std::make_shared<XbLineCheckBox>(
            *look.message, look.checking, look.lineOk,
            canRecheck ? m_actions.recheck : std::function<void()>{}));
    }
    const XbSheetButtonState button{
        .ready = look.ready, .submitting = look.submitting, .held = look.checking};
    children.push_back(xbSheetTextField(m_email, QStringLiteral("邮箱账号"),
                                        Qt::ImhEmailCharactersOnly,
                                        xbSheetEnterAction(button, m_actions.submit)));
    children.push_back(xbSheetPasswordField(m_password, QStringLiteral("密码"), look.passwordHidden,
                                            m_actions.togglePassword,
                                            xbSheetEnterAction(button, m_actions.submit)));
    children.push_back(
        xbSheetMainButton(context, QStringLiteral("登录"), button, m_actions.submit));
    toolkit::FlexOptions row;
    row.mainAxisAlignment = toolkit::MainAxisAlignment::SpaceBetween;
    const toolkit::ComponentPtr footer =
        toolkit::Flex::row({std::make_shared<lumiq::TextButton>(
                                lumiq::LabelButtonOptions{.onPressed = m_actions.openRegistration},
                                std::make_shared<toolkit::Text>(QStringLiteral("注册账号"))),
                            std::make_shared<lumiq::TextButton>(
                                lumiq::LabelButtonOptions{.onPressed = m_actions.openPasswordReset},
                                std::make_shared<toolkit::Text>(QStringLiteral("忘记密码？")))},
                           row);
    return std::make_shared<XbSheetScaffold>(QStringLiteral("登录 ") + look.brandName,
                                             std::move(children),
                                             QStringLiteral("登录后同步你的专属节点"),
                                             look.lineIssue ? std::nullopt : look.message, footer);
}

} // namespace xbpanel
