/*
 * Draws the panel's widgets for the gallery in two scenes, both under a brand theme with one fixed
 * colour. The first sets out the widgets in their variants in three columns; the second renders
 * one HTML notice twice, to compare the raw markup with the cleaned one. Each scene is a stateless
 * component placed below the theme, because tokens and colours are looked up through the build
 * context and so have to be read beneath it. The data is fixed and the callbacks are empty, so a
 * tap changes nothing in the scene.
 */
#include "app/gallery/panel_component_scenes.h"

#include "app/gallery/scene_layout.h"
#include "app/xboard/util/html_contrast.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_empty_state.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_fit_text.h"
#include "app/xboard/widgets/xb_html_view.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_info_card.h"
#include "app/xboard/widgets/xb_info_sheet.h"
#include "app/xboard/widgets/xb_key_value_row.h"
#include "app/xboard/widgets/xb_list_row.h"
#include "app/xboard/widgets/xb_panel_glyphs.h"
#include "app/xboard/widgets/xb_plan_notice_card.h"
#include "app/xboard/widgets/xb_primary_button.h"
#include "app/xboard/widgets/xb_selectable_option.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tag.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/gallery/gallery_glyphs.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using namespace xbpanel;

// A panel configuration's brand red.
constexpr toolkit::Color kPanelSceneBrand{0xFFD92E1A};

