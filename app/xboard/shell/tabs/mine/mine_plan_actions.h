#pragma once

#include "app/xboard/models/xb_domain_subscription.h"

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// What the user can do with the plan: renew it and buy or change one, or only buy one when the
// account has no plan with traffic. Renewing opens the plan's renewal, the other button the
// plan list.
class XbMinePlanActions final : public toolkit::StatelessComponent {
public:
    XbMinePlanActions(reactive::Container& container, XbDomainSubscription subscription, bool wide)
        : m_container(container), m_subscription(std::move(subscription)), m_wide(wide)
    {}

    // Whether the account has a plan to renew.
    [[nodiscard]] static bool renewable(const XbDomainSubscription& subscription);

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    XbDomainSubscription m_subscription;
    bool m_wide;
};

// The two plan buttons, greyed and inert, under the loading card.
class XbMineDisabledPlanActions final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace xbpanel
