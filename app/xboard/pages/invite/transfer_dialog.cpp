/*
 * Lets the user choose how much commission to move into the account balance and sends the request.
 * The amount field is filled at the start, edited by the user or refilled by the 全部 link, and read
 * by submit when the confirm button is tapped. submit turns the text into a checked amount and
 * hands the service call to send from the base class, along with the texts for the outcome.
 * submitting() both shapes the action buttons and keeps submit from running twice.
 */
#include "app/xboard/pages/invite/transfer_dialog.h"

#include "app/xboard/pages/invite/commission_dialog_parts.h"
#include "app/xboard/pages/invite/commission_dialog_state.h"
#include "app/xboard/view_models/commission_checks.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

// Used for the opening text and for 全部, so both fill in the same thing. QString::number ignores
// the user's locale and adds no group separators: 1234.5 becomes 1234.50, whatever the system's
// decimal sign.
QString wholeCommissionText(const XbInviteInfo& info)
{
    return QString::number(info.commissionBalanceYuan, 'f', 2);
}

class TransferDialogState final : public CommissionDialogState<TransferDialog> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        const XbInviteInfo& info = component().info();
        toolkit::TextOptions centred;
        centred.align = toolkit::TextAlign::Center;

        lumiq::PressRegionOptions whole;
        // Reads the figures again at the tap instead of keeping the reference taken in build,
        // which belongs to the component of that moment.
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
            commissionDialogActions(context, QStringLiteral("确认划转"), submitting(), [this] {
                // The button's callback cannot await, so the task that submit returns is handed to
                // spawn to run.
                reactive::spawn(submit(), "TransferDialog::submit");
            }));
    }

protected:
    // Done once here and not in build, where each rebuild would overwrite what the user has typed.
    void initState() override { m_amount.setText(wholeCommissionText(component().info())); }

private:
    // The order matters: first the guard, then the check of the amount, and only then the request.
    QCoro::Task<void> submit()
    {
        // A second tap while a request is under way ends here; without this the same amount could
        // be transferred twice.
        if (submitting())
            co_return;
        // The limit is the commission balance the dialog was given, not a figure fetched at this
        // point.
        const XbTransferAmountCheck check = checkTransferAmount(
            m_amount.text().toStdString(), component().info().commissionBalanceYuan);
        // No amount means the text was refused. The check's own message tells the user why, and
        // the dialog stays as it is for another try.
        if (!check.amountYuan) {
            XbCenterToast::showShort(context(), QString::fromStdString(check.message));
            co_return;
        }
        // Taken out as a plain number so that the callback below carries its own copy.
        const double yuan = *check.amountYuan;
        // Success changes both balances, hence reloadsOnDone, which the withdrawal dialog leaves
        // unset.
        QCoro::Task<void> sent = send(
            [yuan](client::XboardService& service) {
                return service.transferCommissionToBalance(yuan);
            },
            {.done = QStringLiteral("划转成功，已转入账户余额"),
             .fallback = "划转失败，请重试",
             .reloadsOnDone = true});
        co_await std::move(sent);
    }

    // Lives in the state, so the typed text survives rebuilds.
    toolkit::TextEditingController m_amount;
};

} // namespace

std::unique_ptr<toolkit::State> TransferDialog::createState() const
{
    return std::make_unique<TransferDialogState>();
}

} // namespace xbpanel
