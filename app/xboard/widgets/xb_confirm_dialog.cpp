/*
 * Asks a yes/no question in a dialog and reduces whatever closes it to a bool. showXbConfirmDialog
 * gives showXbDialog a builder for the question's card, and the card's buttons pop the navigator
 * with a std::any holding false or true. confirmedBy awaits that result and casts it back, so the
 * type popped and the type cast to must stay the same.
 */
#include "app/xboard/widgets/xb_confirm_dialog.h"

#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_dialog.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <any>

namespace xbpanel {
namespace {

constexpr double kXbConfirmButtonHeight = 46;

// A dialog closed without a result arrives empty and gives false; std::any(false) gives false
// through the pointer; only std::any(true) gives true.
QCoro::Task<bool> confirmedBy(QCoro::Task<toolkit::RouteResult> shown)
{
    const toolkit::RouteResult result = co_await std::move(shown);
    // The pointer form of any_cast yields null for another type instead of throwing, so a dialog
    // popped with an int 1 counts as not confirmed.
    const bool* confirmed = result ? std::any_cast<bool>(&*result) : nullptr;
    co_return confirmed&&* confirmed;
}

} // namespace

std::shared_ptr<const lumiq::ButtonStyle> xbDialogButtonStyle(std::optional<toolkit::Color> fill,
                                                              std::optional<toolkit::Color> label)
{
    lumiq::ButtonStyle style;
    // The infinite width asks for all the room the parent offers, so the button belongs where the
    // width is bounded, as in the expanded cells of the row in build.
    style.fixedSize = QSizeF(toolkit::kInfinity, kXbConfirmButtonHeight);
    style.minimumSize = QSizeF(0, kXbConfirmButtonHeight);
    style.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(16));
    if (fill)
        style.backgroundColor = lumiq::StateValue<toolkit::Color>::all(*fill);
    if (label)
        style.foregroundColor = lumiq::StateValue<toolkit::Color>::all(*label);
    return std::make_shared<const lumiq::ButtonStyle>(std::move(style));
}

toolkit::ComponentPtr XbConfirmDialogContent::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const XbTypeRamp& ramp = XbTypeRamp::of(context);
    // Colours only the icon and its plate. The confirm button makes its own choice below: urgent
    // red when destructive, otherwise no override at all, not the warning accent.
    const toolkit::Color accent = m_options.destructive ? kXbUrgentAccent : kXbWarningAccent;
    const bool withIcon = bool(m_options.icon);
    toolkit::TextStyle titleStyle = ramp.headlineSmall;
    titleStyle.fontSize = 18;
    titleStyle.letterSpacing = 0;
    toolkit::TextStyle messageStyle = ramp.bodyMedium;
    messageStyle.color = tokens.textMuted;
    messageStyle.height = 1.5;
    toolkit::TextOptions aligned;
    // Must agree with the head column's cross-axis alignment below: the column places each text's
    // box, this places the lines inside the box.
    aligned.align = withIcon ? toolkit::TextAlign::Center : toolkit::TextAlign::Start;

    std::vector<toolkit::ComponentPtr> head;
    if (withIcon) {
        head.push_back(std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{accent.withAlpha(0.14),
                                     {},
                                     std::make_shared<toolkit::RoundedRectangleBorder>(
                                         toolkit::BorderRadius::circular(24)),
                                     {}},
            toolkit::ConstrainedBox::sized(
                48, 48,
                std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                    m_options.icon, lumiq::GlyphIconOptions{.size = 26, .color = accent})))));
        head.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 14));
    }
    head.push_back(std::make_shared<toolkit::Text>(m_options.title, titleStyle, aligned));
    head.push_back(toolkit::ConstrainedBox::sized(std::nullopt, 12));
    head.push_back(std::make_shared<toolkit::Text>(m_options.message, messageStyle, aligned));

    // Looked up once during the build and captured by value, because the press handlers run later,
    // after `context` has gone out of reach. Without a navigator a press does nothing.
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    const auto closeWith = [navigator](bool answer) {
        return [navigator, answer] {
            if (navigator)
                navigator->pop(std::any(answer));
        };
    };
    // Both cells expand equally around the 11 gap. In a card at the default 380 limit the row has
    // 380 - 40 = 340, so each button gets (340 - 11) / 2 = 164.5.
    const toolkit::ComponentPtr actions = toolkit::Flex::row({
        toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{.onPressed = closeWith(false),
                                      .style = xbDialogButtonStyle(tokens.fill, tokens.text)},
            std::make_shared<toolkit::Text>(m_options.cancelLabel))),
        toolkit::ConstrainedBox::sized(11, std::nullopt),
        toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{
                .onPressed = closeWith(true),
                .style = xbDialogButtonStyle(
                    m_options.destructive ? std::optional(kXbUrgentAccent) : std::nullopt,
                    m_options.destructive ? std::optional(toolkit::Color(0xFFFFFFFF))
                                          : std::nullopt)},
            std::make_shared<toolkit::Text>(m_options.confirmLabel))),
    });
    // Stretch gives the head and the button row the card's full width, while the minimal main size
    // keeps the card only as tall as the two together.
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            tokens.sheet,
            {},
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(20)),
            {tokens.shadowRaised}},
        toolkit::Flex::column(
            {std::make_shared<toolkit::Padding>(
                 toolkit::EdgeInsets{24, 24, 24, 20},
                 toolkit::Flex::column(
                     std::move(head),
                     {.direction = toolkit::Axis::Vertical,
                      .mainAxisSize = toolkit::MainAxisSize::Min,
                      .crossAxisAlignment = withIcon ? toolkit::CrossAxisAlignment::Center
                                                     : toolkit::CrossAxisAlignment::Start})),
             std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{20, 0, 20, 16}, actions)},
            {.direction = toolkit::Axis::Vertical,
             .mainAxisSize = toolkit::MainAxisSize::Min,
             .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch}));
}

QCoro::Task<bool> showXbConfirmDialog(toolkit::BuildContext& context,
                                      XbConfirmDialogOptions options)
{
    // A plain function, not a coroutine: `context` is used before it returns, and the coroutine
    // that waits holds nothing but the dialog's task.
    return confirmedBy(showXbDialog(
        context, xbBrandColor(context),
        [options = std::move(options)](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            // Copied, not moved, since the builder may run again on a rebuild and needs its
            // options intact.
            return std::make_shared<XbConfirmDialogContent>(options);
        }));
}

} // namespace xbpanel
