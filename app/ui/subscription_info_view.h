#pragma once

#include "app/models/common/subscription_info.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

namespace ui {

// A subscription's usage in a profile's row: "used / total", its expiry beside it while both
// fit on the line, and a bar of how much of the quota is used. A subscription without a quota
// shows nothing.
class SubscriptionInfoView final : public toolkit::StatelessComponent {
public:
    explicit SubscriptionInfoView(models::SubscriptionInfo info, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_info(info)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kExpiryGap = 12;
    static constexpr double kBarGap = 4;
    static constexpr double kBarHeight = 4;

private:
    models::SubscriptionInfo m_info;
};

// The share of the quota used, 0 to 1; used beyond the quota is a full bar.
[[nodiscard]] double subscriptionProgress(const models::SubscriptionInfo& info);
// The expiry date, or "Never expires" without one.
[[nodiscard]] QString subscriptionExpiryText(toolkit::BuildContext& context,
                                             const models::SubscriptionInfo& info);
// A byte count as traffic: "1.5GB".
[[nodiscard]] QString trafficText(double bytes);
// Upload and download together.
[[nodiscard]] double usedBytes(const models::SubscriptionInfo& info);

} // namespace ui
