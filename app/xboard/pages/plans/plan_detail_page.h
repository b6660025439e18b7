#pragma once

#include "app/presentation/manual_download.h"
#include "app/xboard/models/plan_item.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// Whether the page sells the plan or extends the user's current one, which keeps its content.
enum class XbPlanPurpose { Buy, Renew };

// One plan to order: its card, a period to choose (yearly where sold), a coupon to check and the
// order's amounts, then the order, which the payment page replaces this page with. Buying a
// different plan while the current one still runs asks first. From 840 wide the page shows two
// columns with the button inside them; narrower, one column over a bottom bar.
class PlanDetailPage final : public toolkit::StatefulComponent {
public:
    static constexpr double kWideFrom = 840;
    static constexpr double kWideWidth = 1000;

    PlanDetailPage(reactive::Container& container, PlanItem plan, XbPlanPurpose purpose,
                   presentation::LinkOpener openLink = presentation::openInBrowser)
        : m_container(container), m_plan(std::move(plan)), m_purpose(purpose),
          m_openLink(std::move(openLink))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const PlanItem& plan() const { return m_plan; }
    [[nodiscard]] XbPlanPurpose purpose() const { return m_purpose; }
    // Opens a link tapped in the plan's description.
    [[nodiscard]] const presentation::LinkOpener& openLink() const { return m_openLink; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    PlanItem m_plan;
    XbPlanPurpose m_purpose;
    presentation::LinkOpener m_openLink;
};

} // namespace xbpanel