// Holds no state: the columns are put together anew on each build from the theme found in the
// context, so a change of theme needs no handling here.
class PanelComponents final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const XbTokens& tokens = XbTokens::of(context);
        // Read from the scheme rather than from kPanelSceneBrand, so the gradient badge follows
        // whatever primary the theme has arrived at.
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        // One empty callback shared by the rows, options and buttons. They are handed a handler as
        // on a live page, but nothing comes of it.
        const auto nothing = [] {};
        // Captures the tokens by reference, which holds because the lambda is used just during
        // this build.
        const auto label = [&tokens](const QString& text) {
            return std::make_shared<toolkit::Text>(text, xbTextStyle(12, 500, tokens.textMuted));
        };

        // The four rows differ in their options: a subtitle with a chevron, a trailing text, a
        // trailing widget with the roomier layout, and the destructive look. When XbListRow gains
        // an option, this is the list to extend.
        auto rows = std::make_shared<XbListCard>(std::vector<ComponentPtr>{
            std::make_shared<XbListRow>(lumiq::gallery::searchGlyph(), QStringLiteral("我的订单"),
                                        XbListRowOptions{.subtitle = QStringLiteral("查看全部订单"),
                                                         .onTap = nothing,
                                                         .showChevron = true}),
            std::make_shared<XbListRow>(
                lumiq::gallery::plusGlyph(), QStringLiteral("邀请返利"),
                XbListRowOptions{.trailingText = QStringLiteral("¥12.00"), .onTap = nothing}),
            std::make_shared<XbListRow>(
                xbRefreshGlyph(), QStringLiteral("重置流量"),
                XbListRowOptions{.trailing = std::make_shared<XbTag>(QStringLiteral("新")),
                                 .onTap = nothing,
                                 .spacious = true}),
            std::make_shared<XbListRow>(lumiq::gallery::binGlyph(), QStringLiteral("退出登录"),
                                        XbListRowOptions{.onTap = nothing, .destructive = true}),
        });

        // The key-value rows cover awkward content: a plan name ending in an emoji, an order
        // number that is one long run of digits without a space to break at, and an emphasised
        // amount. The two plan notices show the default urgency and width against the urgent,
        // compact form.
        auto left = packedColumn(
            {
                std::make_shared<XbGroupLabel>(QStringLiteral("账户")),
                rows,
                std::make_shared<XbSectionCard>(
                    QStringLiteral("订单详情"),
                    packedColumn({std::make_shared<XbKeyValueRow>(QStringLiteral("套餐"),
                                                                  QStringLiteral("高级版 🚀")),
                                  std::make_shared<XbKeyValueRow>(
                                      QStringLiteral("订单号"),
                                      QStringLiteral("2026122006153800000000000000000001")),
                                  std::make_shared<XbKeyValueRow>(QStringLiteral("应付"),
                                                                  QStringLiteral("¥30.00"),
                                                                  XbKeyValueWeight::Emphasized)},
                                 0)),
                std::make_shared<XbInfoCard>(
                    xbRefreshGlyph(),
                    QStringLiteral("流量每月 1 日重置 🔄，未用完的流量不累计到下月。")),
                std::make_shared<XbPlanNoticeCard>(
                    XbPlanNoticeCard::Content{QStringLiteral("套餐将在 3 天后到期"),
                                              QStringLiteral("到期后将无法使用节点"),
                                              QStringLiteral("续费"), xbRefreshGlyph()},
                    nothing),
                std::make_shared<XbPlanNoticeCard>(
                    XbPlanNoticeCard::Content{QStringLiteral("流量已用完"),
                                              QStringLiteral("购买重置包即可继续使用"),
                                              QStringLiteral("重置"), lumiq::gallery::plusGlyph()},
                    nothing, XbNoticeUrgency::Urgent, XbNoticeWidth::Compact),
            },
            10);

        // A selected option with a badge beside an unselected one without. Two widths of 150 and
        // the 12 between them make 312, which fits the middle column's 320; widening the options
        // by more than 8 in total would exceed it.
        auto options = packedRow(
            {fixedWidth(150, std::make_shared<XbSelectableOption>(
                                 true, nothing,
                                 std::make_shared<toolkit::Text>(QStringLiteral("月付 ¥30.00"),
                                                                 xbTextStyle(14, 600, tokens.text)),
                                 QStringLiteral("推荐"))),
             fixedWidth(150,
                        std::make_shared<XbSelectableOption>(
                            false, nothing,
                            std::make_shared<toolkit::Text>(QStringLiteral("季付 ¥85.00"),
                                                            xbTextStyle(14, 600, tokens.text))))},
            12);

        // Captions head the groups, and each group sets variants side by side: tags with and
        // without an accent, plain and solid; an idle button above a busy one. The fitted text is
        // too long on purpose: at size 22 its four Chinese characters alone take about 88 of the
        // 160, leaving too little for the amount. The emoji line has flags, made of two code
        // points each, and a family joined from three people, which have to be treated as single
        // glyphs. Keep such sequences when editing the text.
        auto middle = packedColumn(
            {
                label(QStringLiteral("Tags and badges")),
                packedRow({std::make_shared<XbTag>(QStringLiteral("默认")),
                           std::make_shared<XbTag>(QStringLiteral("待支付"), kXbWarningAccent),
                           std::make_shared<XbTag>(QStringLiteral("热销"), std::nullopt,
                                                   XbTagFill::Solid),
                           std::make_shared<XbTag>(QStringLiteral("已取消"), kXbUrgentAccent,
                                                   XbTagFill::Solid),
                           std::make_shared<XbIconBadge>(lumiq::gallery::plusGlyph(),
                                                         XbIconBadgeLook{.size = 32,
                                                                         .radius = 8,
                                                                         .background = tokens.fill,
                                                                         .iconColor = tokens.text,
                                                                         .iconSize = 17}),
                           std::make_shared<XbIconBadge>(
                               xbRefreshGlyph(),
                               XbIconBadgeLook{.size = 38,
                                               .radius = 11,
                                               .background = primary,
                                               .gradient =
                                                   toolkit::LinearGradient{
                                                       toolkit::Alignment::topLeft,
                                                       toolkit::Alignment::bottomRight,
                                                       {primary, kXbWarningAccent},
                                                       {}},
                                               .iconColor = toolkit::Color(0xFFFFFFFF),
                                               .iconSize = 19})},
                          8),
                label(QStringLiteral("Options")),
                options,
                label(QStringLiteral("Buttons")),
                std::make_shared<XbPrimaryButton>(QStringLiteral("立即购买"),
                                                  lumiq::gallery::plusGlyph(), nothing),
                std::make_shared<XbPrimaryButton>(QStringLiteral("立即购买"),
                                                  lumiq::gallery::plusGlyph(), nothing,
                                                  XbButtonBusy::Yes),
                label(QStringLiteral("Fitted and emoji text")),
                fixedWidth(160, std::make_shared<XbFitText>(
                                    QStringLiteral("¥1234567.89 每月流量"),
                                    XbFitTextOptions{.style = xbTextStyle(22, 700, tokens.text)})),
                std::make_shared<XbEmojiText>(
                    QString::fromUtf8(
                        "🇯🇵 东京 01 · 🇺🇸 洛杉矶 · 👨‍👩‍👧 "
                        "家庭套餐"),
                    XbEmojiTextOptions{.style = xbTextStyle(14, 400, tokens.text)}),
                std::make_shared<XbCard>(std::make_shared<toolkit::Text>(
                    QStringLiteral("XbCard, padding 16"), xbTextStyle(13, 400, tokens.textMuted))),
            },
            10);

        // Takes the width the other columns leave. The empty state gets a set height of 344 while
        // its width stays open, and shows both a main action with a glyph and a secondary one
        // without. The info sheet stands in the page instead of rising over it, so the surface
        // around it supplies the sheet colour and the rounded corners.
        auto right = packedColumn(
            {
                toolkit::ConstrainedBox::sized(
                    std::nullopt, 344,
                    xbSurface(
                        {.fill = tokens.card, .border = tokens.outline, .radius = 16}, {},
                        std::make_shared<XbEmptyState>(
                            lumiq::gallery::searchGlyph(), QStringLiteral("暂无订单"),
                            QStringLiteral("购买套餐后，订单会显示在这里"),
                            XbEmptyStateOptions{
                                .action = XbEmptyStateAction{QStringLiteral("去购买"),
                                                             lumiq::gallery::plusGlyph(), nothing},
                                .secondary =
                                    XbEmptyStateAction{QStringLiteral("刷新"), {}, nothing}}))),
                xbSurface({.fill = tokens.sheet, .radius = 30}, {},
                          std::make_shared<XbInfoSheet>(
                              QStringLiteral("什么是重置包"), QStringLiteral("了解流量重置"),
                              std::vector<XbInfoItem>{{xbRefreshGlyph(), QStringLiteral("立即生效"),
                                                       QStringLiteral("购买后已用流量清零。")},
                                                      {lumiq::gallery::plusGlyph(),
                                                       QStringLiteral("不改变到期时间"),
                                                       QStringLiteral("套餐的到期日保持不变。")}})),
            },
            10);

        toolkit::FlexOptions columns;
        // The columns differ in height; aligned at the start, they share a top edge.
        columns.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        columns.spacing = 16;
        // The fixed columns and the two gaps take 340 + 16 + 320 + 16 = 692, and the right column
        // gets the rest: 408 in a row 1100 wide. The row therefore has to be clearly wider than
        // 692.
        return toolkit::Flex::row(
            {fixedWidth(340, left), fixedWidth(320, middle), toolkit::Flexible::expanded(right)},
            columns);
    }
};

