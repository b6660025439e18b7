#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}

namespace views::proxies {

// Where the page is shown: as a page of the navigation, or in the dashboard's sheet, which
// offers no scroll-to-selected action and no style menu.
enum class ProxiesPlace { Page, Sheet };

// The proxies page: the page frame around the groups' layout, with its search, which filters
// the groups, and its style menu. What it shows comes from the state holders; it keeps nothing.
class ProxiesView final : public toolkit::StatefulComponent {
public:
    // A seed fixes the random look of the empty and no-results artwork.
    explicit ProxiesView(reactive::Container& container, ProxiesPlace place = ProxiesPlace::Page,
                         std::optional<std::uint32_t> illustrationSeed = std::nullopt)
        : m_container(container), m_place(place), m_illustrationSeed(illustrationSeed)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] ProxiesPlace place() const { return m_place; }
    [[nodiscard]] std::optional<std::uint32_t> illustrationSeed() const
    {
        return m_illustrationSeed;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    ProxiesPlace m_place;
    std::optional<std::uint32_t> m_illustrationSeed;
};

} // namespace views::proxies
