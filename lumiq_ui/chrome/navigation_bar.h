#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <vector>

namespace lumiq {

struct NavigationDestination {
    toolkit::ComponentPtr icon;
    QString label;
};

// The kit's flat bottom navigation bar: an 80-high band of equally wide destinations, an icon
// over a short label each, the selected one marked by a capsule that grows sideways out of the
// centre of its icon. It stays clear of the window's chrome on every side.
class NavigationBar final : public toolkit::StatelessComponent {
public:
    NavigationBar(std::vector<NavigationDestination> destinations, int selectedIndex,
                  std::function<void(int)> onSelected)
        : m_destinations(std::move(destinations)), m_selectedIndex(selectedIndex),
          m_onSelected(std::move(onSelected))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kHeight = 80.0;

private:
    std::vector<NavigationDestination> m_destinations;
    int m_selectedIndex;
    std::function<void(int)> m_onSelected;
};

} // namespace lumiq
