#include "app/xboard/pages/plans/plan_detail_page.h"

#include "app/ui/screen_state.h"
#include "app/xboard/client/xboard_service.h"
#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/pages/orders/order_list_page.h"
#include "app/xboard/pages/orders/order_payment_page.h"
#include "app/xboard/pages/orders/pending_order_section.h"
#include "app/xboard/pages/plans/plan_detail_parts.h"
#include "app/xboard/pages/plans/switch_plan_dialog.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/view_models/order_submission_rules.h"
#include "app/xboard/view_models/plan_pricing.h"
#include "app/xboard/view_models/xb_coupon_check.h"
#include "app/xboard/widgets/panel_links.h"
#include "app/xboard/widgets/xb_bottom_action_bar.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_primary_button.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <QDateTime>

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

ComponentPtr detailSpace(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

toolkit::FlexOptions stretchedColumn()
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return column;
}

class PlanDetailState final : public ui::ScreenState<PlanDetailPage> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        const bool renewing = component().purpose() == XbPlanPurpose::Renew;
        const QString title = renewing ? QStringLiteral("续费当前套餐")
                                       : QString::fromStdString(component().plan().name);
        if (!m_selected) {
            return std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
                .title = title,
                .body = std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(
                    QStringLiteral("暂无可购买周期，请选择其他套餐或联系客服"),
                    xbTextStyle(14, 400, XbTokens::of(context).textMuted)))});
        }
        const bool wide = toolkit::MediaScope::sizeOf(context).width() >= PlanDetailPage::kWideFrom;
        const QString submitLabel =
            renewing ? QStringLiteral("确认续费") : QStringLiteral("提交订单");
        std::function<void()> onSubmit;
        if (!m_coupon.isChecking())
            onSubmit = [this] { reactive::spawn(submitOrder(), "PlanDetailPage::submit"); };

        reactive::Container& container = component().container();
        const ComponentPtr pending = std::make_shared<PendingOrderSection>(container);
        const ComponentPtr card = planCard();
        const ComponentPtr periods = periodSection(wide && renewing ? 3 : 2);
        const ComponentPtr coupon = couponSection();
        const ComponentPtr summary = std::make_shared<XbSectionCard>(
            QStringLiteral("订单摘要"),
            std::make_shared<XbOrderSummary>(
                XbOrderAmounts::of(m_selected->amountYuan, m_coupon.appliedCoupon()),
                m_coupon.appliedCoupon().has_value()));
        if (!wide) {
            return std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
                .title = title,
                .body = std::make_shared<toolkit::SingleChildScrollView>(
                    toolkit::ScrollableOptions{},
                    toolkit::Flex::column({pending, card, detailSpace(14), periods, detailSpace(14),
                                           coupon, detailSpace(14), summary},
                                          stretchedColumn()),
                    toolkit::EdgeInsets{16, 16, 16, 24}),
                .bottomBar = std::make_shared<XbBottomActionBar>(
                    XbBottomActionBarOptions{.label = submitLabel,
                                             .onPressed = std::move(onSubmit),
                                             .icon = xbPaymentGlyph(),
                                             .loading = m_submitting,
                                             .secondaryLabel = QStringLiteral("返回")})});
        }
        const ComponentPtr submit =
            std::make_shared<XbPrimaryButton>(submitLabel, xbPaymentGlyph(), std::move(onSubmit),
                                              m_submitting ? XbButtonBusy::Yes : XbButtonBusy::No);
        std::vector<ComponentPtr> left{card};
        std::vector<ComponentPtr> right;
        if (renewing) {
            left.insert(left.end(), {detailSpace(14), periods});
            right = {coupon, detailSpace(14), summary, detailSpace(16), submit};
        } else {
            right = {periods, detailSpace(14), coupon, detailSpace(14),
                     summary, detailSpace(16), submit};
        }
        toolkit::FlexOptions columns;
        columns.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        return std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
            .title = title,
            .body = std::make_shared<toolkit::SingleChildScrollView>(
                toolkit::ScrollableOptions{},
                toolkit::Flex::column(
                    {pending,
                     toolkit::Flex::row(
                         {toolkit::Flexible::expanded(
                              toolkit::Flex::column(std::move(left), stretchedColumn()), 11),
                          toolkit::ConstrainedBox::sized(18, std::nullopt),
                          toolkit::Flexible::expanded(
                              toolkit::Flex::column(std::move(right), stretchedColumn()), 9)},
                         columns)},
                    stretchedColumn()),
                toolkit::EdgeInsets{28, 24, 28, 28}),
            .maxWidth = PlanDetailPage::kWideWidth});
    }

