#pragma once

#include "app/xboard/models/plan_item.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace reactive {
class Container;
}

namespace xbpanel {

// What a tapped plan card opens, from the card's context.
using XbPlanOpener = std::function<void(toolkit::BuildContext&, const PlanItem&)>;

// The plans the panel sells, under any unpaid order, each card opening the plan's detail. The
// list loads each time the page opens; a retry shows the refresh banner until it has loaded.
class PlanListPage final : public toolkit::StatefulComponent {
public:
    // From this content width two cards share a row.
    static constexpr double kTwoColumnsFrom = 700;

    explicit PlanListPage(reactive::Container& container, XbPlanOpener openPlan = {})
        : m_container(container), m_openPlan(std::move(openPlan))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const XbPlanOpener& openPlan() const { return m_openPlan; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    XbPlanOpener m_openPlan;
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
