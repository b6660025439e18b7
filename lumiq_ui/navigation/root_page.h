#pragma once

#include "toolkit/widgets/component.h"
#include "toolkit/widgets/page_route.h"

#include <memory>

namespace lumiq {

// The single root page of a tab's navigator. Its route's page is one semantics node around the
// tab's content that scopes a route and keeps its child nodes apart: assistive technology reads
// the tab as a screen of its own, and nothing of it merges with the navigation around it.
class RootPage final {
public:
    explicit RootPage(toolkit::ComponentPtr child, toolkit::PageRouteOptions options = {})
        : m_child(std::move(child)), m_options(std::move(options))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    // A route of its own for each call, since a navigator holds a route only once.
    [[nodiscard]] std::shared_ptr<toolkit::PageRoute> createRoute() const;

private:
    toolkit::ComponentPtr m_child;
    toolkit::PageRouteOptions m_options;
};

} // namespace lumiq
