#include "app/xboard/pages/orders/payment_qr_dialog.h"

#include "app/widgets/qr/qr_code_view.h"
#include "app/xboard/pages/orders/order_views.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_confirm_dialog.h"
#include "app/xboard/widgets/xb_dialog.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr PaymentQrDialog::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    lumiq::LabelButtonOptions close;
    close.onPressed = [&context] { toolkit::Navigator::of(context)->pop(); };
    close.style = xbDialogButtonStyle(std::nullopt, std::nullopt);
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    toolkit::FlexOptions stretched = column;
    stretched.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            tokens.sheet,
            {},
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(20)),
            {tokens.shadowRaised}},
        std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{24, 22, 24, 16},
            toolkit::Flex::column(
                {toolkit::Flex::column(
                     {std::make_shared<toolkit::Text>(QStringLiteral("扫码支付"),
                                                      xbTextStyle(18, 700, tokens.text)),
                      toolkit::ConstrainedBox::sized(std::nullopt, 16),
                      std::make_shared<widgets::QrCodeView>(m_content, kQrSize),
                      toolkit::ConstrainedBox::sized(std::nullopt, 12),
                      std::make_shared<toolkit::Text>(
                          QStringLiteral("请用支付宝 / 微信扫描二维码完成支付"),
                          xbTextStyle(13, 400, tokens.textMuted), xbCentred())},
                     column),
                 toolkit::ConstrainedBox::sized(std::nullopt, 18),
                 std::make_shared<lumiq::OutlinedButton>(
                     std::move(close), std::make_shared<toolkit::Text>(QStringLiteral("关闭")))},
                stretched)));
}

QCoro::Task<void> showPaymentQrDialog(toolkit::BuildContext& context, QString content)
{
    (void)co_await showXbDialog(context, xbBrandColor(context),
                                [content](toolkit::BuildContext&) -> ComponentPtr {
                                    return std::make_shared<PaymentQrDialog>(content);
                                });
}

} // namespace xbpanel
