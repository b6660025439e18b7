#pragma once

#include "app/xboard/view_models/plan_notice.h"

#include "reactive/provider.h"

#include "toolkit/widgets/stateless_component.h"

#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace xbpanel {

enum class XbNoticeWidth;

// The plan's two warnings as the signed-in account's loaded profile gives them. The expiry
// warning stays while a requested refresh runs; the traffic warning hides until it ends.
struct HomePlanNotices {
    std::optional<XbPlanNotice> expiry;
    std::optional<XbPlanNotice> traffic;
    long long planId = 0;
    std::optional<std::string> planName;
    bool operator==(const HomePlanNotices&) const = default;
};

extern const reactive::Provider<HomePlanNotices> homePlanNoticesProvider;

// The expiry warning, which leads to renewing the plan, and the traffic warning, which leads
// to the traffic reset page; each shows only when it applies.
class HomePlanNoticeCards final : public toolkit::StatelessComponent {
public:
    HomePlanNoticeCards(reactive::Container& container, XbNoticeWidth width)
        : m_container(container), m_width(width)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    XbNoticeWidth m_width;
};

} // namespace xbpanel
