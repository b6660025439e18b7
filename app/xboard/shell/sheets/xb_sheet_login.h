#pragma once

#include "app/xboard/models/xb_result.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace xbpanel {

class AuthStateNotifier;
namespace client {
class XboardService;
}

// Whether the sheet that started a submission is still shown: mounted, and its route current
// and active.
using XbSheetShown = std::function<bool()>;

// A login attempt a sheet began on the sign-in state.
struct XbSheetAttempt {
    std::shared_ptr<AuthStateNotifier> auth;
    int number = 0;

    [[nodiscard]] bool isCurrent() const;
    void finish() const;
};

// Begins a login attempt and waits for a sign-out still under way. None when the sheet went
// away meanwhile (the attempt is then finished) or a newer attempt overtook this one.
QCoro::Task<std::optional<XbSheetAttempt>>
beginSheetAttempt(std::shared_ptr<AuthStateNotifier> auth, XbSheetShown shown);

// The panel login within an attempt: it counts only while the attempt is current, and the
// token it brings establishes the session, which is signed in inside this call. It runs to its
// end even when the sheet closes meanwhile, so that a login the panel accepted still signs in.
QCoro::Task<XbResult<std::string>>
loginWithinAttempt(std::shared_ptr<client::XboardService> service, XbSheetAttempt attempt,
                   std::string email, std::string password);

// The panel service, or none before start-up published the client.
[[nodiscard]] std::shared_ptr<client::XboardService>
currentXbService(reactive::Container& container);

// A failure of the connection to the panel rather than the panel's answer: the login sheet
// offers a re-check of the line instead of showing the error's text.
[[nodiscard]] bool isLineProblem(const XbDomainError& error);

} // namespace xbpanel
