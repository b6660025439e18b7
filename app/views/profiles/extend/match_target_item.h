#pragma once

#include "app/models/quelt_config/quelt_config.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reactive {
class Container;
}

namespace views::profiles {

// Whether a profile's MATCH target still names something its configuration offers: a policy
// of the core, a group or a proxy. No target, or a configuration not read yet, is never
// wrong; a group the subscription dropped is.
[[nodiscard]] bool isMatchTargetValid(const std::optional<std::string>& target,
                                      const models::QueltConfig* config);

// The core's policies the MATCH sheet offers: a group of the same name takes the place of one.
[[nodiscard]] std::vector<std::string> basicStrategiesOf(const models::QueltConfig* config);

// The row of the standard extension that sets where the profile's MATCH rule goes; a tap
// offers the core's policies, the groups and the proxies of the profile's configuration.
class MatchTargetItem final : public toolkit::StatefulComponent {
public:
    MatchTargetItem(reactive::Container& container, std::int64_t profileId)
        : m_container(container), m_profileId(profileId)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::int64_t m_profileId;
};

} // namespace views::profiles
