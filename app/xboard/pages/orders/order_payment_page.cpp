/*
 * Draws one order from the state held in an XbOrderPaymentModel and sends taps back to it as
 * spawned tasks. The model is built in initState with a set of callbacks for the service, links,
 * toasts, dialogs and redraws, so it reaches the interface only through them. Control goes round
 * in a loop: a tap or a provider change calls the model, the model calls its changed callback, and
 * setState rebuilds the cards from the new values. The login, the service, the trade number and
 * the foreground state are fed in as they change. The model must exist before any listener is
 * attached, and the lifecycle listener must go before the model is disposed.
 */
#include "app/xboard/pages/orders/order_payment_page.h"

#include "app/ui/screen_state.h"
#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/pages/orders/order_status_icon.h"
#include "app/xboard/pages/orders/order_views.h"
#include "app/xboard/pages/orders/payment_qr_dialog.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/sync/xboard_subscription_service.h"
#include "app/xboard/view_models/xb_order_payment_model.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_async_view.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_confirm_dialog.h"
#include "app/xboard/widgets/xb_messenger.h"
#include "app/xboard/widgets/xb_primary_button.h"
#include "app/xboard/widgets/xb_selectable_option.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/view_scope.h"

namespace xbpanel {

namespace {

using toolkit::ComponentPtr;

constexpr double kPaymentGap = 12;

// Gives a square spacer, so the same helper separates the parts of a row and of a column without
// knowing the direction.
ComponentPtr paymentGap(double size = kPaymentGap)
{
    return toolkit::ConstrainedBox::sized(size, size);
}

// The look of the status supplies the base colour, which tints the fill, the border and the icon
// disc over the card colour. Title and icon start from the same colour and are then adjusted for
// some statuses, while the tints keep the base one.
ComponentPtr statusCard(toolkit::BuildContext& context, XbOrderStatus status)
{
    const XbTokens& tokens = XbTokens::of(context);
    const XbOrderStatusLook look = orderStatusLook(status);
    const bool dark = tokens == XbTokens::dark();
    // An argb of 0 means the look brings no colour of its own, and the card falls back to the
    // muted text colour.
    toolkit::Color color = look.argb ? toolkit::Color(look.argb) : tokens.textMuted;
    toolkit::Color titleColor = color;
    toolkit::Color iconColor = color;
    // A pending order changes only its title colour; the icon keeps the base colour. The paid and
    // processing branches change both.
    if (status == XbOrderStatus::Pending) {
        titleColor = tokens.warningText;
    } else if (isPaidOrder(status)) {
        titleColor = iconColor = tokens.successText;
    } else if (status == XbOrderStatus::Processing && dark) {
        // On the dark theme the colour moves 35% of the way to the text colour to stand out from
        // the card: a channel of 100 against a text channel of 200 becomes 135.
        titleColor = iconColor = toolkit::Color::lerp(color, tokens.text, 0.35);
    }
    toolkit::FlexOptions lines;
    lines.mainAxisSize = toolkit::MainAxisSize::Min;
    lines.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    lines.spacing = 4;
    // The disc around the icon is round because its radius is half its side: an icon of 26 with 10
    // of padding on both sides makes 46, and 46 / 2 = 23. A change to OrderStatusIcon::kSize or to
    // the padding needs a new radius here.
    return xbSurface(
        {.fill = xbTint(color, 0.10, tokens.card),
         .border = xbTint(color, 0.26, tokens.card),
         .radius = 16},
        toolkit::EdgeInsets::all(16),
        toolkit::Flex::row({
            xbSurface({.fill = xbTint(color, 0.16, tokens.card), .radius = 23},
                      toolkit::EdgeInsets::all(10),
                      std::make_shared<OrderStatusIcon>(status, iconColor)),
            paymentGap(14),
            toolkit::Flexible::expanded(toolkit::Flex::column(
                {std::make_shared<toolkit::Text>(QString::fromStdString(look.title),
                                                 xbTextStyle(17, 700, titleColor)),
                 std::make_shared<toolkit::Text>(QString::fromStdString(look.text),
                                                 xbTextStyle(13, 400, tokens.textMuted, 1.5))},
                lines)),
        }));
}

// Owns the model and ties its life to the page. The widgets hold no order data between builds;
// each build reads the model afresh.
class OrderPaymentState final : public ui::ScreenState<OrderPaymentPage> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        (void)context;
        // The layout is chosen from the width the page is really given, not from the window. At
        // 840 it takes two columns, at 839 one.
        return std::make_shared<toolkit::LayoutBuilder>(
            [this](toolkit::BuildContext& inner, const toolkit::BoxConstraints& constraints) {
                const bool wide = constraints.maxWidth >= OrderPaymentPage::kWideFrom;
                XbAsyncViewOptions body;
                // A retry counts as its own state, so loading is reported as false while retrying
                // is true and the view never gets both flags together.
                body.loading = m_model->loading() && !m_model->retrying();
                body.retrying = m_model->retrying();
                body.loadError = m_model->loadError();
                body.errorText = QStringLiteral("加载订单失败");
                body.onRetry = [this] { spawnAction(m_model->load(true)); };
                // The content is built through a callback, so content() runs when the view asks
                // for it and reads the order at that moment.
                body.builder = [this, wide](toolkit::BuildContext& c) { return content(c, wide); };
                (void)inner;
                return std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
                    .title = QStringLiteral("订单详情"),
                    .body = std::make_shared<XbAsyncView>(std::move(body)),
                    .maxWidth = wide ? std::optional<double>(1000) : std::nullopt});
            });
    }

