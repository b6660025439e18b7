#include "app/xboard/pages/plans/switch_plan_dialog.h"

#include "app/xboard/pages/invite/invite_glyphs.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_confirm_dialog.h"
#include "app/xboard/widgets/xb_dialog.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <any>

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

constexpr double kSwitchTextWidth = 320;

QCoro::Task<bool> answerOf(QCoro::Task<toolkit::RouteResult> shown)
{
    const toolkit::RouteResult result = co_await std::move(shown);
    const bool* confirmed = result ? std::any_cast<bool>(&*result) : nullptr;
    co_return confirmed != nullptr&&* confirmed;
}

toolkit::FlexOptions centredColumn()
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    return column;
}

} // namespace

ComponentPtr SwapCol::build(toolkit::BuildContext&) const
{
    XbEmojiTextOptions value;
    value.style = xbTextStyle(14, 600, m_valueColor);
    value.maxLines = 1;
    value.overflow = toolkit::TextOverflow::Ellipsis;
    value.textAlign = toolkit::TextAlign::Center;
    return toolkit::Flex::column(
        {std::make_shared<toolkit::Text>(m_label, xbTextStyle(11, 400, m_labelColor)),
         toolkit::ConstrainedBox::sized(std::nullopt, 3),
         std::make_shared<XbEmojiText>(m_value, value)},
        centredColumn());
}

ComponentPtr SwitchPlanDialog::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;

    const toolkit::TextStyle muted = xbTextStyle(13, 400, tokens.textMuted, 1.5);
    toolkit::TextSpan warning{{}, muted, {}};
    warning.children.push_back(
        toolkit::TextSpan{QStringLiteral("你当前有正在使用的套餐，购买不同套餐将"), muted, {}});
    warning.children.push_back(toolkit::TextSpan{
        QStringLiteral("覆盖现有套餐"), xbTextStyle(13, 600, tokens.text, 1.5), {}});
    warning.children.push_back(
        toolkit::TextSpan{QStringLiteral("，原套餐的剩余流量与有效期不再保留。"), muted, {}});

    toolkit::FlexOptions middle;
    middle.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    const ComponentPtr swap =
        xbSurface({.fill = tokens.fill, .border = tokens.outline, .borderWidth = 1, .radius = 16},
                  toolkit::EdgeInsets::all(13),
                  toolkit::Flex::row(
                      {toolkit::Flexible::expanded(std::make_shared<SwapCol>(
                           QStringLiteral("当前"), m_currentName, tokens.text, tokens.textMuted)),
                       std::make_shared<toolkit::Padding>(
                           toolkit::EdgeInsets::symmetric(10, 0),
                           std::make_shared<lumiq::GlyphIcon>(
                               xbArrowForwardGlyph(),
                               lumiq::GlyphIconOptions{.size = 20, .color = tokens.textMuted})),
                       toolkit::Flexible::expanded(std::make_shared<SwapCol>(
                           QStringLiteral("更换为"), m_newName, primary, primary))},
                      middle));

    toolkit::TextStyle title = xbTextStyle(18, 700, tokens.text);
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    const auto closeWith = [navigator](bool answer) {
        return [navigator, answer] {
            if (navigator)
                navigator->pop(std::any(answer));
        };
    };
    const ComponentPtr actions = toolkit::Flex::row({
        toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{.onPressed = closeWith(false),
                                      .style = xbDialogButtonStyle(tokens.fill, tokens.text)},
            std::make_shared<toolkit::Text>(QStringLiteral("再想想")))),
        toolkit::ConstrainedBox::sized(11, std::nullopt),
        toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{.onPressed = closeWith(true),
                                      .style = xbDialogButtonStyle(std::nullopt, std::nullopt)},
            std::make_shared<toolkit::Text>(QStringLiteral("确认更换")))),
    });
    toolkit::FlexOptions stretched;
    stretched.mainAxisSize = toolkit::MainAxisSize::Min;
    stretched.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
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
                     {std::make_shared<toolkit::Text>(QStringLiteral("确认更换套餐？"), title,
                                                      centred),
                      toolkit::ConstrainedBox::sized(std::nullopt, 12),
                      std::make_shared<toolkit::ConstrainedBox>(
                          toolkit::BoxConstraints{0, kSwitchTextWidth, 0, toolkit::kInfinity},
                          toolkit::Flex::column(
                              {std::make_shared<toolkit::Text>(std::move(warning), centred),
                               toolkit::ConstrainedBox::sized(std::nullopt, 16), swap},
                              stretched))},
                     centredColumn())),
             std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{20, 0, 20, 16}, actions)},
            stretched));
}

QCoro::Task<bool> confirmPlanSwitch(toolkit::BuildContext& context, QString currentName,
                                    QString newName)
{
    return answerOf(showXbDialog(
        context, xbBrandColor(context),
        [currentName = std::move(currentName), newName = std::move(newName)](toolkit::BuildContext&)
            -> ComponentPtr { return std::make_shared<SwitchPlanDialog>(currentName, newName); }));
}

} // namespace xbpanel