protected:
    void initState() override
    {
        m_options = purchasableOptionsOf(component().plan());
        m_selected = defaultOptionOf(m_options);
        m_couponText =
            toolkit::ListenerSubscription(m_couponField, [this] { onCouponTextChanged(); });
        // The switch question needs the current plan at hand when the user submits.
        listen(userProfileProvider, [](const auto*, const auto&) {});
    }
    void dispose() override
    {
        m_coupon.invalidate();
        m_couponText = {};
    }

private:
    ComponentPtr planCard()
    {
        return std::make_shared<XbPlanDetailCard>(
            component().plan(), component().purpose(), [this](const QString& address) {
                if (!isMounted())
                    return;
                // The endpoint in use when the link is tapped, which a race may have changed.
                const std::string base = component().container().read(apiEndpointProvider);
                openPanelLink(address,
                              base.empty() ? std::nullopt
                                           : std::optional(QString::fromStdString(base)),
                              component().openLink());
            });
    }

    ComponentPtr periodSection(int columns)
    {
        const bool renewing = component().purpose() == XbPlanPurpose::Renew;
        return std::make_shared<XbSectionCard>(
            renewing ? QStringLiteral("选择续费时长") : QStringLiteral("选择计费周期"),
            std::make_shared<XbPeriodGrid>(
                component().plan(), m_options, m_selected->period, columns,
                [this](const PricePlan& option) { selectOption(option); }));
    }

    ComponentPtr couponSection()
    {
        std::optional<QString> error;
        if (m_coupon.couponError())
            error = QString::fromStdString(*m_coupon.couponError());
        return std::make_shared<XbSectionCard>(
            QStringLiteral("优惠码"),
            std::make_shared<XbCouponSection>(XbCouponSectionOptions{
                .controller = &m_couponField,
                .error = std::move(error),
                .applied = m_coupon.appliedCoupon().has_value(),
                .checking = m_coupon.isChecking(),
                .locked = m_coupon.isChecking() || m_submitting,
                .onCheck = [this] { reactive::spawn(checkCoupon(), "PlanDetailPage::coupon"); },
                .onClear = [this] { clearCoupon(); }}));
    }

    // A new period drops an applied coupon: the panel checked it for the old one.
    void selectOption(const PricePlan& option)
    {
        if (m_submitting)
            return;
        setState([this, &option] {
            m_coupon.invalidate();
            m_selected = option;
        });
    }

    void onCouponTextChanged()
    {
        setState([this] { m_coupon.textChanged(m_couponField.text().toStdString()); });
    }

    void clearCoupon()
    {
        bool cleared = false;
        setState([this, &cleared] { cleared = m_coupon.clear(m_submitting); });
        if (cleared)
            m_couponField.clear();
    }

    [[nodiscard]] std::optional<xboard::PlanPeriod> selectedPeriod() const
    {
        return m_selected ? std::optional(m_selected->period) : std::nullopt;
    }

    QCoro::Task<void> checkCoupon()
    {
        std::optional<XbCouponCheck::Ticket> ticket;
        setState([this, &ticket] {
            ticket = m_coupon.begin(selectedPeriod(), component().plan().id,
                                    m_couponField.text().toStdString(), m_submitting);
        });
        if (!ticket)
            co_return;
        const reactive::LifetimeToken::Watch alive = this->alive();
        const std::shared_ptr<client::XboardService> service =
            component().container().read(xboardServiceProvider);
        XbResult<std::optional<CouponInfo>> answer =
            XbResult<std::optional<CouponInfo>>::success(std::nullopt);
        try {
            QCoro::Task<XbResult<std::optional<CouponInfo>>> request =
                service->checkCoupon(ticket->code, ticket->planId, ticket->period);
            answer = co_await std::move(request);
        } catch (...) {
            if (alive.isAlive() && isMounted())
                setState([this, &ticket] { m_coupon.abandon(*ticket); });
            throw;
        }
        if (!alive.isAlive() || !isMounted())
            co_return;
        setState([this, &ticket, &answer] {
            m_coupon.finish(*ticket, answer, component().plan().id, selectedPeriod(),
                            m_couponField.text().toStdString());
        });
    }

    // The answer of an order counts only while the sign-in, the service and the plan it was
    // placed for are still the ones shown.
    [[nodiscard]] bool current(const XbOrderSnapshot& snapshot)
    {
        if (!isMounted())
            return false;
        reactive::Container& container = component().container();
        return snapshot.isCurrent(container.read(xboardServiceProvider).get(),
                                  container.notifier(authStateProvider)->sessionRevision(),
                                  component().plan().id);
    }

    void replaceWith(ComponentPtr page)
    {
        (void)pushXbPage(context(), std::move(page), xbBrandColor(context()), XbPushMode::Replace);
    }

    QCoro::Task<void> submitOrder()
    {
        if (!isMounted() || m_submitting || m_coupon.isChecking() || !m_selected)
            co_return;
        reactive::Container& container = component().container();
        const std::shared_ptr<client::XboardService> service =
            container.read(xboardServiceProvider);
        XbOrderSnapshot snapshot{service.get(),
                                 container.notifier(authStateProvider)->sessionRevision(),
                                 component().plan().id, m_selected->period, std::nullopt};
        if (m_coupon.appliedCoupon())
            snapshot.couponCode = m_coupon.appliedCoupon()->code;
        setState([this] { m_submitting = true; });
        const reactive::LifetimeToken::Watch alive = this->alive();
        std::exception_ptr thrown;
        try {
            QCoro::Task<void> placing = placeOrder(service, snapshot);
            co_await std::move(placing);
        } catch (...) {
            thrown = std::current_exception();
        }
        if (alive.isAlive() && isMounted())
            setState([this] { m_submitting = false; });
        if (thrown)
            std::rethrow_exception(thrown);
    }

    QCoro::Task<void> placeOrder(std::shared_ptr<client::XboardService> service,
                                 XbOrderSnapshot snapshot)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& container = component().container();
        // A profile that failed without an earlier value reads as no running plan.
        const auto profile = container.read(userProfileProvider);
        std::optional<XbDomainSubscription> running;
        if (profile.data())
            running = *profile.data();
        const bool renewing = component().purpose() == XbPlanPurpose::Renew;
        if (needsSwitchConfirm(renewing, running, snapshot.planId, QDateTime::currentDateTime())) {
            QCoro::Task<bool> asking =
                confirmPlanSwitch(context(), QString::fromStdString(currentPlanNameOf(*running)),
                                  QString::fromStdString(component().plan().name));
            const bool confirmed = co_await std::move(asking);
            if (!confirmed || !alive.isAlive() || !current(snapshot))
                co_return;
        }
        if (!current(snapshot))
            co_return;
        QCoro::Task<XbResult<std::string>> request =
            service->createOrder(snapshot.planId, snapshot.period, snapshot.couponCode);
        const XbResult<std::string> result = co_await std::move(request);
        if (!alive.isAlive() || !current(snapshot))
            co_return;
        if (result.isSuccess()) {
            replaceWith(std::make_shared<OrderPaymentPage>(container, result.value()));
            co_return;
        }
        XbCenterToast::showShort(context(),
                                 QString::fromStdString(orderFailureMessage(result.error())));
        if (result.error().is<XbUnconfirmed>())
            replaceWith(std::make_shared<OrderListPage>(container));
    }

    std::vector<PricePlan> m_options;
    std::optional<PricePlan> m_selected;
    XbCouponCheck m_coupon;
    toolkit::TextEditingController m_couponField;
    toolkit::ListenerSubscription m_couponText;
    bool m_submitting = false;
};

} // namespace

std::unique_ptr<toolkit::State> PlanDetailPage::createState() const
{
    return std::make_unique<PlanDetailState>();
}

} // namespace xbpanel
