/*
 * Turns order values into display text and builds the label and value rows that the order cards
 * are made of. The text helpers keep no state. Plain and copyable rows share one component, told
 * apart only by whether a copy callback was given, and orderRows stacks them at full width.
 */
#include "app/xboard/pages/orders/order_views.h"

#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_region.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <cstdio>

namespace xbpanel {

using toolkit::ComponentPtr;

// A missing plan name and an empty one are treated alike, and both give the fallback title.
QString orderTitleOf(const OrderSummary& order)
{
    return QString::fromStdString(order.planName && !order.planName->empty() ? *order.planName
                                                                             : kUnnamedOrderTitle);
}

// The date part comes from formatXbDate and the time is added with each field padded to two
// digits: 9:05:03 becomes " 09:05:03". The time is taken as createdAt holds it, with no zone
// conversion here.
QString orderTimeText(const QDateTime& createdAt)
{
    const QTime time = createdAt.time();
    return QString::fromStdString(formatXbDate(createdAt)) +
           QStringLiteral(" %1:%2:%3")
               .arg(time.hour(), 2, 10, QLatin1Char('0'))
               .arg(time.minute(), 2, 10, QLatin1Char('0'))
               .arg(time.second(), 2, 10, QLatin1Char('0'));
}

// The percentage is tested first, so a method with both kinds of fee shows only that one. A
// feePercent of 1.5 gives "手续费: 1.50%". When neither fee is above 0 there is no text, and the
// caller leaves the line out.
std::optional<QString> paymentFeeText(const PaymentMethodItem& method)
{
    if (method.feePercent > 0) {
        char digits[64];
        // The value is already in percent and is not multiplied; the doubled sign prints one
        // literal percent sign.
        std::snprintf(digits, sizeof digits, "%.2f%%", method.feePercent);
        return QStringLiteral("手续费: ") + QString::fromUtf8(digits);
    }
    if (method.feeFixedYuan > 0)
        return QStringLiteral("手续费: ") +
               QString::fromStdString(xbMoneyText(method.feeFixedYuan));
    return std::nullopt;
}

toolkit::TextOptions xbOneLine()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

toolkit::TextOptions xbCentred()
{
    toolkit::TextOptions options;
    options.align = toolkit::TextAlign::Center;
    return options;
}

namespace {

// One row with the label at its natural width and the value filling the rest, set to the right and
// cut with an ellipsis when it is too long.
class OrderInfoRow final : public toolkit::StatelessComponent {
public:
    OrderInfoRow(QString label, QString value, std::function<void()> onCopy)
        : m_label(std::move(label)), m_value(std::move(value)), m_onCopy(std::move(onCopy))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const XbTokens& tokens = XbTokens::of(context);
        XbEmojiTextOptions value;
        value.style = xbTextStyle(14, 500, tokens.text);
        value.maxLines = 1;
        value.overflow = toolkit::TextOverflow::Ellipsis;
        value.textAlign = toolkit::TextAlign::Right;
        ComponentPtr shown = std::make_shared<XbEmojiText>(m_value, value);
        // With a callback the value is wrapped together with a copy glyph in one press region, so
        // a tap on either copies, while the label stays outside it. The value is the expanded
        // part, so a long one is shortened and the glyph keeps its place.
        if (m_onCopy) {
            lumiq::GlyphIconOptions icon;
            icon.size = 15;
            icon.color = tokens.textMuted;
            lumiq::PressRegionOptions press;
            // The callback is copied and not moved, because build is const and may run many times
            // for the same row.
            press.onTap = m_onCopy;
            shown = std::make_shared<lumiq::PressRegion>(
                std::move(press),
                toolkit::Flex::row(
                    {toolkit::Flexible::expanded(std::make_shared<XbEmojiText>(m_value, value)),
                     toolkit::ConstrainedBox::sized(4, std::nullopt),
                     std::make_shared<lumiq::GlyphIcon>(xbCopyGlyph(), icon)}));
        }
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(0, 5),
            toolkit::Flex::row({
                std::make_shared<toolkit::Text>(m_label, xbTextStyle(13.5, 400, tokens.textMuted)),
                toolkit::ConstrainedBox::sized(12, std::nullopt),
                toolkit::Flexible::expanded(std::move(shown)),
            }));
    }

private:
    QString m_label;
    QString m_value;
    // Empty for a plain row; orderInfoRow passes nullptr for this.
    std::function<void()> m_onCopy;
};

} // namespace

ComponentPtr orderInfoRow(QString label, QString value)
{
    return std::make_shared<OrderInfoRow>(std::move(label), std::move(value), nullptr);
}

ComponentPtr orderCopyableRow(QString label, QString value, std::function<void()> onCopy)
{
    return std::make_shared<OrderInfoRow>(std::move(label), std::move(value), std::move(onCopy));
}

// Stretching gives each row the full width of the card, which the rows need to push their values
// to the right edge. The minimal main size keeps the column only as tall as its rows.
ComponentPtr orderRows(std::vector<ComponentPtr> rows)
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::Flex::column(std::move(rows), column);
}

} // namespace xbpanel
