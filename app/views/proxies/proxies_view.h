#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}

namespace proxies {

// The proxies page of the navigation: the page frame around the groups' layout.
class ProxiesView final : public toolkit::StatelessComponent {
public:
    // A seed fixes the random look of the empty and no-results artwork.
    explicit ProxiesView(reactive::Container& container,
                         std::optional<std::uint32_t> illustrationSeed = std::nullopt)
        : m_container(container), m_illustrationSeed(illustrationSeed)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    std::optional<std::uint32_t> m_illustrationSeed;
};

} // namespace proxies
