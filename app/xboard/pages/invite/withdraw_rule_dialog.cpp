#include "app/xboard/pages/invite/withdraw_rule_dialog.h"

#include "app/xboard/pages/invite/commission_dialog_parts.h"
#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/view_models/commission_checks.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_dialog.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

constexpr unsigned kRuleGreen = 0xFF16A34A;

} // namespace

ComponentPtr WithdrawRuleDialog::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const auto rule = [&tokens](const QString& text) {
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(0, 6),
            toolkit::Flex::row(
                {std::make_shared<lumiq::GlyphIcon>(
                     xbOrderGlyph(XbOrderGlyph::CheckCircle),
                     lumiq::GlyphIconOptions{.size = 17, .color = toolkit::Color(kRuleGreen)}),
                 toolkit::ConstrainedBox::sized(8, std::nullopt),
                 toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                     text, xbTextStyle(13, 400, tokens.text, 1.6)))},
                row));
    };
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    lumiq::ButtonStyle style;
    style.fixedSize = QSizeF(toolkit::kInfinity, 46);
    style.minimumSize = QSizeF(0, 46);
    style.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(16));
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return commissionDialogFrame(
        context, QStringLiteral("佣金提现说明"),
        toolkit::Flex::column(
            {std::make_shared<toolkit::Text>(QStringLiteral("满足以下条件后即可申请佣金提现："),
                                             xbTextStyle(13, 400, tokens.textMuted)),
             toolkit::ConstrainedBox::sized(std::nullopt, 4),
             rule(QStringLiteral("佣金余额 ≥ ¥%1").arg(kWithdrawThresholdYuan)),
             rule(QStringLiteral("已购买用户达到 20 人")),
             toolkit::ConstrainedBox::sized(std::nullopt, 8),
             std::make_shared<toolkit::Text>(
                 QStringLiteral("未达门槛时，可先将佣金「划转到余额」，用于购买 / "
                                "续费套餐抵扣（划转无门槛）。"),
                 xbTextStyle(12.5, 400, tokens.textMuted, 1.6))},
            column),
        std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{
                .onPressed =
                    [navigator] {
                        if (navigator)
                            navigator->pop();
                    },
                .style = std::make_shared<const lumiq::ButtonStyle>(std::move(style))},
            std::make_shared<toolkit::Text>(QStringLiteral("知道了"))));
}

QCoro::Task<void> showWithdrawRuleDialog(toolkit::BuildContext& context)
{
    (void)co_await showXbDialog(context, xbBrandColor(context),
                                [](toolkit::BuildContext&) -> ComponentPtr {
                                    return std::make_shared<WithdrawRuleDialog>();
                                });
}

} // namespace xbpanel
