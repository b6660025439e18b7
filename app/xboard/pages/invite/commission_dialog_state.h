#pragma once

#include "app/ui/screen_state.h"
#include "app/xboard/client/xboard_service.h"
#include "app/xboard/models/xb_invite_models.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_dialog.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"

#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace xbpanel {

// What a commission dialog tells once its request has been answered.
struct CommissionOutcome {
    // The toast of a request the panel carried out.
    QString done;
    // The toast of a failure whose error has no message of its own.
    std::string fallback;
    // Whether a carried-out request moved the balances, so that the figures load again.
    bool reloadsOnDone = false;
};

// The state of a dialog that sends the panel one commission request at a time. While a request
// is out the dialog's buttons are disabled; the answer closes the dialog when the panel carried
// it out, else it tells why and leaves the dialog open. An answer that comes after the user
// closed the dialog (it may still be leaving) is dropped without a word.
template <typename Dialog>
class CommissionDialogState : public ui::ScreenState<Dialog> {
protected:
    using Request = std::function<QCoro::Task<XbResult<bool>>(client::XboardService&)>;

    [[nodiscard]] bool submitting() const { return m_submitting; }

    QCoro::Task<void> send(Request request, CommissionOutcome outcome)
    {
        if (m_submitting)
            co_return;
        this->setState([this] { m_submitting = true; });
        const reactive::LifetimeToken::Watch watch = this->alive();
        reactive::Container& container = this->component().container();
        const std::shared_ptr<client::XboardService> service =
            container.read(xboardServiceProvider);
        QCoro::Task<XbResult<bool>> sent = request(*service);
        const XbResult<bool> result = co_await std::move(sent);
        if (!watch.isAlive() || !isOpen())
            co_return;
        if (result.isSuccess() && result.value()) {
            if (outcome.reloadsOnDone)
                container.invalidate(inviteInfoProvider);
            XbCenterToast::showShort(this->context(), outcome.done);
            toolkit::Navigator::of(this->context())->pop();
            co_return;
        }
        this->setState([this] { m_submitting = false; });
        if (result.isSuccess()) {
            XbCenterToast::showShort(
                this->context(), QStringLiteral("操作结果尚未确认，请先核对余额和记录。如问题持续，"
                                                "请向客服反馈此问题。"));
            co_return;
        }
        const XbDomainError& error = result.error();
        if (error.is<XbUnconfirmed>()) {
            container.invalidate(inviteInfoProvider);
            container.invalidate(commissionRecordsProvider);
        }
        XbCenterToast::showShort(this->context(),
                                 QString::fromStdString(error.userMessage(outcome.fallback)));
    }

private:
    // Mounted and still the dialog on screen: a dialog closed by the user is mounted while it
    // leaves, and takes nothing from a late answer then.
    [[nodiscard]] bool isOpen()
    {
        if (!this->isMounted())
            return false;
        toolkit::ModalRoute* route = toolkit::ModalRoute::of(this->context());
        return route && route->isActive();
    }

    bool m_submitting = false;
};

// Shows a commission dialog for the invite figures in the brand dialog, closed by a tap outside;
// completes once it has closed.
template <typename Dialog>
QCoro::Task<void> showCommissionDialog(toolkit::BuildContext& context,
                                       reactive::Container& container, XbInviteInfo info)
{
    (void)co_await showXbDialog(
        context, xbBrandColor(context),
        [&container, info](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<Dialog>(container, info);
        });
}

} // namespace xbpanel
