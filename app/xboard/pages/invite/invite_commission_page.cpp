/*
 * Draws the invite and commission page from two providers, the invite figures and the share link,
 * and opens its dialogs and the records page. On each build the state reads both providers, copies
 * their values into a builder closure, and hands loading, error and retry handling to holderPage.
 * Once the width is known, that closure calls `content`, which asks one helper per section for its
 * component and arranges them in one or two columns. The state has no fields of its own, so fresh
 * figures appear when a watched provider changes and the page builds again.
 */
#include "app/xboard/pages/invite/invite_commission_page.h"

#include "app/ui/screen_state.h"
#include "app/xboard/pages/invite/commission_dialog_state.h"
#include "app/xboard/pages/invite/commission_records_page.h"
#include "app/xboard/pages/invite/holder_page.h"
#include "app/xboard/pages/invite/invite_glyphs.h"
#include "app/xboard/pages/invite/quiet_reload.h"
#include "app/xboard/pages/invite/share_links_card.h"
#include "app/xboard/pages/invite/transfer_dialog.h"
#include "app/xboard/pages/invite/withdraw_dialog.h"
#include "app/xboard/pages/invite/withdraw_rule_dialog.h"
#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/view_models/commission_checks.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_list_row.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

// The balance card is painted in the theme's primary colour, so its text and icons use this fixed
// white at various alphas rather than theme tokens. The green below is a plain integer and has to
// be wrapped in a Color before use, as inviteCodeCard does.
constexpr toolkit::Color kInviteWhite{0xFFFFFFFF};
constexpr unsigned kInviteGreen = 0xFF16A34A;

// The gap is a square, so one helper serves rows and columns alike. It therefore takes up room
// across the axis too: a gap of 16 in a row is also 16 high, which goes unnoticed while a
// neighbour is taller.
ComponentPtr inviteGap(double size)
{
    return toolkit::ConstrainedBox::sized(size, size);
}

// Sections are stacked with these options: the column is as tall as its children, and each child
// is stretched to the full width, which is what lets cards fill their column.
toolkit::FlexOptions inviteColumn(double spacing = 0)
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = spacing;
    return column;
}

// Differs from inviteColumn in the cross axis alone: children keep their own width and line up at
// the start, as suits short lines of text inside a card.
toolkit::FlexOptions inviteLines(double spacing = 0)
{
    toolkit::FlexOptions lines = inviteColumn(spacing);
    lines.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    return lines;
}

ComponentPtr inviteIcon(const lumiq::GlyphPtr& glyph, double size, toolkit::Color color)
{
    lumiq::GlyphIconOptions icon;
    icon.size = size;
    icon.color = color;
    return std::make_shared<lumiq::GlyphIcon>(glyph, icon);
}

// Two fixed decimals, with no currency sign and no thousands separator: 1234.5 gives "1234.50" and
// 0 gives "0.00". balanceColumn draws the sign as a separate text so that it can be smaller than
// the number.
QString plainMoney(double yuan)
{
    return QString::number(yuan, 'f', 2);
}

// Looked up from the context at each call rather than kept, so a rebuild after a theme change
// picks up the new colour.
toolkit::Color primaryOf(toolkit::BuildContext& context)
{
    return toolkit::Color(lumiq::colorSchemeOf(context).primary);
}

