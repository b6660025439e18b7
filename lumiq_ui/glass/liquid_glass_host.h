#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// Backs the glass panes of its subtree with what was painted before them: at compositing time
// the outermost enabled host captures and blurs the backdrop of every pane beneath it. The
// application root installs one under its glass scope, and page routes add their own; a host
// inside another leaves the capture to the outer one. Disabled, it paints its child directly and
// the panes show their bodies alone.
class LiquidGlassHost final : public toolkit::StatelessComponent {
public:
    LiquidGlassHost(bool enabled, toolkit::ComponentPtr child)
        : m_enabled(enabled), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    bool m_enabled;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
