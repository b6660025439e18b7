#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace manager {

// The page content beside the desktop navigation: the sidebar with one destination per visible
// navigation item on every layout but the mobile one, then the content, clipped. Picking a
// destination opens its section; in the desktop layout the sidebar's expanded state is the
// user's setting, which its toggle flips. After each layout the width the sidebar takes is
// published for the pages.
class AppSidebarContainer final : public toolkit::StatefulComponent {
public:
    AppSidebarContainer(reactive::Container& container, toolkit::ComponentPtr child)
        : m_container(container), m_child(std::move(child))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    toolkit::ComponentPtr m_child;
};

} // namespace manager
