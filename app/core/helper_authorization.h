#pragma once

#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>

namespace core {

class HelperClient;

// The outcome of making sure the helper can start the core: it was ready already, it was
// installed and became ready, the user did not want it installed, or it is not usable.
enum class AuthorizeCode { None, Success, Declined, Error };

// Starts the helper's installer elevated; true when the elevated start was made.
using ElevatedInstall = std::function<QCoro::Task<bool>()>;

// How the flow tells the user that the shipped helper is damaged: the banner and its text, in
// the caller's language. Without either nothing is shown.
struct HelperNotices {
    std::function<void(const std::string&)> showErrorBanner;
    std::function<std::string()> helperCorruptTip;
    // Asks the user before the service is installed, since it serves the whole machine and
    // outlives this program; true to go on, false or none to leave it out. Without it the
    // installation is not asked about.
    std::function<QCoro::Task<std::optional<bool>>()> confirmInstall;
};

// Installs the helper elevated when it does not answer as ready, then waits for it.
QCoro::Task<AuthorizeCode> authorize(HelperClient& client, ElevatedInstall install,
                                     HelperNotices notices);

// Starts the helper's installer from applicationDirectory elevated, without a window, owned by
// this process's account.
QCoro::Task<bool> installHelperService(QString applicationDirectory);

// Makes sure the helper can start the core, installing it from applicationDirectory if needed.
QCoro::Task<AuthorizeCode> authorizeCore(HelperClient& client, QString applicationDirectory,
                                         HelperNotices notices);

// Pings without logging for up to 6 seconds, at most a second apart; true once ready.
QCoro::Task<bool> waitHelperReady(HelperClient& client);

} // namespace core
