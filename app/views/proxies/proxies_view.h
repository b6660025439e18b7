#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace proxies {

// The proxies page of the navigation: the page frame around the groups' layout.
class ProxiesView final : public toolkit::StatelessComponent {
public:
    explicit ProxiesView(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
};

} // namespace proxies
