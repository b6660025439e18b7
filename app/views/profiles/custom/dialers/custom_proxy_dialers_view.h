#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}

namespace views::profiles {

// The dialer links of one custom profile: a row for each stored proxy its groups list, in the
// stored order, telling the proxy's dialer and its problems; a tap opens the choice of a dialer.
// Everything shown comes from the watched holders, so rows follow edits made elsewhere.
class CustomProxyDialersView final : public toolkit::StatefulComponent {
public:
    // illustrationSeed fixes the empty state's random look.
    CustomProxyDialersView(reactive::Container& container, std::int64_t profileId,
                           std::optional<std::uint32_t> illustrationSeed = {},
                           toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_profileId(profileId),
          m_illustrationSeed(illustrationSeed)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] std::optional<std::uint32_t> illustrationSeed() const
    {
        return m_illustrationSeed;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::int64_t m_profileId;
    std::optional<std::uint32_t> m_illustrationSeed;
};

// The page as the custom profile's More page opens it.
[[nodiscard]] toolkit::ComponentPtr customProxyDialersPage(reactive::Container& container,
                                                           std::int64_t profileId);

} // namespace views::profiles
