/*
 * Builds two pages that take the same path from provider to screen: the list of commission records
 * and the links for sharing with a friend. Each state watches its provider, turns the loading,
 * failed or loaded value into XbAsyncViewOptions and passes these with a reload callback to
 * holderPage. The builder closures own copies of the loaded data, so they can run after build has
 * returned. There are two ways to load again: onRetry invalidates the provider, while the callback
 * given to holderPage goes through reloadQuietly. Both capture the container by reference, so it
 * must outlive them.
 */
#include "app/xboard/pages/invite/commission_records_page.h"

#include "app/ui/screen_state.h"
#include "app/xboard/pages/invite/holder_page.h"
#include "app/xboard/pages/invite/invite_glyphs.h"
#include "app/xboard/pages/invite/quiet_reload.h"
#include "app/xboard/pages/invite/share_links_card.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_empty_state.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <limits>

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

constexpr unsigned kRecordGreen = 0xFF16A34A;

// Only the middle column is expanded, so the amount keeps its natural width at the right edge and
// the texts take what is left between the icon and the amount.
ComponentPtr recordRow(toolkit::BuildContext& context, const XbCommissionRecord& record)
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color green(kRecordGreen);
    lumiq::GlyphIconOptions icon;
    icon.size = 20;
    icon.color = green;
    toolkit::FlexOptions lines;
    lines.mainAxisSize = toolkit::MainAxisSize::Min;
    lines.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    lines.spacing = 3;
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::symmetric(0, 11),
        toolkit::Flex::row({
            xbSurface({.fill = xbTint(green, 0.12, tokens.card), .radius = 11},
                      toolkit::EdgeInsets::all(10),
                      std::make_shared<lumiq::GlyphIcon>(xbRedeemGlyph(), icon)),
            toolkit::ConstrainedBox::sized(12, std::nullopt),
            toolkit::Flexible::expanded(toolkit::Flex::column(
                {std::make_shared<toolkit::Text>(QStringLiteral("套餐订单返佣"),
                                                 xbTextStyle(14, 600, tokens.text)),
                 std::make_shared<toolkit::Text>(
                     QString::fromStdString(formatXbDateTime(record.createdAt)),
                     xbTextStyle(11.5, 400, tokens.textMuted))},
                lines)),
            toolkit::ConstrainedBox::sized(10, std::nullopt),
            std::make_shared<toolkit::Text>(
                QStringLiteral("+") + QString::fromStdString(xbMoneyText(record.amountYuan)),
                xbTextStyle(16, 700, green)),
        }));
}

// Frames the loaded content of both pages; their empty states are returned without it.
ComponentPtr paddedList(ComponentPtr child)
{
    return std::make_shared<toolkit::SingleChildScrollView>(xbPullableScrolling(), std::move(child),
                                                            toolkit::EdgeInsets{16, 16, 16, 28});
}

// CommissionDialogState::send invalidates commissionRecordsProvider when a request ends
// unconfirmed. Watching the provider here is what brings the reloaded list to this page.
class CommissionRecordsState final : public ui::ScreenState<CommissionRecordsPage> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        (void)context;
        // The callbacks below capture this reference instead of the state, so one that runs after
        // the page has closed does not touch a destroyed state.
        reactive::Container& container = component().container();
        const auto value = watch(commissionRecordsProvider);
        XbAsyncViewOptions body;
        body.loading = value.isLoading();
        body.skeleton = XbSkeletonKind::List;
        // A failure is passed on only when no load is under way, so an earlier error that the
        // value may still carry during a retry is not shown in place of the skeleton.
        if (!value.isLoading() && value.hasError())
            body.loadError = heldFailureOf(value.error());
        body.errorText = QStringLiteral("加载返佣记录失败");
        body.onRetry = [&container] { container.invalidate(commissionRecordsProvider); };
        // Without data this gives an empty list, which the builder cannot tell from a loaded list
        // with no records. The loading and loadError fields carry that difference, so they have to
        // be set along with the builder.
        const std::vector<XbCommissionRecord> records =
            value.data() ? *value.data() : std::vector<XbCommissionRecord>{};
        body.builder = [records](toolkit::BuildContext& c) -> ComponentPtr {
            if (records.empty()) {
                return std::make_shared<XbEmptyState>(
                    xbReceiptGlyph(), QStringLiteral("暂无返佣记录"),
                    QStringLiteral("邀请好友下载注册并成功购买套餐后，返佣记录会显示在这里。"));
            }
            // Read from the context handed to the builder, not the one given to build, so the rows
            // use the theme at the place where they are built.
            const XbTokens& tokens = XbTokens::of(c);
            std::vector<ComponentPtr> rows;
            for (const XbCommissionRecord& record : records) {
                // The line goes before each row except the first, so none hangs at either end of
                // the card: three records give five children, row, line, row, line, row.
                if (!rows.empty())
                    rows.push_back(xbSurface({.fill = tokens.divider}, {},
                                             toolkit::ConstrainedBox::sized(std::nullopt, 1)));
                rows.push_back(recordRow(c, record));
            }
            toolkit::FlexOptions column;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            return paddedList(
                std::make_shared<XbCard>(toolkit::Flex::column(std::move(rows), column),
                                         toolkit::EdgeInsets::symmetric(16, 4)));
        };
        return holderPage(
            QStringLiteral("返佣记录"),
            [&container] { return reloadQuietly(container, commissionRecordsProvider); },
            std::move(body));
    }
};

