#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace xbpanel {

// The wide arrangement's stage for the orb: a card in a soft gradient of the primary colour
// that clips a large glow reaching just above its top.
class HomeHeroCard final : public toolkit::StatelessComponent {
public:
    static constexpr double kRadius = 20;

    explicit HomeHeroCard(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

} // namespace xbpanel
