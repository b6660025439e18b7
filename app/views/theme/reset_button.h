#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace views::theme {

// The small button in a section header of the theme page that puts the section's settings
// back to their defaults.
class ResetButton final : public toolkit::StatelessComponent {
public:
    explicit ResetButton(std::function<void()> onPressed) : m_onPressed(std::move(onPressed)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::function<void()> m_onPressed;
};

} // namespace views::theme
