#pragma once

#include "app/providers/navigation_state.h"

#include "toolkit/widgets/stateful_component.h"

#include <memory>

namespace reactive {
class Container;
}

namespace home {

class SectionContextKeys;

// One section of the home page. Its view is built once, when the page is first built. Above
// 600 wide the section has a navigator of its own, so that pages it opens stay inside it while
// another section is shown. Only the shown section is active: a hidden one reports itself
// inactive, its tickers stop and it takes no focus.
class NavigationPage final : public toolkit::StatefulComponent {
public:
    NavigationPage(reactive::Container& container, providers::NavigationItem item, bool mobile,
                   std::shared_ptr<SectionContextKeys> keys);

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const providers::NavigationItem& item() const { return m_item; }
    [[nodiscard]] bool mobile() const { return m_mobile; }
    [[nodiscard]] const std::shared_ptr<SectionContextKeys>& keys() const { return m_keys; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The key of a section's page among the home's pages.
    [[nodiscard]] static toolkit::Key keyFor(models::PageLabel label);

private:
    reactive::Container& m_container;
    providers::NavigationItem m_item;
    bool m_mobile;
    std::shared_ptr<SectionContextKeys> m_keys;
};

} // namespace home