// A notice written for a white web page, as an operator would paste it.
const QString& panelNoticeHtml()
{
    // The markup gathers the cases the two views should tell apart: a style sheet in the head,
    // pale grey text (#cccccc on white has a contrast of about 1.6 to 1), pale text on a
    // background of its own, a relative link, flags in a list, and a {{user}} placeholder that
    // nothing here fills in. Dropping one of them removes that case from the comparison. The
    // string is built once and lives until exit, so returning a reference to it is sound.
    static const QString kHtml = QStringLiteral(
        "<html><head><style>body { color: #333 }</style></head><body>"
        "<h2>🎉 新年活动</h2>"
        "<p style=\"color: #cccccc\">这段文字原本是浅灰色，在卡片上会看不清。</p>"
        "<p>全部套餐 <b>8 折</b>，活动截止 2027-01-03。详情见 "
        "<a href=\"/#/plan\">套餐页面</a>。</p>"
        "<ul><li>🇯🇵 日本节点扩容</li><li>🇺🇸 美国节点新增 4 条线路</li></ul>"
        "<p><span style=\"background: #fff3b0; color: #f5d76e\">黄色背景上的浅黄字</span> "
        "与 <span style=\"color: #ff0000\">红色提示</span>。{{user}}</p>"
        "</body></html>");
    return kHtml;
}