protected:
    // The order of the steps matters: the ports are filled first, then moved into the model, then
    // the listeners that use the model are attached, and the first load starts last.
    void initState() override
    {
        reactive::Container& container = component().container();
        XbOrderPaymentPorts ports;
        // The service is read at each call instead of being stored, so the model gets the current
        // one after the provider has replaced it. The container is captured by reference here and
        // must outlive the model.
        ports.service = [&container] { return container.read(xboardServiceProvider); };
        ports.timers = &container.timers();
        ports.openLink = component().hooks().openLink;
        // The model can finish work after the page has left the tree, so the callbacks for toasts
        // and redraws check isMounted before they use the context or call setState.
        ports.showShortToast = [this](const std::string& text) {
            if (isMounted())
                XbCenterToast::showShort(context(), QString::fromStdString(text));
        };
        // Returns a function that closes the toast it has just shown, so the model can take it
        // down early. When the page is not mounted nothing is shown and the returned function is
        // empty, so a caller has to test it before calling it.
        ports.showStatusToast = [this](const XbOrderStatusToast& toast) -> std::function<void()> {
            if (!isMounted())
                return {};
            XbToastOptions options;
            options.duration = XbOrderStatusToast::kDuration;
            options.title = QString::fromStdString(toast.title);
            options.tone = toast.tone;
            options.icon = xbOrderGlyph(toast.glyph);
            std::shared_ptr<XbToastDismiss> dismiss =
                XbCenterToast::show(context(), QString::fromStdString(toast.message), options);
            // The handle is shared and captured by value, which lets the closer be used after this
            // callback has returned. A null handle makes it do nothing.
            return [dismiss] {
                if (dismiss)
                    (*dismiss)();
            };
        };
        ports.showQrDialog = [this](std::string content) { return showQrDialog(content); };
        // This lambda is no coroutine itself: it hands on the dialog's task, whose bool is the
        // user's answer.
        ports.confirmCancel = [this]() -> QCoro::Task<bool> {
            return showXbConfirmDialog(context(),
                                       {.confirmLabel = QStringLiteral("确定取消"),
                                        .message = QStringLiteral("确定取消这笔订单吗？"),
                                        .title = QStringLiteral("取消订单"),
                                        .cancelLabel = QStringLiteral("再想想"),
                                        .destructive = true});
        };
        // Runs the work that follows a payment. It captures only the container and not the page,
        // and it does nothing unless start-up has finished and the user is signed in.
        ports.paidFollowUp = [&container] {
            const bool ready = container.read(bootstrapReadyProvider);
            const bool signedIn = container.read(authStateProvider) == AuthState::Authenticated;
            if (!ready || !signedIn)
                return;
            // The sync is spawned and not awaited, so the profile is invalidated at once, without
            // waiting for the sync to end.
            reactive::spawn(container.read(subscriptionServiceProvider)->sync(SyncForce::Yes),
                            "OrderPaymentPage::paidSync");
            container.invalidate(userProfileProvider);
        };
        ports.changed = [this] {
            if (isMounted())
                setState();
        };
        m_model =
            std::make_unique<XbOrderPaymentModel>(component().tradeNo(), std::move(ports), true);
        // A provider may report a value equal to the last one; only a real change is passed on. A
        // null previous means there is nothing to compare with and counts as a change. The service
        // listener below follows the same rule, comparing the pointers and not what they point to.
        listen(authStateProvider, [this](const AuthState* previous, const AuthState& next) {
            if (!previous || *previous != next)
                m_model->loginChanged();
        });
        listen(xboardServiceProvider, [this](const std::shared_ptr<client::XboardService>* previous,
                                             const std::shared_ptr<client::XboardService>& next) {
            if (!previous || *previous != next)
                spawnAction(m_model->serviceChanged());
        });
        spawnAction(m_model->load());
    }

    // The same state can be kept while its component is replaced. The model took the trade number
    // once in initState, so a new number has to be handed to it here, or the page would go on
    // showing the old order.
    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const OrderPaymentPage&>(old).tradeNo() != component().tradeNo())
            spawnAction(m_model->showOrder(component().tradeNo()));
    }

    // This method can run many times, but the lifecycle is looked up and subscribed to just once.
    // It needs the model from initState to be there already.
    void didChangeDependencies() override
    {
        if (m_lifecycleWatched)
            return;
        // Set before the null check, so a view without a lifecycle notifier is not searched again
        // on later calls.
        m_lifecycleWatched = true;
        m_lifecycle = toolkit::ViewScope::of(context()).lifecycle;
        if (!m_lifecycle)
            return;
        // The current value is passed on by hand because the subscription reports changes only;
        // without this line the model would not know its state until the first switch. Anything
        // but Resumed counts as background.
        m_model->setForeground(m_lifecycle->value() == toolkit::AppLifecycleState::Resumed);
        m_lifecycleSubscription = toolkit::ListenerSubscription(*m_lifecycle, [this] {
            m_model->setForeground(m_lifecycle->value() == toolkit::AppLifecycleState::Resumed);
        });
    }

    void dispose() override
    {
        // Assigning an empty subscription detaches the listener first, so no lifecycle change can
        // reach the model once it is disposed.
        m_lifecycleSubscription = {};
        m_model->dispose();
        // The plan and traffic may have changed while the user was here.
        component().container().invalidate(userProfileProvider);
    }

