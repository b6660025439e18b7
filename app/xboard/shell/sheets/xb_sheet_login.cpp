#include "app/xboard/shell/sheets/xb_sheet_login.h"

#include "app/xboard/client/xboard_service.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_service_providers.h"

#include "reactive/container.h"

#include <stdexcept>

namespace xbpanel {

bool XbSheetAttempt::isCurrent() const
{
    return auth->isCurrentAttempt(number);
}

void XbSheetAttempt::finish() const
{
    auth->finishAttempt(number);
}

QCoro::Task<std::optional<XbSheetAttempt>>
beginSheetAttempt(std::shared_ptr<AuthStateNotifier> auth, XbSheetShown shown)
{
    XbSheetAttempt attempt{auth, auth->beginAttempt()};
    co_await auth->signOutSettled();
    if (!shown()) {
        attempt.finish();
        co_return std::nullopt;
    }
    if (!attempt.isCurrent())
        co_return std::nullopt;
    co_return attempt;
}

QCoro::Task<XbResult<std::string>>
loginWithinAttempt(std::shared_ptr<client::XboardService> service, XbSheetAttempt attempt,
                   std::string email, std::string password)
{
    client::IsActive isActive = [attempt] { return attempt.isCurrent(); };
    client::Establish establish = [attempt](std::string token) {
        return attempt.auth->establishSession(attempt.number, std::move(token));
    };
    co_return co_await service->login(std::move(email), std::move(password), std::move(isActive),
                                      std::move(establish));
}

std::shared_ptr<client::XboardService> currentXbService(reactive::Container& container)
{
    try {
        return container.read(xboardServiceProvider);
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

bool isLineProblem(const XbDomainError& error)
{
    return error.is<xboard::SecurityError>() || error.is<xboard::ServerError>() ||
           error.is<xboard::NetworkError>();
}

} // namespace xbpanel
