#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// Starts its child just below the page's floating bar, for content that does not scroll under
// it: the child is padded by the toolbar extent and told that no bar lies over it.
class AppBarClearance final : public toolkit::StatelessComponent {
public:
    explicit AppBarClearance(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
