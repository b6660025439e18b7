#include "app/xboard/pages/plans/reset_traffic_page.h"

#include "app/ui/screen_state.h"
#include "app/xboard/client/xboard_service.h"
#include "app/xboard/models/plan_item.h"
#include "app/xboard/pages/invite/invite_glyphs.h"
#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/pages/orders/order_list_page.h"
#include "app/xboard/pages/orders/order_payment_page.h"
#include "app/xboard/pages/orders/pending_order_section.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/widgets/xb_async_view.h"
#include "app/xboard/widgets/xb_bottom_action_bar.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_empty_state.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_info_card.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_primary_button.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "reactive/stack_trace.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

const QString kResetTitle = QStringLiteral("购买流量重置包");

class ResetTrafficState final : public ui::ScreenState<ResetTrafficPage> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        if (!ownerCurrentWith(watch(authStateProvider), watch(xboardServiceProvider))) {
            return std::make_shared<XbBrandScaffold>(
                XbBrandScaffoldOptions{.title = kResetTitle,
                                       .body = std::make_shared<XbEmptyState>(
                                           xbLockGlyph(), QStringLiteral("账号状态已变化"),
                                           QStringLiteral("请返回后重新打开流量重置页。"))});
        }
        const bool wide =
            toolkit::MediaScope::sizeOf(context).width() >= ResetTrafficPage::kWideFrom;
        XbAsyncViewOptions body;
        body.loading = m_loading && !m_refreshing;
        body.retrying = m_refreshing;
        body.loadError = m_error;
        body.errorText = QStringLiteral("加载失败");
        body.onRetry = [this] { reactive::spawn(load(true), "ResetTrafficPage::retry"); };
        body.builder = [this, wide](toolkit::BuildContext& c) { return content(c, wide); };
        ComponentPtr bar;
        if (!wide && !m_loading && !m_error && m_price) {
            bar = std::make_shared<XbBottomActionBar>(
                XbBottomActionBarOptions{.label = QStringLiteral("提交订单"),
                                         .onPressed = [this] { spawnSubmit(); },
                                         .icon = xbPaymentGlyph(),
                                         .loading = m_submitting});
        }
        return std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
            .title = kResetTitle,
            .body = std::make_shared<XbAsyncView>(std::move(body)),
            .bottomBar = std::move(bar),
            .maxWidth = wide ? std::optional<double>(ResetTrafficPage::kWideWidth) : std::nullopt});
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_ownerService = container.read(xboardServiceProvider);
        m_ownerRevision = container.notifier(authStateProvider)->sessionRevision();
        reactive::spawn(load(false), "ResetTrafficPage::load");
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto* previous = dynamic_cast<const ResetTrafficPage*>(&old);
        if (previous && previous->planId() != component().planId())
            reactive::spawn(load(false), "ResetTrafficPage::load");
    }
    void dispose() override { ++m_loadSeq; }

