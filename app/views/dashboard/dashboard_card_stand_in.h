#pragma once

#include "app/enum/app_setting_enums.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/inherited_component.h"

#include <functional>

namespace views::dashboard {

// Content that the dashboard editor below shows in its cards' places instead of the cards, by
// kind: a bench lays plain boxes of the cards' sizes there to weigh the editor's own motion (the
// sway, the lift, the reorder) apart from what the cards paint. Fixed for the scope's life.
class DashboardCardStandIn final : public toolkit::InheritedComponent {
public:
    using Content = std::function<toolkit::ComponentPtr(models::DashboardWidget)>;

    DashboardCardStandIn(Content content, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_content(std::move(content))
    {}

    // The content standing in for a card of `kind` below `context`; none without a scope.
    [[nodiscard]] static toolkit::ComponentPtr of(const toolkit::BuildContext& context,
                                                  models::DashboardWidget kind)
    {
        const auto* scope = context.findInherited<DashboardCardStandIn>();
        return scope ? scope->m_content(kind) : nullptr;
    }

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent&) const override
    {
        return false;
    }

private:
    Content m_content;
};

} // namespace views::dashboard
