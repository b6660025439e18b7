/*
 * Builds the shared look of the commission dialogs as free functions that return component trees
 * and keep no state. The frame takes ready-made content and actions; compactTextField is meant to
 * sit in compactFieldShell, and commissionDialogActions supplies the button row. Whatever changes,
 * such as the busy flag, the typed text and the confirm callback, belongs to the caller, which has
 * to build the pieces again to show a change. CommissionDialogState::submitting() holds the kind
 * of flag that the busy argument expects.
 */
#include "app/xboard/pages/invite/commission_dialog_parts.h"

#include "app/xboard/pages/invite/invite_glyphs.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/widgets/xb_confirm_dialog.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/input_border.h"
#include "lumiq_ui/inputs/input_decoration.h"
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

// The minimum main size keeps the card as tall as its content. Stretch gives each child the full
// width, without which the title would be centred only within its own text box.
toolkit::FlexOptions commissionColumn()
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return column;
}

} // namespace

ComponentPtr commissionDialogFrame(toolkit::BuildContext& context, const QString& title,
                                   ComponentPtr content, ComponentPtr actions)
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;
    // The content's bottom inset of 20 is the whole gap above the actions, whose top inset is 0.
    // The actions are inset 20 at the sides against 24 for the content, so the buttons reach 4
    // further out on each side.
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            tokens.sheet,
            {},
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(20)),
            {tokens.shadowRaised}},
        toolkit::Flex::column(
            {std::make_shared<toolkit::Padding>(
                 toolkit::EdgeInsets{24, 22, 24, 20},
                 toolkit::Flex::column(
                     {std::make_shared<toolkit::Text>(title, xbTextStyle(18, 700, tokens.text),
                                                      centred),
                      toolkit::ConstrainedBox::sized(std::nullopt, 16), std::move(content)},
                     commissionColumn())),
             std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{20, 0, 20, 16},
                                                std::move(actions))},
            commissionColumn()));
}

ComponentPtr compactFieldShell(toolkit::BuildContext& context, ComponentPtr child)
{
    const XbTokens& tokens = XbTokens::of(context);
    // There is no vertical inset because the Align already centres the child within the fixed
    // height.
    return toolkit::ConstrainedBox::sized(
        std::nullopt, 50,
        xbSurface(
            {.fill = tokens.fill, .border = tokens.outline, .borderWidth = 1.5, .radius = 16},
            toolkit::EdgeInsets::symmetric(15, 0),
            std::make_shared<toolkit::Align>(std::move(child), toolkit::Alignment::centerLeft)));
}

ComponentPtr compactTextField(toolkit::BuildContext& context,
                              toolkit::TextEditingController& controller, const QString& hint,
                              Qt::InputMethodHints inputHints)
{
    const XbTokens& tokens = XbTokens::of(context);
    lumiq::InputDecoration decoration;
    decoration.hint =
        std::make_shared<toolkit::Text>(hint, xbTextStyle(14.5, 400, tokens.textMuted));
    decoration.border = lumiq::NoInputBorder::instance();
    decoration.isCollapsed = true;
    // The brand theme's inputs are filled and padded; inside the shell that would show twice.
    decoration.filled = false;
    decoration.contentPadding = toolkit::EdgeInsets{};
    lumiq::TextFieldOptions field;
    // Stores the address, not a copy: the controller stays the caller's and must outlive the
    // field.
    field.controller = &controller;
    field.decoration = std::move(decoration);
    // The same size and weight as the hint, so the line does not jump when typing replaces it.
    field.style = xbTextStyle(14.5, 400, tokens.text);
    field.inputHints = inputHints;
    return std::make_shared<lumiq::TextField>(std::move(field));
}

ComponentPtr commissionDialogActions(toolkit::BuildContext& context, const QString& confirmLabel,
                                     bool busy, std::function<void()> onConfirm)
{
    const XbTokens& tokens = XbTokens::of(context);
    // Looked up during build and captured as a pointer, so the cancel handler needs no build
    // context later; it tests the pointer before popping.
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    lumiq::LabelButtonOptions cancel{.style = xbDialogButtonStyle(tokens.fill, tokens.text)};
    lumiq::LabelButtonOptions confirm{.style = xbDialogButtonStyle(std::nullopt, std::nullopt)};
    // While busy both onPressed callbacks stay empty, and onConfirm is dropped, so the next build
    // has to pass it again. This covers the buttons only: a dialog from showCommissionDialog can
    // still be closed by a tap outside, which CommissionDialogState::send allows for with
    // isOpen().
    if (!busy) {
        cancel.onPressed = [navigator] {
            if (navigator)
                navigator->pop();
        };
        confirm.onPressed = std::move(onConfirm);
    }
    // The ring may be narrower than the label without moving anything, since both buttons take
    // their width from Flexible::expanded.
    ComponentPtr confirmFace =
        busy ? ComponentPtr(toolkit::ConstrainedBox::sized(
                   18, 18, std::make_shared<XbSpinner>(toolkit::Color(0xFFFFFFFF), 18, 2)))
             : ComponentPtr(std::make_shared<toolkit::Text>(confirmLabel));
    toolkit::FlexOptions row;
    row.spacing = 11;
    return toolkit::Flex::row(
        {toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
             std::move(cancel), std::make_shared<toolkit::Text>(QStringLiteral("取消")))),
         toolkit::Flexible::expanded(
             std::make_shared<lumiq::FilledButton>(std::move(confirm), std::move(confirmFace)))},
        row);
}

// Both sides are expanded and share the width left by the arrow, which stays in the middle however
// long the amounts are. The balances are shown as passed in; no transfer amount is added or taken
// off here.
ComponentPtr transferRow(toolkit::BuildContext& context, double commissionYuan, double balanceYuan)
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    // Holds tokens by reference, so it must not be kept beyond this call.
    const auto side = [&tokens](const QString& label, double yuan, toolkit::Color ink) {
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.spacing = 3;
        return toolkit::Flexible::expanded(toolkit::Flex::column(
            {std::make_shared<toolkit::Text>(label, xbTextStyle(11, 400, tokens.textMuted)),
             std::make_shared<toolkit::Text>(QString::fromStdString(xbMoneyText(yuan)),
                                             xbTextStyle(16, 700, ink))},
            column));
    };
    return xbSurface(
        {.fill = tokens.fill, .border = tokens.outline, .radius = 16}, toolkit::EdgeInsets::all(13),
        toolkit::Flex::row({side(QStringLiteral("佣金余额"), commissionYuan, tokens.text),
                            std::make_shared<lumiq::GlyphIcon>(
                                xbArrowForwardGlyph(),
                                lumiq::GlyphIconOptions{.size = 20, .color = tokens.textMuted}),
                            side(QStringLiteral("账户余额"), balanceYuan, primary)}));
}

} // namespace xbpanel