private:
    // Still the sign-in and the service the page was opened with.
    [[nodiscard]] bool ownerCurrent()
    {
        if (!isMounted())
            return false;
        reactive::Container& container = this->container();
        return ownerCurrentWith(container.read(authStateProvider),
                                container.read(xboardServiceProvider));
    }
    [[nodiscard]] bool ownerCurrentWith(AuthState auth,
                                        const std::shared_ptr<client::XboardService>& service)
    {
        return auth == AuthState::Authenticated &&
               container().notifier(authStateProvider)->sessionRevision() == m_ownerRevision &&
               service == m_ownerService;
    }
    // A page whose sign-in has gone stops loading and shows only that.
    bool abortIfStale()
    {
        if (ownerCurrent())
            return false;
        if (isMounted())
            setState([this] { m_loading = m_refreshing = false; });
        return true;
    }

    QCoro::Task<void> load(bool retry)
    {
        if (!ownerCurrent())
            co_return;
        const long long seq = ++m_loadSeq;
        const long long planId = component().planId();
        setState([this, retry] {
            m_loading = true;
            m_refreshing = retry;
            m_error.reset();
            m_plan.reset();
            m_price.reset();
        });
        const reactive::LifetimeToken::Watch alive = this->alive();
        const std::shared_ptr<client::XboardService> service = m_ownerService;
        std::optional<XbResult<std::vector<PlanItem>>> answer;
        std::exception_ptr thrown;
        try {
            QCoro::Task<XbResult<std::vector<PlanItem>>> request = service->getPlans();
            answer = co_await std::move(request);
        } catch (...) {
            thrown = std::current_exception();
        }
        if (!alive.isAlive() || abortIfStale() || seq != m_loadSeq ||
            planId != component().planId())
            co_return;
        if (thrown) {
            SentryBootstrap::captureSwallowed(thrown, reactive::StackTrace::capture().text(),
                                              "reset traffic plans");
            setState([this] {
                m_loading = m_refreshing = false;
                m_error = std::make_shared<XbDomainError>(
                    xboard::UnexpectedError{"加载失败，请重试", "getPlans"});
            });
            co_return;
        }
        setState([this, &answer, planId] {
            m_loading = m_refreshing = false;
            if (!answer->isSuccess()) {
                m_error = std::make_shared<XbDomainError>(answer->error());
                return;
            }
            for (const PlanItem& plan : answer->value()) {
                if (plan.id != planId)
                    continue;
                m_plan = plan;
                for (const PricePlan& price : plan.prices)
                    if (price.period == xboard::PlanPeriod::ResetTraffic && !m_price)
                        m_price = price;
                break;
            }
        });
    }

    void spawnSubmit() { reactive::spawn(submit(), "ResetTrafficPage::submit"); }

    void replaceWith(ComponentPtr page)
    {
        (void)pushXbPage(context(), std::move(page), xbBrandColor(context()), XbPushMode::Replace);
    }

    QCoro::Task<void> submit()
    {
        if (!isMounted() || m_submitting || m_loading || m_error || !m_price)
            co_return;
        if (!ownerCurrent()) {
            setState();
            co_return;
        }
        const std::shared_ptr<client::XboardService> service = m_ownerService;
        const long long revision = m_ownerRevision;
        const long long planId = component().planId();
        reactive::Container& container = component().container();
        const auto current = [this, &container, service, revision, planId] {
            return ownerCurrent() && component().planId() == planId &&
                   container.notifier(authStateProvider)->sessionRevision() == revision &&
                   container.read(xboardServiceProvider) == service;
        };
        setState([this] { m_submitting = true; });
        const reactive::LifetimeToken::Watch alive = this->alive();
        if (current()) {
            try {
                QCoro::Task<XbResult<std::string>> request =
                    service->createOrder(planId, xboard::PlanPeriod::ResetTraffic);
                const XbResult<std::string> result = co_await std::move(request);
                if (alive.isAlive() && current()) {
                    if (result.isSuccess()) {
                        replaceWith(std::make_shared<OrderPaymentPage>(container, result.value()));
                    } else if (result.error().is<XbUnconfirmed>()) {
                        XbCenterToast::showShort(
                            context(), QString::fromStdString(result.error().userMessage()));
                        replaceWith(std::make_shared<OrderListPage>(container));
                    } else {
                        XbCenterToast::showShort(
                            context(),
                            QStringLiteral("提交订单失败：") +
                                QString::fromStdString(result.error().userMessage("请稍后重试")));
                    }
                }
            } catch (...) {
                if (alive.isAlive() && current()) {
                    SentryBootstrap::captureSwallowed(std::current_exception(),
                                                      reactive::StackTrace::capture().text(),
                                                      "reset traffic order");
                    XbCenterToast::showShort(
                        context(),
                        QStringLiteral("订单结果暂未确认，请前往订单记录核对，勿重复提交。"));
                    replaceWith(std::make_shared<OrderListPage>(container));
                }
            }
        }
        if (alive.isAlive() && isMounted())
            setState([this] { m_submitting = false; });
    }

    ComponentPtr content(toolkit::BuildContext& context, bool wide)
    {
        if (!m_price) {
            return std::make_shared<XbEmptyState>(
                xbInfoGlyph(), QStringLiteral("当前套餐不支持单独购买流量重置包"),
                QStringLiteral("你可以前往「购买套餐」续费或升级套餐以恢复流量。"),
                XbEmptyStateOptions{.action = XbEmptyStateAction{
                                        .label = QStringLiteral("返回"), .onPressed = [this] {
                                            if (isMounted())
                                                toolkit::Navigator::of(this->context())->pop();
                                        }}});
        }
        const XbTokens& tokens = XbTokens::of(context);
        const QString name = QString::fromStdString(
            component().planName() ? *component().planName() : (m_plan ? m_plan->name : ""));
        const QString volume = QString::number(m_plan ? m_plan->transferEnableGb : 0);
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        toolkit::FlexOptions lines;
        lines.mainAxisSize = toolkit::MainAxisSize::Min;
        lines.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        lines.spacing = 4;
        toolkit::FlexOptions centred;
        centred.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        std::vector<ComponentPtr> parts{
            std::make_shared<PendingOrderSection>(component().container()),
            std::make_shared<XbInfoCard>(xbRefreshGlyph(),
                                         QStringLiteral("购买后立即重置当前套餐「") + name +
                                             QStringLiteral("」的已用流量，恢复至 ") + volume +
                                             QStringLiteral(" GB（套餐到期时间不变）。")),
            toolkit::ConstrainedBox::sized(std::nullopt, 16),
            std::make_shared<XbCard>(toolkit::Flex::row(
                {toolkit::Flexible::expanded(toolkit::Flex::column(
                     {std::make_shared<toolkit::Text>(QStringLiteral("流量重置包"),
                                                      xbTextStyle(16, 700, tokens.text)),
                      std::make_shared<toolkit::Text>(QStringLiteral("一次性恢复 ") + volume +
                                                          QStringLiteral(" GB 流量"),
                                                      xbTextStyle(12, 400, tokens.textMuted))},
                     lines)),
                 toolkit::ConstrainedBox::sized(12, std::nullopt),
                 std::make_shared<toolkit::Text>(
                     QString::fromStdString(xbMoneyText(m_price->amountYuan)),
                     xbTextStyle(21, 700, primary))},
                centred))};
        if (wide) {
            parts.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 16));
            parts.push_back(std::make_shared<XbPrimaryButton>(
                QStringLiteral("提交订单"), xbPaymentGlyph(), [this] { spawnSubmit(); },
                m_submitting ? XbButtonBusy::Yes : XbButtonBusy::No));
        }
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{}, toolkit::Flex::column(std::move(parts), column),
            toolkit::EdgeInsets{16, 16, 16, 24});
    }

    std::shared_ptr<client::XboardService> m_ownerService;
    long long m_ownerRevision = 0;
    std::optional<PlanItem> m_plan;
    std::optional<PricePlan> m_price;
    std::shared_ptr<const std::exception> m_error;
    bool m_loading = true;
    bool m_refreshing = false;
    bool m_submitting = false;
    long long m_loadSeq = 0;
};

} // namespace

std::unique_ptr<toolkit::State> ResetTrafficPage::createState() const
{
    return std::make_unique<ResetTrafficState>();
}

} // namespace xbpanel