// One side of the balance card: icon and label, then the amount.
ComponentPtr balanceColumn(const lumiq::GlyphPtr& glyph, const QString& label, double yuan,
                           double signSize, double numberSize, std::optional<QString> note)
{
    const toolkit::Color muted = kInviteWhite.withAlpha(0.8);
    std::vector<ComponentPtr> parts{
        toolkit::Flex::row({inviteIcon(glyph, 14, muted), inviteGap(5),
                            std::make_shared<toolkit::Text>(label, xbTextStyle(12, 500, muted))}),
        inviteGap(6),
        toolkit::Flex::row({std::make_shared<toolkit::Text>(
                                QStringLiteral("¥"), xbTextStyle(signSize, 800, kInviteWhite)),
                            toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                                plainMoney(yuan), xbTextStyle(numberSize, 800, kInviteWhite),
                                [] {
                                    // The number sits in an expanded slot and is held to one line,
                                    // so a very long amount ends in an ellipsis instead of
                                    // wrapping and making this side of the card taller than the
                                    // other.
                                    toolkit::TextOptions options;
                                    options.maxLines = 1;
                                    options.overflow = toolkit::TextOverflow::Ellipsis;
                                    return options;
                                }()))},
                           [] {
                               // The sign and the number have different font sizes (17 and 30 on
                               // the commission side), so they are lined up at their bottom edges.
                               toolkit::FlexOptions row;
                               row.crossAxisAlignment = toolkit::CrossAxisAlignment::End;
                               return row;
                           }()),
    };
    // The note and the gap above it are added together, so a side without a note leaves no empty
    // space below its amount.
    if (note) {
        parts.push_back(inviteGap(7));
        parts.push_back(std::make_shared<toolkit::Text>(*note, xbTextStyle(10.5, 400, muted)));
    }
    return toolkit::Flex::column(std::move(parts), inviteLines());
}

// A tappable pill with a centred icon and label. `onTap` may be null, which is how balanceCard
// passes the locked withdrawal button, and a missing `border` leaves the pill without an outline.
ComponentPtr balanceButton(const lumiq::GlyphPtr& glyph, const QString& label, toolkit::Color fill,
                           toolkit::Color ink, std::optional<toolkit::Color> border,
                           std::function<void()> onTap)
{
    lumiq::PressRegionOptions press;
    press.onTap = std::move(onTap);
    // This radius repeats the 16 of the surface drawn around the press region. Change both
    // together, or the press shape will no longer match the visible corners.
    press.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(16));
    press.overlayColor = lumiq::StateOverlay{};
    toolkit::FlexOptions row;
    row.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
    return xbSurface(
        {.fill = fill, .border = border, .borderWidth = 1.5, .radius = 16}, {},
        std::make_shared<lumiq::PressRegion>(
            std::move(press),
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::symmetric(8, 11),
                toolkit::Flex::row(
                    {inviteIcon(glyph, 17, ink), inviteGap(5),
                     std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
                         label, xbTextStyle(13.5, 600, ink),
                         [] {
                             // The label is flexible and held to one line, so in a narrow half of
                             // the card it is shortened while the icon and the gap keep their
                             // size.
                             toolkit::TextOptions options;
                             options.maxLines = 1;
                             options.overflow = toolkit::TextOverflow::Ellipsis;
                             return options;
                         }()))},
                    row))));
}

// The section helpers receive the loaded values as arguments, while tap handlers reach the page's
// collaborators through `component()`. Several closures built here capture `this`, so they must
// not run after the state is gone.
class InviteState final : public ui::ScreenState<InviteCommissionPage> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        (void)context;
        // A reference to the container the page was given, not a copy. The retry and reload
        // closures below keep using it after build returns, so the container has to outlive them.
        reactive::Container& container = component().container();
        const auto invite = watch(inviteInfoProvider);
        const auto share = watch(shareLinkProvider);
        XbAsyncViewOptions body;
        // Either provider still loading counts as loading for the whole page, so the link section
        // does not pop in later and push the sections below it down.
        body.loading = invite.isLoading() || share.isLoading();
        body.skeleton = XbSkeletonKind::Invite;
        // A failure of the invite figures alone becomes the page's error. A failed share link is
        // not reported: `link` stays empty further down and the share section is left out, while
        // the balances and the code can still be shown.
        if (!invite.isLoading() && invite.hasError())
            body.loadError = heldFailureOf(invite.error());
        body.errorText = QStringLiteral("加载邀请信息失败");
        // Retry invalidates both providers, although the error comes from the first one, so a
        // share link that failed at the same time gets another attempt too.
        body.onRetry = [&container] {
            container.invalidate(inviteInfoProvider);
            container.invalidate(shareLinkProvider);
        };
        // `data()` is tested before it is dereferenced because there is none before a first
        // successful load. A default XbInviteInfo stands in then, so the closures below have a
        // value to capture in every state.
        const XbInviteInfo info = invite.data() ? *invite.data() : XbInviteInfo{};
        std::optional<XbShareLink> link;
        if (!share.isLoading() && !share.hasError() && share.data())
            link = *share.data();
        // The builder runs after build has returned, so `info` and `link` are captured by value.
        // The inner LayoutBuilder copies them again for the same reason.
        body.builder = [this, info, link](toolkit::BuildContext&) {
            return ComponentPtr(std::make_shared<toolkit::LayoutBuilder>(
                [this, info, link](toolkit::BuildContext& c,
                                   const toolkit::BoxConstraints& constraints) {
                    // The number of columns depends on the width this body is really given, not on
                    // the window, and that is known during layout. The limit is inclusive: a width
                    // of exactly kTwoColumnsFrom already gives two columns.
                    return content(c, info, link,
                                   constraints.maxWidth >= InviteCommissionPage::kTwoColumnsFrom);
                }));
        };
        return holderPage(
            QStringLiteral("邀请返佣"),
            [&container] {
                // A pull covers the same two providers as the retry above. A provider newly
                // watched by this page has to be added in both places, or one of the two gestures
                // will leave it stale.
                return reloadQuietly(container, inviteInfoProvider, shareLinkProvider);
            },
            std::move(body), 1000);
    }

