#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// Renewing the current plan: loads the plans on sale and shows the current one's page in its
// renewal form, or the plan list when it is no longer sold. The page stays in the route, so a
// paid renewal replaces it.
class PlanRenewLoader final : public toolkit::StatefulComponent {
public:
    PlanRenewLoader(reactive::Container& container, long long planId)
        : m_container(container), m_planId(planId)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] long long planId() const { return m_planId; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    long long m_planId;
};

// Opens the renewal of the signed-in user's plan: its loader, or the plan list for a user without
// a plan. While the profile is loading, refreshing or failed it opens nothing, since what it
// would open could be wrong.
void openPlanRenewal(toolkit::BuildContext& context, reactive::Container& container);

} // namespace xbpanel
