#pragma once

#include "app/models/common/subscription_info.h"

#include "toolkit/widgets/stateless_component.h"

namespace ui {

// A subscription's figures in full, as selectable text: the traffic used and the quota, then
// the expiry date.
class SubscriptionInfoDetailView final : public toolkit::StatelessComponent {
public:
    explicit SubscriptionInfoDetailView(models::SubscriptionInfo info, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_info(info)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    models::SubscriptionInfo m_info;
};

} // namespace ui
