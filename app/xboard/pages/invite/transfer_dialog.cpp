#include "app/xboard/pages/invite/transfer_dialog.h"

#include "app/xboard/pages/invite/commission_dialog_parts.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/view_models/commission_checks.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_dialog.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/press_region.h"
#include "lumiq_ui/theme.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

QString wholeCommissionText(const XbInviteInfo& info)
{
    return QString::number(info.commissionBalanceYuan, 'f', 2);
}

class TransferDialogState final : public toolkit::StateOf<TransferDialog> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        const XbInviteInfo& info = component().info();
        toolkit::TextOptions centred;
        centred.align = toolkit::TextAlign::Center;

        lumiq::PressRegionOptions whole;
        whole.onTap = [this] { m_amount.setText(wholeCommissionText(component().info())); };
        toolkit::FlexOptions fieldRow;
        fieldRow.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        const ComponentPtr amountField = compactFieldShell(
            context,
            toolkit::Flex::row(
                {std::make_shared<toolkit::Text>(QStringLiteral("¥"),
                                                 xbTextStyle(14.5, 400, tokens.textMuted)),
                 toolkit::ConstrainedBox::sized(4, std::nullopt),
                 toolkit::Flexible::expanded(compactTextField(
                     context, m_amount, QStringLiteral("划转金额"), Qt::ImhFormattedNumbersOnly)),
                 toolkit::ConstrainedBox::sized(8, std::nullopt),
                 std::make_shared<lumiq::PressRegion>(
                     std::move(whole), std::make_shared<toolkit::Text>(
                                           QStringLiteral("全部"), xbTextStyle(14, 600, primary)))},
                fieldRow));

        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return commissionDialogFrame(
            context, QStringLiteral("划转到账户余额"),
            toolkit::Flex::column(
                {std::make_shared<toolkit::Text>(
                     QStringLiteral("佣金余额划转到账户余额后，可在购买 / 续费套餐时直接抵扣。"),
                     xbTextStyle(13, 400, tokens.textMuted, 1.5), centred),
                 toolkit::ConstrainedBox::sized(std::nullopt, 16),
                 transferRow(context, info.commissionBalanceYuan, info.balanceYuan),
                 toolkit::ConstrainedBox::sized(std::nullopt, 12), amountField},
                column),
            commissionDialogActions(context, QStringLiteral("确认划转"), m_submitting, [this] {
                reactive::spawn(submit(), "TransferDialog::submit");
            }));
    }

protected:
    void initState() override { m_amount.setText(wholeCommissionText(component().info())); }

private:
    // Mounted and still the dialog on screen: a dialog closed by the user is mounted while it
    // leaves, and takes nothing from a late answer then.
    [[nodiscard]] bool isOpen()
    {
        if (!isMounted())
            return false;
        toolkit::ModalRoute* route = toolkit::ModalRoute::of(context());
        return route && route->isActive();
    }

    QCoro::Task<void> submit()
    {
        if (m_submitting)
            co_return;
        const XbInviteInfo info = component().info();
        const XbTransferAmountCheck check =
            checkTransferAmount(m_amount.text().toStdString(), info.commissionBalanceYuan);
        if (!check.amountYuan) {
            XbCenterToast::showShort(context(), QString::fromStdString(check.message));
            co_return;
        }
        setState([this] { m_submitting = true; });
        const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
        reactive::Container& container = component().container();
        const std::shared_ptr<client::XboardService> service =
            container.read(xboardServiceProvider);
        QCoro::Task<XbResult<bool>> request =
            service->transferCommissionToBalance(*check.amountYuan);
        const XbResult<bool> result = co_await std::move(request);
        if (!watch.isAlive() || !isOpen())
            co_return;
        if (result.isSuccess() && result.value()) {
            container.invalidate(inviteInfoProvider);
            XbCenterToast::showShort(context(), QStringLiteral("划转成功，已转入账户余额"));
            toolkit::Navigator::of(context())->pop();
            co_return;
        }
        setState([this] { m_submitting = false; });
        if (result.isSuccess()) {
            XbCenterToast::showShort(
                context(), QStringLiteral("操作结果尚未确认，请先核对余额和记录。如问题持续，"
                                          "请向客服反馈此问题。"));
            co_return;
        }
        const XbDomainError& error = result.error();
        if (error.is<XbUnconfirmed>()) {
            container.invalidate(inviteInfoProvider);
            container.invalidate(commissionRecordsProvider);
        }
        XbCenterToast::showShort(context(),
                                 QString::fromStdString(error.userMessage("划转失败，请重试")));
    }

    toolkit::TextEditingController m_amount;
    bool m_submitting = false;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> TransferDialog::createState() const
{
    return std::make_unique<TransferDialogState>();
}

QCoro::Task<void> showTransferDialog(toolkit::BuildContext& context, reactive::Container& container,
                                     XbInviteInfo info)
{
    // Named rather than built in the co_await operand: GCC 12 destroys such a temporary twice.
    XbDialogBuilder builder = [&container, info](toolkit::BuildContext&) -> ComponentPtr {
        return std::make_shared<TransferDialog>(container, info);
    };
    QCoro::Task<toolkit::RouteResult> shown =
        showXbDialog(context, xbBrandColor(context), std::move(builder));
    (void)co_await std::move(shown);
}

} // namespace xbpanel
