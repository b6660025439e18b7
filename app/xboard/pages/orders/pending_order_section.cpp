#include "app/xboard/pages/orders/pending_order_section.h"

#include "app/ui/screen_state.h"
#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/pages/orders/order_views.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/view_models/xb_submit_guard.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_confirm_dialog.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <set>

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr XbPendingOrderBanner::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color amber = kXbWarningAccent;
    lumiq::GlyphIconOptions clock;
    clock.size = 20;
    clock.color = amber;
    toolkit::FlexOptions lines;
    lines.mainAxisSize = toolkit::MainAxisSize::Min;
    lines.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    lines.spacing = 3;
    ComponentPtr head = toolkit::Flex::row({
        xbSurface({.fill = xbTint(amber, 0.18, tokens.card), .radius = 10},
                  toolkit::EdgeInsets::all(8),
                  std::make_shared<lumiq::GlyphIcon>(xbOrderGlyph(XbOrderGlyph::Clock), clock)),
        toolkit::ConstrainedBox::sized(12, std::nullopt),
        toolkit::Flexible::expanded(toolkit::Flex::column(
            {std::make_shared<toolkit::Text>(QStringLiteral("有待支付订单"),
                                             xbTextStyle(14.5, 700, tokens.text)),
             std::make_shared<toolkit::Text>(m_subtitle, xbTextStyle(12, 400, tokens.textMuted),
                                             xbOneLine())},
            lines)),
        toolkit::ConstrainedBox::sized(10, std::nullopt),
        std::make_shared<toolkit::Text>(m_amount, xbTextStyle(20, 800, amber)),
    });

    lumiq::GlyphIconOptions buttonIcon;
    buttonIcon.size = 17;
    buttonIcon.color = amber;
    lumiq::LabelButtonOptions cancel;
    if (m_busy) {
        cancel.icon = std::make_shared<XbSpinner>(amber, 14, 2);
    } else {
        cancel.icon = std::make_shared<lumiq::GlyphIcon>(xbCloseGlyph(), buttonIcon);
        cancel.onPressed = m_onCancel;
    }
    lumiq::LabelButtonOptions pay;
    buttonIcon.color = toolkit::Color(0xFFFFFFFF);
    pay.icon = std::make_shared<lumiq::GlyphIcon>(xbPaymentGlyph(), buttonIcon);
    pay.onPressed = m_onPay;
    auto payStyle = std::make_shared<lumiq::ButtonStyle>();
    payStyle->backgroundColor = lumiq::StateValue<toolkit::Color>::all(amber);
    payStyle->foregroundColor = lumiq::StateValue<toolkit::Color>::all(toolkit::Color(0xFFFFFFFF));
    pay.style = std::move(payStyle);
    toolkit::FlexOptions buttons;
    buttons.spacing = 10;
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = 14;
    return xbSurface(
        {.fill = xbTint(amber, 0.11, tokens.card),
         .border = xbTint(amber, 0.32, tokens.card),
         .radius = 16},
        toolkit::EdgeInsets::all(14),
        toolkit::Flex::column(
            {head, toolkit::Flex::row(
                       {toolkit::Flexible::expanded(std::make_shared<lumiq::OutlinedButton>(
                            std::move(cancel),
                            std::make_shared<toolkit::Text>(QStringLiteral("取消订单")))),
                        toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
                            std::move(pay),
                            std::make_shared<toolkit::Text>(QStringLiteral("立即支付"))))},
                       buttons)},
            column));
}

