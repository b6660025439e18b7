#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateful_component.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

namespace lumiq {

struct SidebarDestination {
    GlyphPtr glyph;
    QString label;
};

// The kit's vertical navigation for wide windows: a toggle button over one button per
// destination, the selected one marked by a pill at the start edge that slides to it with a
// stretch. Collapsed it is a 48 wide strip of glyphs, expanded a 220 wide pane with labels; it
// moves between the two in 250 ms. With `onToggle` the owner keeps the expanded flag and the
// toggle button asks it to change; without, the sidebar stays as `expanded` says and its toggle
// opens an expanded copy over the content, which a tap outside it, Escape, a pick or the toggle
// closes again. `size` gives the least collapsed width; an empty size is the standard 48.
class NavigationSidebar final : public toolkit::StatefulComponent {
public:
    NavigationSidebar(std::vector<SidebarDestination> destinations, int selectedIndex,
                      bool expanded, std::function<void(int)> onSelected,
                      std::function<void()> onToggle = {}, QSizeF size = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_destinations(std::move(destinations)),
          m_selectedIndex(selectedIndex), m_expanded(expanded), m_onSelected(std::move(onSelected)),
          m_onToggle(std::move(onToggle)), m_size(size)
    {}

    [[nodiscard]] const std::vector<SidebarDestination>& destinations() const
    {
        return m_destinations;
    }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] bool expanded() const { return m_expanded; }
    [[nodiscard]] const std::function<void(int)>& onSelected() const { return m_onSelected; }
    [[nodiscard]] const std::function<void()>& onToggle() const { return m_onToggle; }
    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::vector<SidebarDestination> m_destinations;
    int m_selectedIndex;
    bool m_expanded;
    std::function<void(int)> m_onSelected;
    std::function<void()> m_onToggle;
    QSizeF m_size;
};

} // namespace lumiq