private:
    // Starts a model action from a plain callback that cannot await it. The task is moved into the
    // spawn, which then owns it, and the label names the page there.
    static void spawnAction(QCoro::Task<void> task)
    {
        reactive::spawn(std::move(task), "OrderPaymentPage");
    }

    // The text is taken by value so that it lives in the coroutine frame for as long as the dialog
    // is open. The caller's task ends only when the dialog's task does.
    QCoro::Task<void> showQrDialog(std::string content)
    {
        QCoro::Task<void> shown = showPaymentQrDialog(context(), QString::fromStdString(content));
        co_await std::move(shown);
    }

    // Builds two groups, the order's own cards and the side part with what can still be done, and
    // then places them beside or below each other. A model without an order gives a short message
    // instead, so the cards below can rely on one.
    ComponentPtr content(toolkit::BuildContext& context, bool wide)
    {
        const std::optional<OrderDetail>& order = m_model->order();
        if (!order) {
            return std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(
                QStringLiteral("订单不存在"),
                xbTextStyle(14, 400, XbTokens::of(context).textMuted)));
        }
        const XbOrderStatus status = order->summary.status;
        std::vector<ComponentPtr> cards{statusCard(context, status), paymentGap(),
                                        productCard(*order), paymentGap(),
                                        orderCard(context, *order)};
        // What goes in depends on the status: a pending order gets the payment methods, and an
        // order that isOpenOrder accepts gets the actions. For any other status the list stays
        // empty.
        std::vector<ComponentPtr> side;
        if (status == XbOrderStatus::Pending) {
            side.push_back(methodsCard(context));
            side.push_back(paymentGap(16));
        }
        if (isOpenOrder(status))
            side.push_back(actions(context, status));

        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        ComponentPtr laidOut;
        if (wide) {
            toolkit::FlexOptions row;
            row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
            // The flex factors split the free width 21 to 19. If 1000 is available, the padding
            // takes 32 and the gap 16, which leaves 952: about 500 for the cards and 452 for the
            // side.
            laidOut = toolkit::Flex::row(
                {toolkit::Flexible::expanded(toolkit::Flex::column(std::move(cards), column), 21),
                 paymentGap(16),
                 toolkit::Flexible::expanded(toolkit::Flex::column(std::move(side), column), 19)},
                row);
        } else {
            cards.push_back(paymentGap(16));
            // In one column the side parts are moved to the end of the cards, so side holds only
            // null pointers afterwards and must not be used again.
            for (ComponentPtr& part : side)
                cards.push_back(std::move(part));
            laidOut = toolkit::Flex::column(std::move(cards), column);
        }
        return std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{}, std::move(laidOut), toolkit::EdgeInsets::all(16));
    }

    ComponentPtr productCard(const OrderDetail& order) const
    {
        return std::make_shared<XbSectionCard>(
            QStringLiteral("产品信息"),
            orderRows({orderInfoRow(QStringLiteral("套餐名称"), orderTitleOf(order.summary)),
                       orderInfoRow(QStringLiteral("周期"),
                                    QString::fromStdString(xbPeriodLabel(order.summary.period)))}));
    }

    // Lists the number, the time, the optional amounts and, under a thin line, the total. The rows
    // are collected in a vector because the number of amounts varies.
    ComponentPtr orderCard(toolkit::BuildContext& context, const OrderDetail& order)
    {
        const XbTokens& tokens = XbTokens::of(context);
        const QString tradeNo = QString::fromStdString(order.summary.tradeNo);
        std::vector<ComponentPtr> rows{
            orderCopyableRow(QStringLiteral("订单号"), tradeNo,
                             [this, tradeNo] { copyTradeNo(tradeNo); }),
            orderInfoRow(QStringLiteral("创建时间"), orderTimeText(order.summary.createdAt)),
        };
        // An amount without a value gets no row at all, while a present 0 still gets one, since
        // the test is on the optional and not on the number. The label goes through fromUtf8
        // because it arrives as a plain char string.
        const auto amountRow = [&rows](const char* label, const std::optional<double>& yuan) {
            if (yuan)
                rows.push_back(orderInfoRow(QString::fromUtf8(label),
                                            QString::fromStdString(xbMoneyText(*yuan))));
        };
        amountRow("余额抵扣", order.balanceAmountYuan);
        amountRow("优惠券", order.discountAmountYuan);
        amountRow("手续费", order.handlingAmountYuan);
        const toolkit::TextStyle amount =
            xbTextStyle(21, 700, toolkit::Color(lumiq::colorSchemeOf(context).primary));
        rows.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 10));
        rows.push_back(xbSurface({.fill = tokens.outline}, {},
                                 toolkit::ConstrainedBox::sized(std::nullopt, 1)));
        rows.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 10));
        rows.push_back(toolkit::Flex::row({
            toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                QStringLiteral("含手续费总额"), xbTextStyle(14, 600, tokens.text), xbOneLine())),
            std::make_shared<toolkit::Text>(
                QString::fromStdString(xbMoneyText(order.summary.totalAmountYuan)), amount),
        }));
        return std::make_shared<XbSectionCard>(QStringLiteral("订单信息"),
                                               orderRows(std::move(rows)));
    }

    // Writes through the page's hook, so the clipboard can be replaced from outside, and then
    // confirms with a message.
    void copyTradeNo(const QString& tradeNo)
    {
        component().hooks().writeClipboard(tradeNo.toStdString());
        XbMessenger::show(context(), QStringLiteral("订单号已复制"));
    }

    // Shows one of three things: a failure with a reload button, a note that there are no methods,
    // or the list to choose from.
    ComponentPtr methodsCard(toolkit::BuildContext& context)
    {
        const XbTokens& tokens = XbTokens::of(context);
        const bool locked = m_model->actionsLocked();
        std::vector<ComponentPtr> rows;
        // Failure is tested before emptiness; the other way round, a failed load that left an
        // empty list would read as having no methods on offer.
        if (m_model->methodsFailed()) {
            lumiq::LabelButtonOptions reload;
            // While the model is locked the callback stays empty, so a tap cannot start a second
            // action. The method tiles and the buttons in actions() follow the same rule.
            if (!locked)
                reload.onPressed = [this] { spawnAction(m_model->reloadMethods()); };
            rows.push_back(std::make_shared<toolkit::Text>(
                QStringLiteral("支付方式加载失败"), xbTextStyle(13.5, 400, tokens.textMuted)));
            rows.push_back(paymentGap(10));
            rows.push_back(std::make_shared<lumiq::OutlinedButton>(
                std::move(reload), std::make_shared<toolkit::Text>(QStringLiteral("重新加载"))));
        } else if (m_model->methods().empty()) {
            rows.push_back(std::make_shared<toolkit::Text>(
                QStringLiteral("暂无可用支付方式"), xbTextStyle(13.5, 400, tokens.textMuted)));
        } else {
            for (const PaymentMethodItem& method : m_model->methods()) {
                // The gap goes in before each tile but the first, so three methods get two gaps
                // and none hangs at the end.
                if (!rows.empty())
                    rows.push_back(paymentGap(10));
                const bool selected = m_model->selectedMethodId() == method.id;
                rows.push_back(std::make_shared<XbSelectableOption>(
                    selected,
                    locked ? std::function<void()>()
                           : std::function<void()>(
                                 [this, id = method.id] { m_model->selectMethod(id); }),
                    methodTile(context, method, selected)));
            }
        }
        return std::make_shared<XbSectionCard>(QStringLiteral("支付方式"),
                                               orderRows(std::move(rows)));
    }

    // The selection shows twice here, in the glyph and in its colour. The fee line is added only
    // when paymentFeeText returns a text.
    static ComponentPtr methodTile(toolkit::BuildContext& context, const PaymentMethodItem& method,
                                   bool selected)
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary = toolkit::Color(lumiq::colorSchemeOf(context).primary);
        toolkit::FlexOptions lines;
        lines.mainAxisSize = toolkit::MainAxisSize::Min;
        lines.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        lines.spacing = 3;
        std::vector<ComponentPtr> text{std::make_shared<toolkit::Text>(
            QString::fromStdString(method.name), xbTextStyle(14.5, 600, tokens.text))};
        if (const std::optional<QString> fee = paymentFeeText(method))
            text.push_back(
                std::make_shared<toolkit::Text>(*fee, xbTextStyle(12, 400, tokens.textMuted)));
        lumiq::GlyphIconOptions mark;
        mark.size = 20;
        mark.color = selected ? primary : tokens.textMuted;
        return toolkit::Flex::row({
            toolkit::Flexible::expanded(toolkit::Flex::column(std::move(text), lines)),
            std::make_shared<lumiq::GlyphIcon>(
                selected ? xbOrderGlyph(XbOrderGlyph::CheckCircle) : xbRadioGlyph(), mark),
        });
    }

    // A pending order gets pay, cancel and check; any other status that reaches this method gets
    // only the check and a note that the status updates by itself.
    ComponentPtr actions(toolkit::BuildContext& context, XbOrderStatus status)
    {
        const XbTokens& tokens = XbTokens::of(context);
        const bool locked = m_model->actionsLocked();
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        std::vector<ComponentPtr> parts;
        if (status == XbOrderStatus::Pending) {
            // Locked and busy are separate: locked takes the tap away, busy alone sets the
            // button's busy look. The button can therefore be locked by another action without
            // looking busy.
            parts.push_back(std::make_shared<XbPrimaryButton>(
                QStringLiteral("立即支付"), xbPaymentGlyph(),
                locked ? std::function<void()>()
                       : std::function<void()>([this] { spawnAction(m_model->pay()); }),
                m_model->busy() ? XbButtonBusy::Yes : XbButtonBusy::No));
            parts.push_back(paymentGap(10));
            lumiq::LabelButtonOptions cancel;
            if (!locked)
                cancel.onPressed = [this] { spawnAction(m_model->cancel()); };
            parts.push_back(std::make_shared<lumiq::OutlinedButton>(
                std::move(cancel), std::make_shared<toolkit::Text>(QStringLiteral("取消订单"))));
            parts.push_back(paymentGap(6));
        }
        lumiq::LabelButtonOptions check;
        if (!locked)
            check.onPressed = [this] { spawnAction(m_model->checkStatus()); };
        QString checkLabel = QStringLiteral("检测支付状态");
        // A running check wins over an earlier failure, so a repeated check shows the spinner and
        // not the label that asks for a new try.
        if (m_model->checking()) {
            checkLabel = QStringLiteral("正在检测…");
            check.icon = std::make_shared<XbSpinner>(tokens.textMuted, 14, 2);
        } else if (m_model->lastCheckFailed()) {
            checkLabel = QStringLiteral("重新检测");
        }
        parts.push_back(std::make_shared<lumiq::TextButton>(
            std::move(check), std::make_shared<toolkit::Text>(checkLabel)));
        parts.push_back(std::make_shared<toolkit::Text>(
            status == XbOrderStatus::Pending ? QStringLiteral("付款后返回此页，可检测订单状态。")
                                             : QStringLiteral("订单状态将自动更新，无需重复支付。"),
            xbTextStyle(12, 400, tokens.textMuted), xbCentred()));
        return toolkit::Flex::column(std::move(parts), column);
    }

    // Created in initState and used by every callback of this state, so it has to live as long as
    // they can run.
    std::unique_ptr<XbOrderPaymentModel> m_model;
    // Not owned. It stays null when the view has no lifecycle notifier, and the subscription below
    // exists only when it is set.
    toolkit::ValueNotifier<toolkit::AppLifecycleState>* m_lifecycle = nullptr;
    toolkit::ListenerSubscription m_lifecycleSubscription;
    bool m_lifecycleWatched = false;
};

} // namespace

std::unique_ptr<toolkit::State> OrderPaymentPage::createState() const
{
    return std::make_unique<OrderPaymentState>();
}

} // namespace xbpanel
