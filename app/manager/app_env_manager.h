#pragma once

#include "toolkit/foundation/text_direction.h"
#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace manager {

// Marks a build in safe mode with a "SAFE MODE" ribbon across the window's top end corner (the
// right one, the left one when reading right to left); otherwise passes its child through
// unchanged. The ribbon never takes a press.
class AppEnvManager final : public toolkit::StatelessComponent {
public:
    AppEnvManager(reactive::Container& container, toolkit::ComponentPtr child)
        : m_container(container), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // The ribbon's band: its centre this far in from both edges of the corner, its length and
    // height, in logical pixels.
    static constexpr double kCornerInset = 28;
    static constexpr double kLength = 120;
    static constexpr double kHeight = 16;

private:
    reactive::Container& m_container;
    toolkit::ComponentPtr m_child;
};

// The child with the corner ribbon over the top corner where lines of `direction` end.
[[nodiscard]] toolkit::ComponentPtr safeModeRibbon(toolkit::ComponentPtr child,
                                                   toolkit::TextDirection direction);

} // namespace manager
