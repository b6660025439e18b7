#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace toolkit {
class TextEditingController;
}

namespace xbpanel {

inline constexpr int kXbVerifyCodeLength = 6;

// The e-mail code field: at most 6 characters on a number keyboard, and beside it the button
// that asks for a code, which counts the cooldown down ("42s") and is disabled meanwhile.
class XbVerifyCodeField final : public toolkit::StatelessComponent {
public:
    XbVerifyCodeField(toolkit::TextEditingController& controller, int cooldown,
                      std::function<void()> onSend)
        : m_controller(controller), m_cooldown(cooldown), m_onSend(std::move(onSend))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::TextEditingController& m_controller;
    int m_cooldown;
    std::function<void()> m_onSend;
};

} // namespace xbpanel
