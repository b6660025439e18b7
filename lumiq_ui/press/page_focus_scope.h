#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// A page's own focus scope. At either end of the page's order, Tab moves on in the enclosing
// scope instead of wrapping, so the keyboard can leave the page (for the navigation, say).
class PageFocusScope final : public toolkit::StatelessComponent {
public:
    explicit PageFocusScope(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
