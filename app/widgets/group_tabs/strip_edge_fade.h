#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

namespace widgets {

// Fades the last 24 of a sideways strip into the ground colour, fully while more items lie
// beyond the end and not at all once the strip is scrolled to its end. The strength (0 to 1)
// comes from the strip's scroll notifications and repaints alone, without a build.
class StripEdgeFade final : public toolkit::StatelessComponent {
public:
    static constexpr double kExtent = 24;

    StripEdgeFade(toolkit::ValueNotifier<double>& strength, toolkit::Color ground,
                  toolkit::ComponentPtr child)
        : m_strength(strength), m_ground(ground), m_child(std::move(child))
    {}

    [[nodiscard]] double strength() const { return m_strength.value(); }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ValueNotifier<double>& m_strength;
    toolkit::Color m_ground;
    toolkit::ComponentPtr m_child;
};

} // namespace widgets
