#pragma once

#include "app/xboard/models/order_summary.h"
#include "app/xboard/pages/orders/order_payment_page.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// The signed-in user's first 20 orders as the panel lists them, each opening the payment page.
class OrderListPage final : public toolkit::StatefulComponent {
public:
    // From this width two tiles share a row.
    static constexpr double kTwoPerRowFrom = 700;

    explicit OrderListPage(reactive::Container& container, XbOrderPageHooks hooks = {})
        : m_container(container), m_hooks(std::move(hooks))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const XbOrderPageHooks& hooks() const { return m_hooks; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    XbOrderPageHooks m_hooks;
};

// One order of the list: status square, title, period and date, amount and status tag.
class XbOrderTile final : public toolkit::StatelessComponent {
public:
    XbOrderTile(OrderSummary order, std::function<void()> onTap)
        : m_order(std::move(order)), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] const OrderSummary& order() const { return m_order; }
    [[nodiscard]] const std::function<void()>& onTap() const { return m_onTap; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    OrderSummary m_order;
    std::function<void()> m_onTap;
};

} // namespace xbpanel
