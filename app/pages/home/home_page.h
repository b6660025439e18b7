#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace home {

// The core client's main screen: the shown section, beside the sidebar on wide windows, above
// the bottom navigation (the floating dock, or the flat bar when the dock is switched off) on
// narrow ones. Until the view has reported a size it is an empty page.
class HomePage final : public toolkit::StatefulComponent {
public:
    explicit HomePage(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace home