// Compares two treatments of the same notice. Both sides get the emoji wrapping, the style rules
// and the contrast pass, so a difference between them comes from cleanNoticeHtml alone.
class PanelHtml final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const XbTokens& tokens = XbTokens::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        // The style rules are text, so the colour has to be written as #rrggbb; HexRgb leaves the
        // alpha out. A primary of 0xFFD92E1A would become #d92e1a.
        const QString primary = QColor::fromRgba(scheme.primary).name(QColor::HexRgb);
        // Makes fresh options for each call, so the two views do not share a contrast pass. The
        // captured references are used just while build runs; what has to live longer is copied
        // into the options.
        const auto view = [&](const QString& html, bool contrast) {
            XbHtmlViewOptions options;
            // The link rule takes its colour from the theme, and the .xbemoji rule sets the
            // Twemoji font on elements of that class. Emoji outside such an element do not get the
            // font from here.
            options.rules = {
                {QStringLiteral("h2"), QStringLiteral("font-size: 17px; font-weight: bold")},
                {QStringLiteral("a"), QStringLiteral("text-decoration: none; color: ") + primary},
                {QStringLiteral(".xbemoji"), QStringLiteral("font-family: Twemoji")},
            };
            if (contrast) {
                // The pass is told the background it has to read against. That is the card colour
                // because the view is wrapped in an XbCard below; on another surface this argument
                // would have to change with it.
                auto pass = std::make_shared<XbHtmlContrastExtension>(tokens.card.toQColor(),
                                                                      tokens.text.toQColor());
                // The lambda holds the pass by shared pointer, which keeps it alive for as long as
                // the view keeps the callback, well after this function has returned.
                options.extensions.push_back(
                    [pass](QTextDocument& document) { pass->run(document); });
            }
            // Swallows the tap, so the notice's link leads nowhere in the gallery.
            options.onLinkTap = [](const QString&) {};
            options.style = xbTextStyle(14, 400, tokens.text, 1.6);
            return std::make_shared<XbCard>(std::make_shared<XbHtmlView>(html, options));
        };
        const auto caption = [&tokens](const QString& text) {
            return std::make_shared<toolkit::Text>(text, xbTextStyle(12, 500, tokens.textMuted));
        };
        // As written (colours kept), and as the panel shows it: cleaned, emoji wrapped, colours
        // corrected.
        const QString asWritten = panelNoticeHtml();
        // Cleaning comes first and wrapping works on its result, so the cleaner sees the
        // operator's markup alone and never the elements added around the emoji.
        const QString shown = wrapEmoji(cleanNoticeHtml(panelNoticeHtml()));
        toolkit::FlexOptions columns;
        // The two cards can end up with different heights, since cleaning changes the content;
        // both start at the top so that their captions stay level.
        columns.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        columns.spacing = 16;
        // Both sides expand and so share the width equally after the gap of 16: in a row 1016 wide
        // each gets 500. Equal widths keep line breaks comparable between the two.
        return toolkit::Flex::row(
            {toolkit::Flexible::expanded(
                 packedColumn({caption(QStringLiteral("As written, readable-colour pass only")),
                               view(wrapEmoji(asWritten), true)},
                              8)),
             toolkit::Flexible::expanded(
                 packedColumn({caption(QStringLiteral("As shown: cleaned, emoji wrapped, pass")),
                               view(shown, true)},
                              8))},
            columns);
    }
};

} // namespace

// The theme wraps the component instead of the widgets being made here: PanelComponents is built
// below it, and so finds the brand's tokens in its context.
ComponentPtr panelComponentsScene()
{
    return std::make_shared<XbBrandTheme>(kPanelSceneBrand, std::make_shared<PanelComponents>());
}

// Uses the same brand as the other scene, so the notice's links take their colour from the same
// scheme as the widgets there.
ComponentPtr panelHtmlScene()
{
    return std::make_shared<XbBrandTheme>(kPanelSceneBrand, std::make_shared<PanelHtml>());
}

} // namespace ui::gallery
