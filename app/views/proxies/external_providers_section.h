#pragma once

#include "app/models/core/external_provider.h"

#include "toolkit/widgets/stateful_component.h"

#include <vector>

namespace reactive {
class Container;
}

namespace views::proxies {

// The core's proxy and rule providers under "External resources": how much each holds, its
// subscription and when it was updated; the header updates them all, a row's menu edits,
// previews, replaces, syncs one or shows its subscription.
class ExternalProvidersSection final : public toolkit::StatefulComponent {
public:
    ExternalProvidersSection(reactive::Container& container,
                             std::vector<models::ExternalProvider> providers)
        : m_container(container), m_providers(std::move(providers))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::vector<models::ExternalProvider>& providers() const
    {
        return m_providers;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr double kIndicatorSize = 24;
    static constexpr double kMeterHeight = 4;

private:
    reactive::Container& m_container;
    std::vector<models::ExternalProvider> m_providers;
};

} // namespace views::proxies
