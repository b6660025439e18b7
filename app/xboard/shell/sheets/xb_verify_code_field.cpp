/*
 * Lays out the code input and its send button in one row. No timer runs here: the cooldown is a
 * plain number given at construction, so the label counts down only when the caller builds the
 * field again with a smaller one. The typed text lives in the caller's controller, which is held
 * by reference and must outlive this component.
 */
#include "app/xboard/shell/sheets/xb_verify_code_field.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/inputs/text_field.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_input_formatter.h"

namespace xbpanel {

toolkit::ComponentPtr XbVerifyCodeField::build(toolkit::BuildContext&) const
{
    lumiq::InputDecoration decoration;
    decoration.hintText = QStringLiteral("验证码");
    decoration.hintMaxLines = 1;
    // The limit goes in as a formatter rather than maxLength, which would draw a counter.
    const toolkit::ComponentPtr field = std::make_shared<lumiq::TextField>(lumiq::TextFieldOptions{
        .controller = &m_controller,
        .decoration = decoration,
        .inputFormatters = {std::make_shared<const toolkit::LengthLimitingTextInputFormatter>(
            kXbVerifyCodeLength)},
        .inputHints = Qt::ImhDigitsOnly});
    // Zero and negative values both mean the wait is over: 1 still shows "1s", 0 shows the request
    // label.
    const bool counting = m_cooldown >= 1;
    lumiq::LabelButtonOptions send;
    // Leaving onPressed empty is what disables the button during the cooldown.
    if (!counting)
        send.onPressed = m_onSend;
    const QString label =
        counting ? QString::number(m_cooldown) + QStringLiteral("s") : QStringLiteral("获取验证码");
    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    row.spacing = 8;
    // The minimum width of 104 keeps the button from shrinking to the short countdown label.
    return toolkit::Flex::row(
        {toolkit::Flexible::expanded(field),
         std::make_shared<toolkit::ConstrainedBox>(
             toolkit::BoxConstraints{104, toolkit::kInfinity, 44, 44},
             std::make_shared<lumiq::OutlinedButton>(
                 std::move(send),
                 std::make_shared<toolkit::Text>(label, toolkit::TextStyle{}, oneLine)))},
        row);
}

} // namespace xbpanel
