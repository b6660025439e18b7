#pragma once

#include "app/views/general/location_settings.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace reactive {
class Container;
}

namespace views::general {

struct OnDemandViewOptions {
    // Runs when the user agrees to grant a refused permission in the system's settings.
    std::function<void()> openLocationSettings = openLocationPrivacySettings;
    // Fixes the empty state's random look.
    std::optional<std::uint32_t> illustrationSeed = {};
};

// The Wi-Fi networks on which the running state switches by itself, and the location
// permission reading the network's name needs. Adding or editing keeps the names unique and
// puts the new name last; a selection, which lives as long as the page, deletes several at
// once and turns a tap on a row into a toggle.
class OnDemandView final : public toolkit::StatefulComponent {
public:
    explicit OnDemandView(reactive::Container& container, OnDemandViewOptions options = {},
                          toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const OnDemandViewOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    OnDemandViewOptions m_options;
};

} // namespace views::general
