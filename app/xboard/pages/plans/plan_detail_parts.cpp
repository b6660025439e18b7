/*
 * Lays out the parts of the plan order page: the plan's card, the grid of periods, the coupon row
 * and the amounts. Each part is drawn from the values handed to its constructor and keeps no state
 * of its own, so a change shows only when the owner builds the part again with new values. User
 * input goes the other way, through the callbacks and the coupon's text controller. Text, card and
 * outline colours come from XbTokens, while the accent comes from the theme's colour scheme.
 */
#include "app/xboard/pages/plans/plan_detail_parts.h"

#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/pages/plans/plan_glyphs.h"
#include "app/xboard/util/html_contrast.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_fit_text.h"
#include "app/xboard/widgets/xb_html_view.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_key_value_row.h"
#include "app/xboard/widgets/xb_selectable_option.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tag.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/input_border.h"
#include "lumiq_ui/inputs/input_decoration.h"
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

// Sets both width and height, so the same gap works between the children of a row and of a column.
ComponentPtr detailGap(double size)
{
    return toolkit::ConstrainedBox::sized(size, size);
}

// The column is only as tall as its children. The caller picks Stretch where children must fill
// the width, such as rows and dividers, and Start where text keeps its own width.
toolkit::FlexOptions packedColumn(toolkit::CrossAxisAlignment cross)
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = cross;
    return column;
}

toolkit::Color primaryOf(toolkit::BuildContext& context)
{
    return toolkit::Color(lumiq::colorSchemeOf(context).primary);
}

} // namespace

// Renewing returns early with a compact row, so the description and the link callback matter only
// when buying.
ComponentPtr XbPlanDetailCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const QString name = QString::fromStdString(m_plan.name);
    const QString volume = QString::number(m_plan.transferEnableGb) + QStringLiteral(" GB");
    toolkit::FlexOptions centred;
    centred.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    if (m_purpose == XbPlanPurpose::Renew) {
        const toolkit::Color primary = primaryOf(context);
        XbEmojiTextOptions line;
        line.style = xbTextStyle(14, 500, tokens.text);
        line.maxLines = 1;
        line.overflow = toolkit::TextOverflow::Ellipsis;
        return std::make_shared<XbCard>(toolkit::Flex::row(
            {std::make_shared<XbIconBadge>(xbTicketGlyph(),
                                           XbIconBadgeLook{.size = 42,
                                                           .radius = 16,
                                                           .background = primary.withAlpha(0.14),
                                                           .iconColor = primary,
                                                           .iconSize = 21}),
             detailGap(13),
             toolkit::Flexible::expanded(toolkit::Flex::column(
                 {std::make_shared<XbEmojiText>(name + QStringLiteral(" · ") + volume, line),
                  detailGap(2),
                  std::make_shared<toolkit::Text>(
                      QStringLiteral("续费不改变套餐内容，仅延长有效期"),
                      xbTextStyle(11, 400, tokens.textMuted))},
                 packedColumn(toolkit::CrossAxisAlignment::Start)))},
            centred));
    }
    // The name takes the width the volume tag leaves and is cut with an ellipsis, so a long name
    // can't push the tag off the card.
    XbEmojiTextOptions title;
    title.style = xbTextStyle(17, 700, tokens.text);
    title.maxLines = 1;
    title.overflow = toolkit::TextOverflow::Ellipsis;
    std::vector<ComponentPtr> lines{
        toolkit::Flex::row({toolkit::Flexible::expanded(std::make_shared<XbEmojiText>(name, title)),
                            detailGap(8), std::make_shared<XbTag>(volume)},
                           centred)};
    // Without a description neither the gap nor the HTML view is added, and the card ends with its
    // title row.
    if (!m_plan.description.empty()) {
        XbHtmlViewOptions html;
        // The body's own margin and padding are zeroed so that the text lines up with the title
        // above it. QColor::name() writes the colour as #rrggbb, which drops any alpha the token
        // has.
        html.rules = {
            {QStringLiteral("body"), QStringLiteral("margin: 0; padding: 0; color: ") +
                                         tokens.text.toQColor().name() + QLatin1Char(';')},
            {QStringLiteral(".xbemoji"), QStringLiteral("font-family: ") +
                                             QString::fromUtf8(kXbEmojiFamily) + QLatin1Char(';')}};
        // Operators write for a white page; their colours must stay readable on the card.
        auto contrast = std::make_shared<XbHtmlContrastExtension>(tokens.card.toQColor(),
                                                                  tokens.text.toQColor());
        // The lambda holds the shared pointer by value, which keeps the contrast pass alive after
        // this build has returned. The pass is made anew with each build, so it works with the
        // card and text colours of the current theme.
        html.extensions.push_back([contrast](QTextDocument& document) { contrast->run(document); });
        html.onLinkTap = m_onLinkTap;
        html.style.color = tokens.text;
        lines.push_back(detailGap(10));
        lines.push_back(std::make_shared<XbHtmlView>(
            wrapEmoji(QString::fromStdString(m_plan.description)), std::move(html)));
    }
    return std::make_shared<XbCard>(toolkit::Flex::column(
        std::move(lines), packedColumn(toolkit::CrossAxisAlignment::Stretch)));
}

