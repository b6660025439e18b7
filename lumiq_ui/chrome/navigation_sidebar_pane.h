#pragma once

#include "lumiq_ui/chrome/navigation_sidebar.h"

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

struct SidebarPaneOptions {
    // How far the pane is expanded: 0 collapsed, 1 expanded.
    double t = 0.0;
    QSizeF size = {};
    // Whether the sidebar counts as expanded: the toggle's tooltip and, once fully expanded, the
    // labels' tooltips follow it.
    bool expanded = false;
    std::vector<SidebarDestination> destinations = {};
    int selectedIndex = 0;
    std::function<void(int)> onSelected = {};
    std::function<void()> onToggle = {};
};

// The sidebar's pane at one moment of its expansion, in place or floating over the content:
// the toggle button, then the destinations in a scroll view with the selection pill. Labels
// are laid out at the expanded width whatever the pane's width, clipped and faded as it
// narrows.
class SidebarPane final : public toolkit::StatelessComponent {
public:
    explicit SidebarPane(SidebarPaneOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kCollapsedWidth = 48.0;
    static constexpr double kExpandedWidth = 220.0;

private:
    SidebarPaneOptions m_options;
};

// The toggle's glyph at expansion t: a window whose divider, and the menu lines left of it,
// move right as the pane opens. Mirrored in right-to-left text.
[[nodiscard]] GlyphPtr sidebarToggleGlyph(double t);

} // namespace lumiq