// Follows the same steps as CommissionRecordsState, but the loaded value can also say that sharing
// is turned off, which the builder treats as its empty case.
class ShareFriendState final : public ui::ScreenState<ShareFriendPage> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        (void)context;
        reactive::Container& container = component().container();
        const auto value = watch(shareLinkProvider);
        XbAsyncViewOptions body;
        body.loading = value.isLoading();
        body.skeleton = XbSkeletonKind::List;
        if (!value.isLoading() && value.hasError())
            body.loadError = heldFailureOf(value.error());
        body.errorText = QStringLiteral("加载分享地址失败");
        body.onRetry = [&container] { container.invalidate(shareLinkProvider); };
        const XbShareLink link = value.data() ? *value.data() : XbShareLink{};
        // Copied out of the component here, so that the builder needs neither this state nor its
        // component when it runs.
        const presentation::ClipboardWriter write = component().writeClipboard();
        body.builder = [link, write](toolkit::BuildContext& c) -> ComponentPtr {
            // The flag alone decides: a link that is not enabled shows the empty state even if its
            // URLs are filled in.
            if (!link.enabled) {
                return std::make_shared<XbEmptyState>(
                    xbLinkOffGlyph(), QStringLiteral("暂无分享地址"),
                    QStringLiteral("管理员尚未配置分享落地页，请稍后再试。"));
            }
            const XbTokens& tokens = XbTokens::of(c);
            lumiq::GlyphIconOptions info;
            info.size = 14;
            info.color = toolkit::Color(lumiq::colorSchemeOf(c).primary);
            toolkit::FlexOptions hintRow;
            // Keeps the icon beside the first line of the hint when the text wraps; centred, it
            // would slide down as the text grows.
            hintRow.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
            toolkit::FlexOptions column;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            // The hint sits 12 below the links card: the 8 high box plus the 4 of its own top
            // inset.
            ComponentPtr content = toolkit::Flex::column(
                {std::make_shared<XbGroupLabel>(
                     QStringLiteral("分享链接 · 复制下载各种平台的客户端")),
                 std::make_shared<XbShareLinksCard>(QString::fromStdString(link.primaryUrl),
                                                    QString::fromStdString(link.backupUrl),
                                                    std::nullopt, write),
                 toolkit::ConstrainedBox::sized(std::nullopt, 8),
                 std::make_shared<toolkit::Padding>(
                     toolkit::EdgeInsets{8, 4, 8, 0},
                     toolkit::Flex::row(
                         {std::make_shared<lumiq::GlyphIcon>(xbInfoGlyph(), info),
                          toolkit::ConstrainedBox::sized(6, std::nullopt),
                          toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                              QStringLiteral(
                                  "复制链接发给好友，好友通过链接下载安装客户端，包括 "
                                  "Windows、iOS、Android、Mac、Linux 平台的各种客户端。"),
                              xbTextStyle(12, 400, tokens.textMuted, 1.7)))},
                         hintRow))},
                column);
            // The width limit needs the Align around it: the Align takes the full width and
            // centres the narrower column in it, while the factor of 1.0 keeps it just as tall as
            // that column inside the scroll view.
            return paddedList(std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{.maxWidth = XbShareLinksCard::kMaxWidth}, content),
                toolkit::Alignment::topCenter, std::nullopt, 1.0));
        };
        // The watch, the retry and this reload must all name the same provider, or a reload would
        // fetch data that the page does not show.
        return holderPage(
            QStringLiteral("分享好友"),
            [&container] { return reloadQuietly(container, shareLinkProvider); }, std::move(body));
    }
};

} // namespace

std::unique_ptr<toolkit::State> CommissionRecordsPage::createState() const
{
    return std::make_unique<CommissionRecordsState>();
}

std::unique_ptr<toolkit::State> ShareFriendPage::createState() const
{
    return std::make_unique<ShareFriendState>();
}

} // namespace xbpanel