// Cuts the options into rows of `columns` cells, in the order given. Without options the result is
// an empty column.
ComponentPtr XbPeriodGrid::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary = primaryOf(context);
    // The tile lambda captures by reference because it runs only inside this build. The tap
    // handler it creates lives longer, so that one copies both the callback and the option.
    const auto tile = [&](const PricePlan& option) -> ComponentPtr {
        // Selection is matched by period alone, so the options are expected to hold each period
        // once; two with the same period would both be highlighted.
        const bool selected = option.period == m_selected;
        const toolkit::Color color = selected ? primary : tokens.text;
        toolkit::TextOptions centredText;
        centredText.align = toolkit::TextAlign::Center;
        // The price is fitted into a box of fixed height, 26, so a long amount doesn't make its
        // tile taller than the others.
        XbFitTextOptions price;
        price.style = xbTextStyle(18, 700, color);
        price.alignment = toolkit::Alignment::center;
        price.textAlign = toolkit::TextAlign::Center;
        return std::make_shared<XbSelectableOption>(
            selected, [onSelect = m_onSelect, option] { onSelect(option); },
            toolkit::Flex::column(
                {std::make_shared<toolkit::Text>(planPeriodLabel(option.period),
                                                 xbTextStyle(13.5, 500, color), centredText),
                 detailGap(4),
                 toolkit::ConstrainedBox::sized(
                     std::nullopt, 26,
                     std::make_shared<XbFitText>(
                         QString::fromStdString(xbMoneyText(option.amountYuan)), price))},
                packedColumn(toolkit::CrossAxisAlignment::Stretch)),
            savingTagOf(m_plan, option));
    };
    // At least one column is needed: with 0 the loop below would never advance, and a negative
    // count would turn into a huge unsigned number.
    const std::size_t columns = static_cast<std::size_t>(std::max(m_columns, 1));
    std::vector<ComponentPtr> rows;
    for (std::size_t first = 0; first < m_options.size(); first += columns) {
        std::vector<ComponentPtr> cells;
        // Runs past the last option on purpose, to fill up the last row. With 5 options in 3
        // columns, the first row takes 0 to 2 and the second takes 3, 4 and an empty cell for
        // index 5.
        for (std::size_t index = first; index < first + columns; ++index) {
            if (index > first)
                cells.push_back(detailGap(10));
            // The bounds check must come before m_options is indexed. Each cell is expanded, the
            // empty ones too, so a lone tile in the last row doesn't spread over the whole width.
            cells.push_back(toolkit::Flexible::expanded(
                index < m_options.size() ? tile(m_options[index])
                                         : toolkit::ConstrainedBox::sized(0, 0)));
        }
        if (!rows.empty())
            rows.push_back(detailGap(12));
        toolkit::FlexOptions row;
        // Tiles align at the top and keep their own height, as the zero-height filler cells do.
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        rows.push_back(toolkit::Flex::row(std::move(cells), row));
    }
    return toolkit::Flex::column(std::move(rows),
                                 packedColumn(toolkit::CrossAxisAlignment::Stretch));
}

// Prints the amounts as they were passed in and calculates nothing. The coupon flag adds the
// discount row and the closing note together; without it there are just the subtotal, the divider
// and the total.
ComponentPtr XbOrderSummary::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const auto money = [](double yuan) { return QString::fromStdString(xbMoneyText(yuan)); };
    std::vector<ComponentPtr> rows{
        std::make_shared<XbKeyValueRow>(QStringLiteral("小计"), money(m_amounts.subtotal))};
    if (m_withCoupon)
        rows.push_back(std::make_shared<XbKeyValueRow>(
            QStringLiteral("优惠（预估）"), m_amounts.discountText(), XbKeyValueWeight::Plain,
            primaryOf(context)));
    // The divider is a box 1 high with no width of its own. The column's Stretch gives it one, so
    // another cross alignment here would need an explicit width.
    rows.push_back(std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{0, 10, 0, 10}, std::make_shared<toolkit::DecoratedBox>(
                                               toolkit::ShapeDecoration{tokens.outline, {}, {}, {}},
                                               toolkit::ConstrainedBox::sized(std::nullopt, 1))));
    rows.push_back(std::make_shared<XbKeyValueRow>(QStringLiteral("总计"), money(m_amounts.total),
                                                   XbKeyValueWeight::Emphasized));
    if (m_withCoupon) {
        rows.push_back(detailGap(4));
        rows.push_back(std::make_shared<toolkit::Text>(QStringLiteral("* 最终金额以提交订单后为准"),
                                                       xbTextStyle(12, 400, tokens.textMuted)));
    }
    return toolkit::Flex::column(std::move(rows),
                                 packedColumn(toolkit::CrossAxisAlignment::Stretch));
}