private:
    ComponentPtr content(toolkit::BuildContext& context, const XbInviteInfo& info,
                         const std::optional<XbShareLink>& link, bool twoColumns)
    {
        // A missing code and an empty one are folded into one case here, so the helpers need a
        // single test. With "" from the panel, the code card shows its placeholder and no badge,
        // just as it does with no code.
        const std::optional<QString> code =
            info.inviteCode && !info.inviteCode->empty()
                ? std::optional(QString::fromStdString(*info.inviteCode))
                : std::nullopt;
        // The sections are built once, before the layout is chosen, so both arrangements use
        // identical components and differ in order and gaps alone. `links` may be null and must be
        // tested before it is added.
        ComponentPtr balance = balanceCard(context, info);
        ComponentPtr stats = statsGrid(context, info);
        ComponentPtr tip = pendingTip(context);
        ComponentPtr links = shareSection(link, code);
        ComponentPtr codeCard = inviteCodeCard(context, code);
        ComponentPtr flow = flowSection(context);
        ComponentPtr records = recordsEntry();
        ComponentPtr label = std::make_shared<XbGroupLabel>(QStringLiteral("返佣记录"));
        std::vector<ComponentPtr> parts;
        // In two columns the left side holds the balance, the figures, the tip and the records,
        // while sharing, code and flow go to the right. In one column the records move to the very
        // end, after the flow, and their label has to move with them.
        if (twoColumns) {
            std::vector<ComponentPtr> left{balance,       inviteGap(13), stats,  tip,
                                           inviteGap(14), label,         records};
            std::vector<ComponentPtr> right;
            // The gap after the links is added under the same test, so without a share link the
            // code card starts at the top of the column. The single column repeats this pattern.
            if (links) {
                right.push_back(links);
                right.push_back(inviteGap(4));
            }
            right.push_back(codeCard);
            right.push_back(inviteGap(4));
            right.push_back(flow);
            toolkit::FlexOptions row;
            // Start alignment keeps the shorter column at the top instead of centring it against
            // the longer one. Both are expanded with equal weight, so each takes half of the width
            // left after the 20 between them.
            row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
            row.spacing = 20;
            parts.push_back(toolkit::Flex::row({toolkit::Flexible::expanded(toolkit::Flex::column(
                                                    std::move(left), inviteColumn())),
                                                toolkit::Flexible::expanded(toolkit::Flex::column(
                                                    std::move(right), inviteColumn()))},
                                               row));
        } else {
            parts = {balance, inviteGap(13), stats, tip, inviteGap(4)};
            if (links) {
                parts.push_back(links);
                parts.push_back(inviteGap(4));
            }
            // `part` is a copy on purpose: elements of an initializer list are const and cannot be
            // moved from, whereas the copied pointer can be moved into `parts`.
            for (ComponentPtr part : {codeCard, inviteGap(4), flow, inviteGap(14), label, records})
                parts.push_back(std::move(part));
        }
        return std::make_shared<toolkit::SingleChildScrollView>(
            xbPullableScrolling(), toolkit::Flex::column(std::move(parts), inviteColumn()),
            toolkit::EdgeInsets{16, twoColumns ? 16.0 : 12.0, 16, 28});
    }

    // The gradient runs from a lighter to a darker shade of the primary colour, so the card
    // follows the theme. Its buttons open the two commission dialogs, and a help badge lies over
    // the top right.
    ComponentPtr balanceCard(toolkit::BuildContext& context, const XbInviteInfo& info)
    {
        const toolkit::Color primary = primaryOf(context);
        // The shades are mixed rather than fixed: 18% of the way to white for the top left, and
        // 22% of the way to black for the bottom right.
        const toolkit::Color light = toolkit::Color::lerp(primary, kInviteWhite, 0.18);
        const toolkit::Color dark = toolkit::Color::lerp(primary, toolkit::Color(0xFF000000), 0.22);
        // canWithdrawCommission decides between two different buttons. The locked one has a
        // fainter fill, ink and border, a lock icon, no tap handler, and a label stating the
        // amount needed, which is filled in from kWithdrawThresholdYuan.
        const bool canWithdraw = canWithdrawCommission(info.commissionBalanceYuan);
        reactive::Container& container = component().container();
        ComponentPtr withdraw =
            canWithdraw ? balanceButton(xbRedeemGlyph(), QStringLiteral("佣金提现"),
                                        kInviteWhite.withAlpha(0.14), kInviteWhite,
                                        kInviteWhite.withAlpha(0.5),
                                        [this, &container, info] {
                                            // A tap handler returns nothing, so the dialog is
                                            // started with spawn and not waited for. `info` is
                                            // captured by value, so the dialog works with the
                                            // figures that were on screen when this card was
                                            // built.
                                            reactive::spawn(showCommissionDialog<WithdrawDialog>(
                                                                this->context(), container, info),
                                                            "InviteCommissionPage::withdraw");
                                        })
                        : balanceButton(xbLockGlyph(),
                                        QStringLiteral("满 ¥%1 可提现").arg(kWithdrawThresholdYuan),
                                        kInviteWhite.withAlpha(0.10), kInviteWhite.withAlpha(0.55),
                                        kInviteWhite.withAlpha(0.22), nullptr);
        toolkit::FlexOptions top;
        top.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        toolkit::FlexOptions buttons;
        buttons.spacing = 9;
        // The two sides share the width by weights 57 and 43, giving the larger commission figure
        // more room. Gaps and divider take 16 + 1 + 16 = 33 first, so of 333 available, 300 remain
        // and are split into 171 and 129.
        return xbSurface(
            {.fill = primary,
             .gradient = toolkit::LinearGradient{toolkit::Alignment::topLeft,
                                                 toolkit::Alignment::bottomRight,
                                                 {light, primary, dark},
                                                 {}},
             .radius = 22,
             .shadows = {toolkit::BoxShadow{primary.withAlpha(0.45), QPointF(0, 16), 30, -14}}},
            toolkit::EdgeInsets::symmetric(20, 18),
            std::make_shared<toolkit::Stack>(std::vector<ComponentPtr>{
                toolkit::Flex::column(
                    {toolkit::Flex::row(
                         {toolkit::Flexible::expanded(
                              balanceColumn(xbRedeemGlyph(), QStringLiteral("佣金余额"),
                                            info.commissionBalanceYuan, 17, 30, std::nullopt),
                              57),
                          inviteGap(16),
                          xbSurface({.fill = kInviteWhite.withAlpha(0.22)}, {},
                                    toolkit::ConstrainedBox::sized(1, 56)),
                          inviteGap(16),
                          toolkit::Flexible::expanded(
                              balanceColumn(xbPaymentGlyph(), QStringLiteral("账户余额"),
                                            info.balanceYuan, 14, 25,
                                            QStringLiteral("购买套餐可抵扣")),
                              43)},
                         top),
                     inviteGap(26),
                     toolkit::Flex::row({toolkit::Flexible::expanded(balanceButton(
                                             xbSwapGlyph(), QStringLiteral("划转到余额"),
                                             kInviteWhite.withAlpha(0.94), primary, std::nullopt,
                                             [this, &container, info] {
                                                 // Unlike the withdrawal, the transfer button has no
                                                 // threshold here and opens its dialog at any
                                                 // balance, zero included. `container` refers to the
                                                 // page's container itself, so the capture remains
                                                 // valid after balanceCard returns.
                                                 reactive::spawn(
                                                     showCommissionDialog<TransferDialog>(
                                                         this->context(), container, info),
                                                     "InviteCommissionPage::transfer");
                                             })),
                                         toolkit::Flexible::expanded(std::move(withdraw))},
                                        buttons)},
                    inviteColumn()),
                helpBadge()}));
    }

    // The badge at the card's top right corner that explains when a withdrawal is possible.
    ComponentPtr helpBadge()
    {
        // The badge comes after the column in the Stack's list, so it is painted over the card's
        // content. Its top and right offsets of 0 are measured from the Stack, which lies inside
        // the card's padding, so it does not touch the card's edge.
        lumiq::PressRegionOptions press;
        press.onTap = [this] {
            reactive::spawn(showWithdrawRuleDialog(context()), "InviteCommissionPage::rules");
        };
        // A radius of 12 is half of the 24 by 24 box, which makes the badge a circle. The press
        // shape and the surface both use it, so a new box size means changing the radius in both.
        press.shape =
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(12));
        toolkit::Positioned::Edges corner;
        corner.top = 0;
        corner.right = 0;
        return std::make_shared<toolkit::Positioned>(
            corner, std::make_shared<lumiq::PressRegion>(
                        std::move(press),
                        xbSurface({.fill = kInviteWhite.withAlpha(0.28), .radius = 12}, {},
                                  toolkit::ConstrainedBox::sized(
                                      24, 24,
                                      std::make_shared<toolkit::Align>(
                                          inviteIcon(xbHelpGlyph(), 15, kInviteWhite))))));
    }

    ComponentPtr statsGrid(toolkit::BuildContext& context, const XbInviteInfo& info)
    {
        // `tile` is called while statsGrid runs and is not stored, so capturing `context` by
        // reference is fine. Keep it that way: a copy of this lambda used after the call would
        // hold a dangling reference.
        const auto tile = [&context](const lumiq::GlyphPtr& glyph, const QString& label,
                                     const QString& value, const QString& unit) {
            const XbTokens& tokens = XbTokens::of(context);
            const toolkit::Color primary = primaryOf(context);
            std::vector<ComponentPtr> figure{
                std::make_shared<toolkit::Text>(value, xbTextStyle(21, 700, tokens.text, 1))};
            // An empty unit adds no text at all. The two money tiles pass {} for it, so their
            // figure shows just what xbMoneyText returns, while the count and the rate add their
            // units here.
            if (!unit.isEmpty())
                figure.push_back(
                    std::make_shared<toolkit::Text>(unit, xbTextStyle(12, 500, tokens.textMuted)));
            toolkit::FlexOptions baseline;
            // Value and unit are aligned by their bottom edges, not by a text baseline. The
            // value's line height of 1 keeps the extra space beneath its 21-point digits small, so
            // the small unit sits close to their foot.
            baseline.crossAxisAlignment = toolkit::CrossAxisAlignment::End;
            baseline.spacing = 2;
            // Being expanded, the two tiles of a row get equal widths. With 350 available and a
            // spacing of 10, each is 170 wide.
            return toolkit::Flexible::expanded(xbSurface(
                {.fill = tokens.card,
                 .border = tokens.outline,
                 .radius = 16,
                 .shadows = {tokens.shadow}},
                toolkit::EdgeInsets::all(14),
                toolkit::Flex::column(
                    {toolkit::Flex::row(
                         {xbSurface({.fill = xbTint(primary, 0.10, tokens.fill), .radius = 8},
                                    toolkit::EdgeInsets::all(5.5), inviteIcon(glyph, 15, primary)),
                          inviteGap(7),
                          toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                              label, xbTextStyle(12, 400, tokens.textMuted),
                              [] {
                                  toolkit::TextOptions options;
                                  options.maxLines = 1;
                                  options.overflow = toolkit::TextOverflow::Ellipsis;
                                  return options;
                              }()))}),
                     inviteGap(9), toolkit::Flex::row(std::move(figure), baseline)},
                    inviteLines())));
        };
        // The spacing of 10 between the tiles of a row matches the one passed to inviteColumn
        // below for the rows, so the four tiles form an even grid.
        toolkit::FlexOptions row;
        row.spacing = 10;
        return toolkit::Flex::column(
            {toolkit::Flex::row(
                 {tile(xbOrderGlyph(XbOrderGlyph::CheckCircle), QStringLiteral("已注册用户"),
                       QString::number(info.registeredUsers), QStringLiteral("人")),
                  tile(xbOrderGlyph(XbOrderGlyph::Hourglass), QStringLiteral("确认中佣金"),
                       QString::fromStdString(xbMoneyText(info.pendingCommissionYuan)), {})},
                 row),
             toolkit::Flex::row(
                 {tile(xbRedeemGlyph(), QStringLiteral("累计获得佣金"),
                       QString::fromStdString(xbMoneyText(info.totalCommissionYuan)), {}),
                  tile(xbInfoGlyph(), QStringLiteral("返佣比例"),
                       QString::number(info.commissionRatePercent), QStringLiteral("%"))},
                 row)},
            inviteColumn(10));
    }

    // The waiting time of 3 days is part of this fixed text and is not read from the provider, so
    // a different period on the panel means editing the sentence by hand.
    static ComponentPtr pendingTip(toolkit::BuildContext& context)
    {
        const XbTokens& tokens = XbTokens::of(context);
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{4, 10, 4, 0},
            toolkit::Flex::row(
                {inviteIcon(xbInfoGlyph(), 14, primaryOf(context)), inviteGap(6),
                 toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                     QStringLiteral("「确认中佣金」为好友新订单产生的待确认返佣，将在 3 "
                                    "天后自动确认到账并计入佣金余额。"),
                     xbTextStyle(11.5, 400, tokens.textMuted, 1.6)))},
                row));
    }

    ComponentPtr shareSection(const std::optional<XbShareLink>& link,
                              const std::optional<QString>& code)
    {
        // Returns null when there is no link, which covers loading and failure as well, or when
        // the panel has sharing switched off. `content` relies on this null to drop the section
        // together with its gap.
        if (!link || !link->enabled)
            return nullptr;
        // The card also receives the code, which may be absent, and the page's own clipboard
        // writer, so copying a link goes through the same writer as copying the code.
        return toolkit::Flex::column(
            {std::make_shared<XbGroupLabel>(QStringLiteral("分享链接 · 复制下载各种平台的客户端")),
             std::make_shared<XbShareLinksCard>(QString::fromStdString(link->primaryUrl),
                                                QString::fromStdString(link->backupUrl), code,
                                                component().writeClipboard())},
            inviteColumn());
    }

    // The code decides three things together: the "in effect" badge, the text in the field and
    // whether the copy button has a handler. Without a code the card keeps its shape and shows the
    // "being generated" placeholder instead.
    ComponentPtr inviteCodeCard(toolkit::BuildContext& context, const std::optional<QString>& code)
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary = primaryOf(context);
        const toolkit::Color green(kInviteGreen);
        std::vector<ComponentPtr> header{
            inviteIcon(xbReceiptGlyph(), 16, primary), inviteGap(7),
            toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                QStringLiteral("我的邀请码"), xbTextStyle(12.5, 600, tokens.textMuted)))};
        if (code) {
            header.push_back(xbSurface(
                {.fill = xbTint(green, 0.12, tokens.card), .radius = 8},
                toolkit::EdgeInsets::symmetric(9, 3),
                toolkit::Flex::row({inviteIcon(xbOrderGlyph(XbOrderGlyph::CheckCircle), 12, green),
                                    inviteGap(3),
                                    std::make_shared<toolkit::Text>(QStringLiteral("已生效"),
                                                                    xbTextStyle(10.5, 600, green))},
                                   [] {
                                       // Minimum size keeps the badge as wide as its icon and
                                       // text. The title before it is expanded and so pushes the
                                       // badge to the end of the header.
                                       toolkit::FlexOptions row;
                                       row.mainAxisSize = toolkit::MainAxisSize::Min;
                                       return row;
                                   }())));
        }
        toolkit::TextStyle codeStyle = xbTextStyle(20, 800, tokens.text);
        codeStyle.fontFamily = QStringLiteral("monospace");
        // Further fixed-width families are listed for systems where the first name finds no font.
        // Equal character widths and the added letter spacing make a code easier to read out and
        // compare.
        codeStyle.fontFamilyFallback =
            QStringList{"Menlo", "Consolas", "DejaVu Sans Mono", "Courier New"};
        codeStyle.letterSpacing = 3;
        lumiq::LabelButtonOptions copy;
        copy.icon = inviteIcon(xbCopyGlyph(), 15, kInviteWhite);
        if (code) {
            // The closure owns its copy of the code, because `code` is a reference to a local of
            // `content` and is gone by the time of a tap. The writer and the context are looked up
            // at the tap, so they are the current ones.
            copy.onPressed = [this, text = *code] {
                component().writeClipboard()(text.toStdString());
                XbCenterToast::showShort(this->context(), QStringLiteral("邀请码已复制"));
            };
        }
        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.overflow = toolkit::TextOverflow::Ellipsis;
        return toolkit::Flex::column(
            {std::make_shared<XbGroupLabel>(QStringLiteral("我的邀请码")),
             std::make_shared<XbCard>(toolkit::Flex::column(
                 {toolkit::Flex::row(std::move(header)), inviteGap(12),
                  xbSurface({.fill = xbTint(primary, 0.06, tokens.fill),
                             .border = xbTint(primary, 0.16, tokens.outline),
                             .radius = 16},
                            toolkit::EdgeInsets{16, 6, 6, 6},
                            toolkit::Flex::row(
                                {toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                                     code ? *code : QStringLiteral("生成中…"), codeStyle, oneLine)),
                                 inviteGap(10),
                                 std::make_shared<lumiq::FilledButton>(
                                     std::move(copy),
                                     std::make_shared<toolkit::Text>(QStringLiteral("复制")))})),
                  inviteGap(11),
                  toolkit::Flex::row({inviteIcon(xbInfoGlyph(), 14, kXbWarningAccent), inviteGap(5),
                                      toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                                          QStringLiteral("该邀请码可以无限次使用"),
                                          xbTextStyle(11.5, 400, tokens.textMuted, 1.6)))})},
                 inviteColumn()))},
            inviteColumn());
    }

    // Draws the five steps from sharing to commission as icons joined by lines, then a paragraph
    // that explains them. It needs nothing but the theme from the context, hence static.
    static ComponentPtr flowSection(toolkit::BuildContext& context)
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary = primaryOf(context);
        struct Step {
            lumiq::GlyphPtr glyph;
            const char* label;
        };
        const std::vector<Step> steps{{xbLinkGlyph(), "分享"},
                                      {xbReceiptGlyph(), "下载"},
                                      {xbOrderGlyph(XbOrderGlyph::CheckCircle), "注册"},
                                      {xbPaymentGlyph(), "购买"},
                                      {xbRedeemGlyph(), "返佣"}};
        std::vector<ComponentPtr> row;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const bool last = i + 1 == steps.size();
            // A connecting line goes before each step except the first, so five steps give four
            // lines and nine children. The lines are expanded and share the width left over by the
            // steps, which spreads the icons evenly.
            if (i > 0) {
                row.push_back(toolkit::Flexible::expanded(std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{0, 0, 0, 22},
                    xbSurface({.fill = xbTint(primary, 0.18, tokens.outline)}, {},
                              toolkit::ConstrainedBox::sized(std::nullopt, 2)))));
            }
            // The last step, the commission itself, stands out with a solid primary fill, a white
            // icon and no border. Icon and padding make 20 + 10 + 10 = 40, so the radius of 20
            // gives a circle.
            row.push_back(toolkit::Flex::column(
                {xbSurface({.fill = last ? primary : xbTint(primary, 0.09, tokens.fill),
                            .border = last ? std::nullopt
                                           : std::optional(xbTint(primary, 0.22, tokens.outline)),
                            .borderWidth = 1.5,
                            .radius = 20},
                           toolkit::EdgeInsets::all(10),
                           inviteIcon(steps[i].glyph, 20, last ? kInviteWhite : primary)),
                 inviteGap(8),
                 std::make_shared<toolkit::Text>(QString::fromUtf8(steps[i].label),
                                                 xbTextStyle(11.5, 600, tokens.text))},
                [] {
                    toolkit::FlexOptions column;
                    column.mainAxisSize = toolkit::MainAxisSize::Min;
                    return column;
                }()));
        }
        toolkit::FlexOptions stepRow;
        // Children are aligned at the bottom of the row, which would put the connecting lines
        // level with the labels. The bottom padding of 22 around each line is what lifts it
        // towards the icons, so adjust it along with the label size or the gap of 8.
        stepRow.crossAxisAlignment = toolkit::CrossAxisAlignment::End;
        const toolkit::TextStyle plain = xbTextStyle(12, 400, tokens.textMuted, 1.7);
        const toolkit::TextStyle strong = xbTextStyle(12, 600, tokens.text, 1.7);
        // The outer span has no text of its own and just holds the pieces, which lets the
        // emphasised words wrap with the rest as one paragraph. Both styles share size 12 and line
        // height 1.7, so emphasis does not disturb the line spacing.
        toolkit::TextSpan paragraph{{}, plain, {}};
        // The pieces are joined in this order without separators, so punctuation belongs to the
        // pieces themselves. They are read as UTF-8, which the compiled string literals must
        // therefore be.
        for (const auto& [text, emphasised] : std::vector<std::pair<const char*, bool>>{
                 {"好友通过你的链接", false},
                 {"下载", true},
                 {"客户端、", false},
                 {"注册", true},
                 {"时填写你的邀请码并成功", false},
                 {"购买", true},
                 {"套餐后，你将获得订单金额一定比例的返佣。", false}})
            paragraph.children.push_back(
                toolkit::TextSpan{QString::fromUtf8(text), emphasised ? strong : plain, {}});
        return toolkit::Flex::column(
            {std::make_shared<XbGroupLabel>(QStringLiteral("返佣流程")),
             std::make_shared<XbCard>(toolkit::Flex::column(
                 {toolkit::Flex::row(std::move(row), stepRow), inviteGap(14),
                  xbSurface({.fill = tokens.divider}, {},
                            toolkit::ConstrainedBox::sized(std::nullopt, 1)),
                  inviteGap(13),
                  std::make_shared<toolkit::Text>(std::move(paragraph), toolkit::TextOptions{})},
                 inviteColumn()))},
            inviteColumn());
    }

    ComponentPtr recordsEntry()
    {
        XbListRowOptions options;
        options.showChevron = true;
        // The context, the colour and the container are read at the moment of the tap. The records
        // page gets the same container as this one, so both work on the same provider state.
        options.onTap = [this] {
            (void)pushXbPage(context(),
                             std::make_shared<CommissionRecordsPage>(component().container()),
                             xbBrandColor(context()));
        };
        return std::make_shared<XbListCard>(std::vector<ComponentPtr>{std::make_shared<XbListRow>(
            xbReceiptGlyph(), QStringLiteral("查看返佣记录"), std::move(options))});
    }
};

} // namespace

std::unique_ptr<toolkit::State> InviteCommissionPage::createState() const
{
    // Each call makes a new state and passes its ownership to the caller. The state needs no
    // arguments because it reaches the page through `component()`.
    return std::make_unique<InviteState>();
}

} // namespace xbpanel
