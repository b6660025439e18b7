#pragma once

#include "app/xboard/models/plan_item.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace reactive {
class Container;
}

namespace xbpanel {

// The plans the panel sells, under any unpaid order, each card opening the plan's page to buy
// it. The list loads each time the page opens; a retry shows the refresh banner until it has
// loaded.
class PlanListPage final : public toolkit::StatefulComponent {
public:
    // From this content width two cards share a row.
    static constexpr double kTwoColumnsFrom = 700;

    explicit PlanListPage(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

// One plan: its name and the first lines of its description, and its lead price.
class XbPlanCard final : public toolkit::StatelessComponent {
public:
    XbPlanCard(PlanItem plan, std::function<void()> onTap)
        : m_plan(std::move(plan)), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] const PlanItem& plan() const { return m_plan; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    PlanItem m_plan;
    std::function<void()> m_onTap;
};

} // namespace xbpanel
