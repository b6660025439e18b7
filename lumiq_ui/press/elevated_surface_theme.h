#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// Gives its subtree the theme of elevated layers (sheets, popups) and marks it as elevated.
class ElevatedSurfaceTheme final : public toolkit::StatelessComponent {
public:
    explicit ElevatedSurfaceTheme(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // Whether an elevated layer lies above the context. The mark never changes, so asking does
    // not make the context a dependant.
    [[nodiscard]] static bool isElevated(toolkit::BuildContext& context);

private:
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