namespace {

class PendingOrderState final : public ui::ScreenState<PendingOrderSection> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        (void)context;
        const auto value = watch(pendingOrderProvider);
        const std::optional<OrderSummary>* data = value.data();
        if (!data || !*data || m_cancelled.contains((*data)->tradeNo))
            return toolkit::ConstrainedBox::sized(0, 0);
        const OrderSummary order = **data;
        const QString subtitle = orderTitleOf(order) + QStringLiteral(" · ") +
                                 QString::fromStdString(xbPeriodLabel(order.period));
        ComponentPtr banner = std::make_shared<XbPendingOrderBanner>(
            subtitle, QString::fromStdString(xbMoneyText(order.totalAmountYuan)),
            [this, order] { reactive::spawn(cancel(order), "PendingOrderSection::cancel"); },
            [this, order] { reactive::spawn(pay(order), "PendingOrderSection::pay"); },
            m_guard.busy());
        return std::make_shared<toolkit::LayoutBuilder>(
            [banner](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                ComponentPtr shown = banner;
                if (constraints.maxWidth >= PendingOrderSection::kCentredFrom)
                    shown = std::make_shared<toolkit::Align>(
                        toolkit::ConstrainedBox::sized(PendingOrderSection::kNarrowWidth,
                                                       std::nullopt, banner),
                        toolkit::Alignment::topCenter);
                toolkit::FlexOptions column;
                column.mainAxisSize = toolkit::MainAxisSize::Min;
                column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                return toolkit::Flex::column(
                    {shown, toolkit::ConstrainedBox::sized(std::nullopt, 15)}, column);
            });
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        // An order list fetched before this page may be out of date by now.
        const reactive::LifetimeToken::Watch alive = this->alive();
        container.runAfterFrame([this, alive, &container] {
            if (alive.isAlive() && isMounted() && container.read(pendingOrderProvider).hasData())
                container.invalidate(pendingOrderProvider);
        });
    }

    void dispose() override { m_guard.dispose(); }

private:
    [[nodiscard]] bool isCurrent(const reactive::LifetimeToken::Watch& alive,
                                 const std::shared_ptr<client::XboardService>& service,
                                 long long revision) const
    {
        if (!alive.isAlive() || !isMounted())
            return false;
        reactive::Container& container = component().container();
        return container.notifier(authStateProvider)->sessionRevision() == revision &&
               container.read(xboardServiceProvider) == service;
    }

    QCoro::Task<void> pay(OrderSummary order)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& container = component().container();
        ComponentPtr page =
            std::make_shared<OrderPaymentPage>(container, order.tradeNo, component().hooks());
        (void)co_await pushXbPage(context(), std::move(page), xbBrandColor(context()));
        if (alive.isAlive() && isMounted())
            container.invalidate(pendingOrderProvider);
    }

    QCoro::Task<void> cancel(OrderSummary order)
    {
        if (!isMounted() || m_guard.busy())
            co_return;
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& container = component().container();
        std::shared_ptr<client::XboardService> service = container.read(xboardServiceProvider);
        const long long revision = container.notifier(authStateProvider)->sessionRevision();
        const bool confirmed = co_await showXbConfirmDialog(
            context(), {.confirmLabel = QStringLiteral("取消订单"),
                        .message = QStringLiteral("确定要取消这笔待支付订单吗？取消后需重新下单。"),
                        .title = QStringLiteral("取消订单"),
                        .cancelLabel = QStringLiteral("再想想"),
                        .destructive = true});
        if (!confirmed || !isCurrent(alive, service, revision))
            co_return;
        std::function<QCoro::Task<XbNothing>()> action = [this, alive, service, revision, order] {
            return cancelGuarded(alive, service, revision, order.tradeNo);
        };
        (void)co_await m_guard.runGuarded<XbNothing>(std::move(action));
    }

    QCoro::Task<XbNothing> cancelGuarded(reactive::LifetimeToken::Watch alive,
                                         std::shared_ptr<client::XboardService> service,
                                         long long revision, std::string tradeNo)
    {
        const XbResult<bool> result = co_await service->cancelOrder(tradeNo);
        if (!isCurrent(alive, service, revision))
            co_return XbNothing{};
        reactive::Container& container = component().container();
        if (result.isSuccess()) {
            setState([&] { m_cancelled.insert(tradeNo); });
            container.invalidate(pendingOrderProvider);
            XbCenterToast::showShort(context(), QStringLiteral("订单已取消"));
            co_return XbNothing{};
        }
        const XbDomainError& error = result.error();
        const bool unconfirmed = error.is<XbUnconfirmed>();
        if (unconfirmed)
            container.invalidate(pendingOrderProvider);
        XbCenterToast::showShort(
            context(),
            QString::fromStdString(unconfirmed ? error.userMessage()
                                               : "取消失败：" + error.userMessage("请稍后重试")));
        co_return XbNothing{};
    }

    XbSubmitGuard m_guard{[this] {
        if (isMounted())
            setState();
    }};
    std::set<std::string> m_cancelled;
};

} // namespace

std::unique_ptr<toolkit::State> PendingOrderSection::createState() const
{
    return std::make_unique<PendingOrderState>();
}

} // namespace xbpanel
