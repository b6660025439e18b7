#include "app/xboard/pages/orders/order_list_page.h"

#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/pages/orders/order_views.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_async_view.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_refresh_indicator.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tag.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_region.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr XbOrderTile::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const XbOrderTagLook look = orderTagLook(m_order.status);
    const toolkit::Color color(look.argb);
    lumiq::GlyphIconOptions icon;
    icon.size = 20;
    icon.color = color;
    XbEmojiTextOptions title;
    title.style = xbTextStyle(14.5, 600, tokens.text);
    title.maxLines = 1;
    title.overflow = toolkit::TextOverflow::Ellipsis;
    title.softWrap = false;
    toolkit::FlexOptions lines;
    lines.mainAxisSize = toolkit::MainAxisSize::Min;
    lines.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    lines.spacing = 4;
    toolkit::FlexOptions trailing = lines;
    trailing.crossAxisAlignment = toolkit::CrossAxisAlignment::End;
    const QString subtitle = QString::fromStdString(xbPeriodLabel(m_order.period)) +
                             QStringLiteral(" · ") +
                             QString::fromStdString(formatXbDate(m_order.createdAt));
    ComponentPtr row = toolkit::Flex::row({
        xbSurface({.fill = xbTint(color, 0.12, tokens.card), .radius = 10},
                  toolkit::EdgeInsets::all(9),
                  std::make_shared<lumiq::GlyphIcon>(xbOrderGlyph(look.glyph), icon)),
        toolkit::ConstrainedBox::sized(12, std::nullopt),
        toolkit::Flexible::expanded(toolkit::Flex::column(
            {std::make_shared<XbEmojiText>(orderTitleOf(m_order), title),
             std::make_shared<toolkit::Text>(subtitle, xbTextStyle(12, 400, tokens.textMuted),
                                             xbOneLine())},
            lines)),
        toolkit::ConstrainedBox::sized(10, std::nullopt),
        toolkit::Flex::column({std::make_shared<toolkit::Text>(
                                   QString::fromStdString(xbMoneyText(m_order.totalAmountYuan)),
                                   xbTextStyle(15, 700, tokens.text)),
                               std::make_shared<XbTag>(QString::fromStdString(look.label), color)},
                              trailing),
    });
    lumiq::PressRegionOptions press;
    press.onTap = m_onTap;
    press.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(16));
    press.overlayColor = lumiq::StateOverlay{};
    return xbSurface(
        {.fill = tokens.card, .border = tokens.outline, .radius = 16, .shadows = {tokens.shadow}},
        {},
        std::make_shared<lumiq::PressRegion>(
            std::move(press),
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(14), row)));
}

namespace {

using OrderList = std::vector<OrderSummary>;

class OrderListState final : public toolkit::StateOf<OrderListPage> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        (void)context;
        XbAsyncViewOptions body;
        body.loading = !m_orders && !m_error && !m_refreshing;
        body.retrying = m_refreshing;
        body.loadError = m_error;
        body.errorText = QStringLiteral("加载订单失败");
        body.skeleton = XbSkeletonKind::List;
        body.onRetry = [this] { reactive::spawn(reload(), "OrderListPage::retry"); };
        body.builder = [this](toolkit::BuildContext& c) { return list(c); };
        return std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
            .title = QStringLiteral("我的订单"),
            .body = std::make_shared<XbRefreshIndicator>(
                [this] { return reload(); }, std::make_shared<XbAsyncView>(std::move(body))),
            .maxWidth = 1000});
    }

    // Fetches again, showing the refresh banner until the fetch ends; a later reload wins.
    QCoro::Task<void> reload()
    {
        if (!isMounted())
            co_return;
        setState([this] { m_refreshing = true; });
        co_await fetch();
    }

protected:
    void initState() override { reactive::spawn(fetch(), "OrderListPage::fetch"); }

private:
    QCoro::Task<void> fetch()
    {
        const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
        const long long generation = ++m_generation;
        std::shared_ptr<client::XboardService> service =
            component().container().read(xboardServiceProvider);
        const XbResult<XbPagedList<OrderSummary>> answer = co_await service->getOrders();
        if (!watch.isAlive() || !isMounted() || generation != m_generation)
            co_return;
        setState([&] {
            m_refreshing = false;
            if (answer.isSuccess()) {
                m_orders = answer.value().items;
                m_error.reset();
            } else {
                m_orders.reset();
                m_error = std::make_shared<XbDomainError>(answer.error());
            }
        });
    }

    void open(const OrderSummary& order)
    {
        // The list does not wait for the payment page.
        (void)pushXbPage(context(),
                         std::make_shared<OrderPaymentPage>(component().container(), order.tradeNo,
                                                            component().hooks()),
                         xbBrandColor(context()));
    }

    ComponentPtr list(toolkit::BuildContext& context)
    {
        if (!m_orders || m_orders->empty()) {
            toolkit::FlexOptions column;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            return std::make_shared<toolkit::SingleChildScrollView>(
                xbPullableScrolling(),
                toolkit::Flex::column(
                    {toolkit::ConstrainedBox::sized(std::nullopt, 120),
                     std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(
                         QStringLiteral("暂无订单记录"),
                         xbTextStyle(14, 400, XbTokens::of(context).textMuted)))},
                    column));
        }
        const OrderList orders = *m_orders;
        return std::make_shared<toolkit::LayoutBuilder>(
            [this, orders](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                const bool twoPerRow = constraints.maxWidth >= OrderListPage::kTwoPerRowFrom;
                std::vector<ComponentPtr> rows;
                toolkit::FlexOptions column;
                column.mainAxisSize = toolkit::MainAxisSize::Min;
                column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                column.spacing = twoPerRow ? 12 : 8;
                const auto tile = [this](const OrderSummary& order) -> ComponentPtr {
                    return std::make_shared<XbOrderTile>(order, [this, order] { open(order); });
                };
                for (std::size_t i = 0; i < orders.size(); i += twoPerRow ? 2 : 1) {
                    if (!twoPerRow) {
                        rows.push_back(tile(orders[i]));
                        continue;
                    }
                    toolkit::FlexOptions pair;
                    pair.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
                    pair.spacing = 12;
                    rows.push_back(toolkit::Flex::row(
                        {toolkit::Flexible::expanded(tile(orders[i])),
                         toolkit::Flexible::expanded(i + 1 < orders.size()
                                                         ? tile(orders[i + 1])
                                                         : toolkit::ConstrainedBox::sized(0, 0))},
                        pair));
                }
                return ComponentPtr(std::make_shared<toolkit::SingleChildScrollView>(
                    xbPullableScrolling(), toolkit::Flex::column(std::move(rows), column),
                    toolkit::EdgeInsets::all(16)));
            });
    }

    std::optional<OrderList> m_orders;
    std::shared_ptr<const std::exception> m_error;
    bool m_refreshing = false;
    long long m_generation = 0;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> OrderListPage::createState() const
{
    return std::make_unique<OrderListState>();
}

} // namespace xbpanel
