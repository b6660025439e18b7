#pragma once

#include "app/views/dashboard/cards/config_counts.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <optional>

namespace reactive {
class Container;
}

namespace toolkit {
class BuildContext;
}

namespace views::dashboard {

// The four counts in two rows of two; without counts each reads "0", or "-" once counting
// failed.
class ProfileStatsGrid final : public toolkit::StatelessComponent {
public:
    ProfileStatsGrid(std::optional<ProfileCounts> counts, bool unavailable)
        : m_counts(counts), m_unavailable(unavailable)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kSpacing = 8;
    static constexpr double kTileRadius = 20;

private:
    std::optional<ProfileCounts> m_counts;
    bool m_unavailable;
};

// What the current profile runs: the counts of the applied configuration with the core's
// providers, its subscription, when it was updated and how it is extended, and the core's
// providers. Its actions download a subscription again and show the runtime configuration.
// Empty without a current profile.
class ProfileDetailSheet final : public toolkit::StatefulComponent {
public:
    explicit ProfileDetailSheet(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

// Shows the sheet; ends once it has closed.
QCoro::Task<void> openProfileDetailSheet(toolkit::BuildContext& context,
                                         reactive::Container& container);

} // namespace views::dashboard
