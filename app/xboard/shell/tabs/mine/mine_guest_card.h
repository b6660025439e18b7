#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace xbpanel {

// Stands for the account while nobody is signed in: "未登录", why to sign in, and the full-width
// "登录 / 注册" that opens the login sheet.
class XbMineGuestCard final : public toolkit::StatelessComponent {
public:
    explicit XbMineGuestCard(std::function<void()> onLogin) : m_onLogin(std::move(onLogin)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::function<void()> m_onLogin;
};

} // namespace xbpanel
