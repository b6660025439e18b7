#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}

namespace views::proxies {

// The list layout of the proxies page: every group as a section that folds and unfolds, dealt
// over up to three lanes on a wide window. Which groups are unfolded belongs to the current
// profile, so a tap on a header stores the new set there and the section follows it back.
class ProxiesListView final : public toolkit::StatefulComponent {
public:
    // A seed fixes the random look of the empty and no-results artwork.
    explicit ProxiesListView(reactive::Container& container,
                             std::optional<std::uint32_t> illustrationSeed = std::nullopt)
        : m_container(container), m_illustrationSeed(illustrationSeed)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::optional<std::uint32_t> illustrationSeed() const
    {
        return m_illustrationSeed;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::optional<std::uint32_t> m_illustrationSeed;
};

} // namespace views::proxies
