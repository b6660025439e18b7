#include "app/xboard/shell/sheets/login_sheet.h"

#include "app/ui/screen_state.h"
#include "app/xboard/client/xboard_service.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/services/endpoints/endpoint_race_controller.h"
#include "app/xboard/shell/sheets/forgot_pwd_sheet.h"
#include "app/xboard/shell/sheets/login_sheet_view.h"
#include "app/xboard/shell/sheets/register_sheet.h"
#include "app/xboard/shell/sheets/xb_sheet_login.h"
#include "app/xboard/shell/sheets/xb_sheet_presenter.h"
#include "app/xboard/shell/sheets/xb_sheet_route.h"
#include "app/xboard/view_models/account_form_checks.h"
#include "app/xboard/view_models/xb_submit_guard.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace xbpanel {
namespace {

constexpr char kLoginLineProblem[] = "暂时无法连接登录服务，可重新检测线路。";
constexpr char kLoginChecking[] = "正在检测可用线路，请稍候…";
constexpr char kLoginLineFound[] = "线路已更新，请重新登录。";
constexpr char kLoginLineOvertaken[] = "连接状态已变化，请重新检测线路。";
constexpr char kLoginLineMissing[] = "暂未找到可用线路，请稍后重试或向客服反馈。";
constexpr char kLoginCheckDropped[] = "账号或连接状态已变化，请重新检测线路。";
constexpr char kLoginFailed[] = "登录失败，请重试";

class LoginSheetState final : public ui::ScreenState<LoginSheet> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        XbLoginSheetLook look{.brandName =
                                  QString::fromStdString(watch(panelConfigProvider).brandName),
                              .ready = watch(bootstrapReadyProvider),
                              .submitting = m_guard.busy(),
                              .passwordHidden = m_passwordHidden,
                              .message = m_message,
                              .lineIssue = m_lineIssue,
                              .checking = m_checking,
                              .lineOk = m_lineOk};
        XbLoginSheetActions actions{
            .submit = [this] { submit(); },
            .recheck = [this] { recheck(); },
            .togglePassword =
                [this] { setState([this] { m_passwordHidden = !m_passwordHidden; }); },
            .openRegistration =
                [this] {
                    openInstead([&container = container()](toolkit::BuildContext&) {
                        return std::make_shared<RegisterSheet>(container);
                    });
                },
            .openPasswordReset =
                [this] {
                    openInstead([&container = container()](toolkit::BuildContext&) {
                        return std::make_shared<ForgotPwdSheet>(container);
                    });
                }};
        return std::make_shared<LoginSheetView>(std::move(look), std::move(actions), m_email,
                                                m_password);
    }

protected:
    void initState() override
    {
        m_emailListener = m_email.addListener([this] { invalidateCheck(); });
        m_passwordListener = m_password.addListener([this] { invalidateCheck(); });
        const auto changed = [this](const auto*, const auto&) { environmentChanged(); };
        listen(authStateProvider, changed);
        // The build watches the flag itself; what it starts is the service watch and a new check.
        listen(bootstrapReadyProvider, [this](const bool*, const bool&) {
            watchService();
            invalidateCheck();
        });
        listen(injectedRaceControllerProvider, changed);
        watchService();
    }

    void dispose() override
    {
        ++m_checkGeneration;
        m_email.removeListener(m_emailListener);
        m_password.removeListener(m_passwordListener);
        m_guard.dispose();
    }