// Three flags act separately: `locked` stops the field and the check button, `checking` swaps the
// button's label for a spinner, and `applied` adds the row below. While an order is being
// submitted, with `locked` set but not `checking`, the button keeps its text and ignores taps.
ComponentPtr XbCouponSection::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary = primaryOf(context);
    const bool locked = m_options.locked;

    lumiq::InputDecoration decoration;
    decoration.hintText = QStringLiteral("输入优惠码（如有）");
    decoration.errorText = m_options.error;
    // Outlined on the card, not filled as the brand theme's inputs are.
    const toolkit::BorderRadius corners = toolkit::BorderRadius::circular(10);
    // The outline is given for the plain and the enabled state alike, so that the theme's own
    // border doesn't show in either. Focus changes both colour and thickness, from 1 to 1.5.
    decoration.filled = false;
    decoration.border =
        std::make_shared<lumiq::AppInputBorder>(toolkit::BorderSide{tokens.outline, 1}, corners);
    decoration.enabledBorder =
        lumiq::AppInputBorder(toolkit::BorderSide{tokens.outline, 1}, corners);
    decoration.focusedBorder = lumiq::AppInputBorder(toolkit::BorderSide{primary, 1.5}, corners);
    lumiq::TextFieldOptions field;
    // The controller is a plain pointer that this section doesn't own. It belongs to the caller
    // and has to outlive the field; the typed code lives in it and so survives a rebuild of this
    // section.
    field.controller = m_options.controller;
    field.decoration = std::move(decoration);
    field.style = xbTextStyle(14.5, 400, tokens.text);
    field.enabled = !locked;

    lumiq::ButtonStyle check;
    // One value is set for all states, so the button keeps these colours while it is locked.
    check.side = lumiq::StateValue<toolkit::BorderSide>::all({primary.withAlpha(0.3), 1.5});
    check.backgroundColor = lumiq::StateValue<toolkit::Color>::all(primary.withAlpha(0.1));
    check.foregroundColor = lumiq::StateValue<toolkit::Color>::all(primary);
    check.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(10));
    // Keeps the button at least 72 wide when the label gives way to the spinner, which is only 16
    // across.
    check.minimumSize = QSizeF(72, 48);
    lumiq::LabelButtonOptions button{.style = std::make_shared<const lumiq::ButtonStyle>(check)};
    // A locked button gets no handler at all, so a second check can't be started from here while
    // one is running.
    if (!locked)
        button.onPressed = m_options.onCheck;
    // Both branches are converted to ComponentPtr because the conditional operator finds no common
    // type for pointers to two unrelated components.
    const ComponentPtr label =
        m_options.checking ? ComponentPtr(std::make_shared<XbSpinner>(primary, 16, 2))
                           : ComponentPtr(std::make_shared<toolkit::Text>(QStringLiteral("验证")));

    toolkit::FlexOptions top;
    // An error message makes the field taller, and top alignment keeps the button level with the
    // input instead of sliding down with the centre.
    top.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    std::vector<ComponentPtr> parts{toolkit::Flex::row(
        {toolkit::Flexible::expanded(std::make_shared<lumiq::TextField>(std::move(field))),
         detailGap(10), std::make_shared<lumiq::OutlinedButton>(std::move(button), label)},
        top)};
    // The confirmation takes the free width, which moves the cancel label to the right edge. The
    // padding lies inside the press region, so it widens the area that can be tapped.
    if (m_options.applied) {
        lumiq::PressRegionOptions cancel;
        cancel.onTap = m_options.onClear;
        toolkit::FlexOptions centred;
        centred.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        parts.push_back(detailGap(8));
        parts.push_back(toolkit::Flex::row(
            {std::make_shared<lumiq::GlyphIcon>(
                 xbOrderGlyph(XbOrderGlyph::CheckCircle),
                 lumiq::GlyphIconOptions{.size = 16, .color = primary}),
             detailGap(6),
             toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                 QStringLiteral("优惠券已应用"), xbTextStyle(12, 400, primary))),
             std::make_shared<lumiq::PressRegion>(
                 std::move(cancel),
                 std::make_shared<toolkit::Padding>(
                     toolkit::EdgeInsets::symmetric(4, 2),
                     std::make_shared<toolkit::Text>(QStringLiteral("取消"),
                                                     xbTextStyle(12, 600, tokens.textMuted))))},
            centred));
    }
    return toolkit::Flex::column(std::move(parts),
                                 packedColumn(toolkit::CrossAxisAlignment::Stretch));
}

} // namespace xbpanel
