#include "app/xboard/shell/sheets/account_code_sheet.h"

#include "app/ui/screen_state.h"
#include "app/xboard/client/xboard_service.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/shell/sheets/account_code_sheet_view.h"
#include "app/xboard/shell/sheets/xb_sheet_login.h"
#include "app/xboard/shell/sheets/xb_sheet_route.h"
#include "app/xboard/view_models/xb_cooldown_guard.h"
#include "app/xboard/view_models/xb_submit_guard.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_messenger.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <vector>

namespace xbpanel {
namespace {

class AccountCodeSheetState final : public ui::ScreenState<AccountCodeSheet> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        XbAccountCodeSheetLook look{.ready = watch(bootstrapReadyProvider),
                                    .submitting = m_guard.busy(),
                                    .passwordHidden = m_passwordHidden,
                                    .error = m_error,
                                    .cooldown = m_cooldown->cooldown(),
                                    .suffixes = suffixesOf(watch(emailSuffixesProvider)),
                                    .selectedSuffix = m_selectedSuffix};
        XbAccountCodeSheetActions actions{
            .submit = [this] { submit(); },
            .sendCode = [this] { sendCode(); },
            .togglePassword =
                [this] { setState([this] { m_passwordHidden = !m_passwordHidden; }); },
            .pickSuffix =
                [this](std::string suffix) {
                    setState([this, &suffix] { m_selectedSuffix = std::move(suffix); });
                }};
        return std::make_shared<AccountCodeSheetView>(
            component().form(), std::move(look), std::move(actions),
            XbAccountCodeFields{m_email, m_code, m_password});
    }

protected:
    void initState() override
    {
        m_cooldown =
            std::make_unique<XbCooldownGuard>(scheduler().timers(), [this] { setState(); });
    }

    void dispose() override
    {
        m_cooldown->dispose();
        m_guard.dispose();
    }

private:
    // Empty while the list loads or when it could not be loaded.
    [[nodiscard]] static std::vector<std::string>
    suffixesOf(const reactive::AsyncValue<std::vector<std::string>>& value)
    {
        return value.data() ? *value.data() : std::vector<std::string>{};
    }
    [[nodiscard]] std::vector<std::string> loadedSuffixes() const
    {
        return suffixesOf(container().read(emailSuffixesProvider));
    }

    void showError(std::string message)
    {
        setState([this, &message] { m_error = QString::fromStdString(message); });
    }

    void sendCode()
    {
        if (m_cooldown->cooldown() >= 1)
            return;
        const XbAccountCheck check =
            checkCodeRequest(m_email.text().toStdString(), loadedSuffixes(), m_selectedSuffix);
        if (!check.entry) {
            showError(check.message);
            return;
        }
        m_cooldown->startCooldown();
        reactive::spawn(runSendCode(check.entry->email), "account sheet code");
    }

    QCoro::Task<void> runSendCode(std::string email)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        const std::shared_ptr<client::XboardService> service = currentXbService(container());
        if (!service) {
            m_cooldown->resetCooldown();
            co_return;
        }
        const XbResult<bool> result = co_await service->sendEmailVerifyCode(email);
        if (!alive.isAlive() || !isMounted())
            co_return;
        if (result.isSuccess() && result.value())
            co_return;
        const XbDomainError error = result.isSuccess() ? unconfirmedCodeRequest() : result.error();
        if (!codeFailureKeepsCooldown(error))
            m_cooldown->resetCooldown();
        showError(codeFailureMessage(error));
    }

    void submit()
    {
        const XbAccountCheck check = checkAccountForm(
            component().form(), m_email.text().toStdString(), loadedSuffixes(), m_selectedSuffix,
            m_code.text().toStdString(), m_password.text().toStdString());
        if (!check.entry) {
            showError(check.message);
            return;
        }
        setState([this] { m_error.reset(); });
        const XbAccountEntry entry = *check.entry;
        const XbSheetRoute route = XbSheetRoute::of(context());
        const reactive::LifetimeToken::Watch alive = this->alive();
        const XbSheetShown shown = [this, alive, route] {
            return alive.isAlive() && isMounted() && route.isShown();
        };
        std::function<QCoro::Task<bool>()> action;
        if (component().form() == XbAccountForm::Registration)
            action = [=, this] { return registerAndSignIn(entry, shown, route); };
        else
            action = [=, this] { return resetPassword(entry, alive, route); };
        reactive::spawn(m_guard.runGuarded<bool>(std::move(action)), "account sheet submit");
    }

    // Holds what it needs and asks `shown` before it touches the sheet, so that it may run on
    // after the sheet closed.
    QCoro::Task<bool> registerAndSignIn(XbAccountEntry entry, XbSheetShown shown,
                                        XbSheetRoute route)
    {
        const std::shared_ptr<client::XboardService> service = currentXbService(container());
        if (!service)
            co_return false;
        const std::optional<XbSheetAttempt> attempt =
            co_await beginSheetAttempt(container().notifier(authStateProvider), shown);
        if (!attempt)
            co_return false;
        const XbResult<bool> registered =
            co_await service->registerAccount(entry.email, entry.password, entry.code);
        if (!shown()) {
            attempt->finish();
            co_return false;
        }
        if (!attempt->isCurrent())
            co_return false;
        bool loggedIn = false;
        if (registered.isSuccess() && registered.value()) {
            const XbResult<std::string> login =
                co_await loginWithinAttempt(service, *attempt, entry.email, entry.password);
            loggedIn = login.isSuccess();
            if (loggedIn) {
                if (shown())
                    route.close();
                co_return true;
            }
            if (!attempt->isCurrent())
                co_return false;
        }
        attempt->finish();
        if (!shown())
            co_return false;
        if (const std::optional<std::string> message =
                registrationOutcomeMessage(registered, loggedIn))
            showError(*message);
        co_return false;
    }

    QCoro::Task<bool> resetPassword(XbAccountEntry entry, reactive::LifetimeToken::Watch alive,
                                    XbSheetRoute route)
    {
        const std::shared_ptr<client::XboardService> service = currentXbService(container());
        if (!service)
            co_return false;
        const XbResult<bool> result =
            co_await service->forgotPassword(entry.email, entry.code, entry.password);
        if (!alive.isAlive() || !isMounted())
            co_return false;
        if (const std::optional<std::string> message = passwordResetOutcomeMessage(result)) {
            showError(*message);
            co_return false;
        }
        // The notice goes to the messenger above the sheet, which outlives the sheet that is
        // leaving; where the panel's root has none, to the centred toast of the root overlay.
        const QString notice = QString::fromUtf8(kPasswordResetNotice);
        if (XbMessenger::maybeOf(context()))
            XbMessenger::show(context(), notice, kXbPasswordResetNoticeTime);
        else
            (void)XbCenterToast::show(
                context(), notice,
                {.duration = kXbPasswordResetNoticeTime, .tone = XbToastTone::Success});
        route.close();
        co_return true;
    }

    toolkit::TextEditingController m_email;
    toolkit::TextEditingController m_code;
    toolkit::TextEditingController m_password;
    std::optional<std::string> m_selectedSuffix;
    bool m_passwordHidden = true;
    std::optional<QString> m_error;
    std::unique_ptr<XbCooldownGuard> m_cooldown;
    XbSubmitGuard m_guard{[this] { setState(); }};
};

} // namespace

std::unique_ptr<toolkit::State> AccountCodeSheet::createState() const
{
    return std::make_unique<AccountCodeSheetState>();
}

} // namespace xbpanel
