#pragma once

#include "app/xboard/pages/orders/order_payment_page.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace reactive {
class Container;
}

namespace xbpanel {

// The amber card of an unpaid order: what it is, its amount, cancel and pay. Pay stays enabled
// while a cancel runs; cancel shows a spinner instead.
class XbPendingOrderBanner final : public toolkit::StatelessComponent {
public:
    XbPendingOrderBanner(QString subtitle, QString amount, std::function<void()> onCancel,
                         std::function<void()> onPay, bool busy)
        : m_subtitle(std::move(subtitle)), m_amount(std::move(amount)),
          m_onCancel(std::move(onCancel)), m_onPay(std::move(onPay)), m_busy(busy)
    {}

    [[nodiscard]] const std::function<void()>& onCancel() const { return m_onCancel; }
    [[nodiscard]] const std::function<void()>& onPay() const { return m_onPay; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_subtitle;
    QString m_amount;
    std::function<void()> m_onCancel;
    std::function<void()> m_onPay;
    bool m_busy;
};

// The user's first unpaid order at the top of a purchase page, or nothing. An order this
// section cancelled stays hidden even while the panel still lists it as unpaid.
class PendingOrderSection final : public toolkit::StatefulComponent {
public:
    // From this width the banner is centred and at most kNarrowWidth wide.
    static constexpr double kCentredFrom = 840;
    static constexpr double kNarrowWidth = 400;

    explicit PendingOrderSection(reactive::Container& container, XbOrderPageHooks hooks = {})
        : m_container(container), m_hooks(std::move(hooks))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const XbOrderPageHooks& hooks() const { return m_hooks; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    XbOrderPageHooks m_hooks;
};

} // namespace xbpanel
