#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <vector>

namespace lumiq {

struct NavigationDockDestination {
    GlyphPtr icon;
    QString label;
};

// The kit's floating bottom navigation for compact layouts: a pill that floats above the bottom
// edge, one slot per destination, the selected one under a lens. Pressing swells the bar and
// sends the lens to the touched item; sliding drags it along, releasing selects the item under
// it. The dock never changes the selection itself: `onSelected` asks the owner to, and a new
// `selectedIndex` moves the lens there.
class NavigationDock final : public toolkit::StatelessComponent {
public:
    NavigationDock(std::vector<NavigationDockDestination> destinations, int selectedIndex,
                   std::function<void(int)> onSelected)
        : m_destinations(std::move(destinations)), m_selectedIndex(selectedIndex),
          m_onSelected(std::move(onSelected))
    {}

    // The full width it is given, as high as the bar plus its spacing above the bottom safe
    // area (at least 21).
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // What the dock takes of the bottom of a page: the bar's height and the room under it.
    [[nodiscard]] static double extentOf(toolkit::BuildContext& context);

private:
    std::vector<NavigationDockDestination> m_destinations;
    int m_selectedIndex;
    std::function<void(int)> m_onSelected;
};

} // namespace lumiq