private:
    [[nodiscard]] bool isReady() const { return container().read(bootstrapReadyProvider); }
    [[nodiscard]] bool isSignedIn() const
    {
        return container().read(authStateProvider) == AuthState::Authenticated;
    }

    // The service exists once start-up published the client; until then there is nothing to
    // watch, and the bootstrap flag turning on tries again.
    void watchService()
    {
        if (m_watchingService)
            return;
        if (!currentXbService(container()))
            return;
        m_watchingService = true;
        listen(xboardServiceProvider, [this](const auto*, const auto&) { environmentChanged(); });
    }

    void environmentChanged()
    {
        invalidateCheck();
        setState();
    }

    void invalidateCheck()
    {
        ++m_checkGeneration;
        if (!isMounted() || !(m_checking || m_lineOk))
            return;
        setState([this] {
            m_checking = false;
            m_lineOk = false;
            m_message = QString::fromUtf8(kLoginCheckDropped);
        });
    }

    void submit()
    {
        if (m_checking || m_guard.busy() || !isReady())
            return;
        ++m_checkGeneration;
        m_lineIssue = false;
        m_lineOk = false;
        const std::string email = m_email.text().trimmed().toStdString();
        const std::string password = m_password.text().toStdString();
        if (const std::optional<std::string> message = loginFormMessage(email, password)) {
            setState([this, &message] { m_message = QString::fromStdString(*message); });
            return;
        }
        setState([this] { m_message.reset(); });
        reactive::spawn(runLogin(email, password, XbSheetRoute::of(context())), "login sheet");
    }

    QCoro::Task<void> runLogin(std::string email, std::string password, XbSheetRoute route)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        const std::shared_ptr<AuthStateNotifier> auth = container().notifier(authStateProvider);
        const std::shared_ptr<client::XboardService> service = currentXbService(container());
        if (!service)
            co_return;
        const XbSheetShown shown = [this, alive, route] {
            return alive.isAlive() && isMounted() && route.isShown();
        };
        std::function<QCoro::Task<bool>()> attempt = [=, this]() -> QCoro::Task<bool> {
            return loginAttempt(auth, service, shown, email, password, route);
        };
        co_await m_guard.runGuarded<bool>(std::move(attempt));
    }

    // Runs apart from the state's lifetime: it holds what it needs and asks `shown` before it
    // touches the sheet.
    QCoro::Task<bool> loginAttempt(std::shared_ptr<AuthStateNotifier> auth,
                                   std::shared_ptr<client::XboardService> service,
                                   XbSheetShown shown, std::string email, std::string password,
                                   XbSheetRoute route)
    {
        const std::optional<XbSheetAttempt> attempt = co_await beginSheetAttempt(auth, shown);
        if (!attempt)
            co_return false;
        const XbResult<std::string> result =
            co_await loginWithinAttempt(service, *attempt, email, password);
        if (result.isSuccess()) {
            if (shown())
                route.close();
            co_return true;
        }
        if (!attempt->isCurrent())
            co_return false;
        attempt->finish();
        if (!shown())
            co_return false;
        const XbDomainError& error = result.error();
        setState([this, &error] {
            m_lineIssue = isLineProblem(error);
            m_message = QString::fromStdString(m_lineIssue ? std::string(kLoginLineProblem)
                                                           : error.userMessage(kLoginFailed));
        });
        co_return false;
    }

    void recheck()
    {
        if (m_checking || m_guard.busy() || !m_lineIssue || !isReady() || isSignedIn())
            return;
        const XbSheetRoute route = XbSheetRoute::of(context());
        if (!route.isShown())
            return;
        reactive::spawn(runRecheck(route), "login sheet line check");
    }

    QCoro::Task<void> runRecheck(XbSheetRoute route)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& panel = container();
        EndpointRaceController* controller = panel.read(injectedRaceControllerProvider);
        const std::shared_ptr<client::XboardService> service = currentXbService(panel);
        const std::shared_ptr<AuthStateNotifier> auth = panel.notifier(authStateProvider);
        const long long revision = auth->sessionRevision();
        const int generation = ++m_checkGeneration;
        setState([this] {
            m_checking = true;
            m_lineOk = false;
            m_message = QString::fromUtf8(kLoginChecking);
        });
        const std::function<bool()> stillCurrent = [=, this, &panel] {
            return alive.isAlive() && isMounted() && route.isShown() &&
                   generation == m_checkGeneration && auth->sessionRevision() == revision &&
                   panel.notifier(authStateProvider) == auth && isReady() && !isSignedIn() &&
                   currentXbService(panel) == service &&
                   panel.read(injectedRaceControllerProvider) == controller;
        };
        std::optional<bool> found = false;
        if (controller)
            found = co_await controller->recheckApi(stillCurrent);
        if (!stillCurrent())
            co_return;
        setState([this, found] {
            m_checking = false;
            m_lineOk = found == true;
            m_message = QString::fromUtf8(!found   ? kLoginLineOvertaken
                                          : *found ? kLoginLineFound
                                                   : kLoginLineMissing);
        });
    }

    // Closes this sheet and opens another in its place, from this sheet's context, which stays
    // in the tree while the sheet leaves.
    void openInstead(XbSheetBuilder builder)
    {
        toolkit::BuildContext& at = context();
        XbSheetRoute::of(at).close();
        reactive::spawn(showXbSheet(at, std::move(builder)), "account sheet");
    }

    toolkit::TextEditingController m_email;
    toolkit::TextEditingController m_password;
    toolkit::ListenerId m_emailListener = 0;
    toolkit::ListenerId m_passwordListener = 0;
    XbSubmitGuard m_guard{[this] { setState(); }};
    bool m_passwordHidden = true;
    std::optional<QString> m_message;
    bool m_lineIssue = false;
    bool m_checking = false;
    bool m_lineOk = false;
    int m_checkGeneration = 0;
    bool m_watchingService = false;
};

} // namespace

std::unique_ptr<toolkit::State> LoginSheet::createState() const
{
    return std::make_unique<LoginSheetState>();
}

} // namespace xbpanel
