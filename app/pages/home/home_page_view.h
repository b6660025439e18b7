#pragma once

#include "app/providers/navigation_state.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <optional>
#include <vector>

namespace reactive {
class Container;
}

namespace home {

// The home's sections side by side in a page view the user cannot drag: it moves only when the
// current section changes. On the mobile layout a change is always a one-page transition (a
// fade or a slide, as the user chose), however far apart the two sections are: a far target is
// first swapped in next to the shown page. Wider layouts jump.
class HomePageView final : public toolkit::StatefulComponent {
public:
    // The page of the item at a position of `items`.
    using PageBuilder = std::function<toolkit::ComponentPtr(int position)>;

    HomePageView(reactive::Container& container, PageBuilder pageBuilder,
                 std::vector<providers::NavigationItem> items)
        : m_container(container), m_pageBuilder(std::move(pageBuilder)), m_items(std::move(items))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const PageBuilder& pageBuilder() const { return m_pageBuilder; }
    [[nodiscard]] const std::vector<providers::NavigationItem>& items() const { return m_items; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    PageBuilder m_pageBuilder;
    std::vector<providers::NavigationItem> m_items;
};

// The label shown for a wanted one: itself when an item has it (or there are no items), else
// the first item's.
[[nodiscard]] models::PageLabel
resolveShownLabel(models::PageLabel label, const std::vector<providers::NavigationItem>& items);
// The position of the item shown for the label; -1 without items.
[[nodiscard]] int positionOfLabel(models::PageLabel label,
                                  const std::vector<providers::NavigationItem>& items);
// The natural order of `count` positions with `a` and `b` exchanged.
[[nodiscard]] std::vector<int> swappedOrder(int count, int a, int b);

} // namespace home
