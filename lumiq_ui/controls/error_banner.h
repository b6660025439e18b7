#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <chrono>
#include <optional>

namespace lumiq {

// A form's validation or load error above its content: a rounded box in the scheme's error
// container colours with the error glyph and the message. Setting a message grows it open
// from nothing over 300 ms, and clearing it shrinks it closed; without a message it takes the
// full width at no height.
class ErrorBanner final : public toolkit::StatelessComponent {
public:
    explicit ErrorBanner(std::optional<QString> message, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_message(std::move(message))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr std::chrono::milliseconds kResizeDuration{300};

private:
    std::optional<QString> m_message;
};

} // namespace lumiq
