#include "app/core/helper_authorization.h"

#include "app/common/common_print.h"
#include "app/common/system/elevated_run.h"
#include "app/core/helper_client.h"
#include "helper/include/helper_wire.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace core {

namespace {

using namespace std::chrono_literals;

constexpr reactive::Milliseconds kReadyBudget = 6s;
constexpr reactive::Milliseconds kReadyPollInterval = 1s;

void log(const std::string& text, models::LogLevel level)
{
    common::commonPrint().log(text, level);
}

} // namespace

QCoro::Task<bool> waitHelperReady(HelperClient& client)
{
    reactive::TimerService& timers = client.timers();
    const reactive::Milliseconds deadline = timers.now() + kReadyBudget;
    for (;;) {
        const reactive::Milliseconds remaining = deadline - timers.now();
        if (remaining.count() <= 0)
            co_return false;
        auto ping = client.ping(LogFailure::No, remaining);
        if (co_await std::move(ping) == HelperReadiness::Ready)
            co_return true;
        const reactive::Milliseconds left = deadline - timers.now();
        if (left.count() > 0)
            co_await timers.sleep(std::min(left, kReadyPollInterval));
    }
}

QCoro::Task<AuthorizeCode> authorize(HelperClient& client, ElevatedInstall install,
                                     HelperNotices notices)
{
    auto ping = client.ping();
    switch (co_await std::move(ping)) {
    case HelperReadiness::Ready:
        log("helper service is ready", models::LogLevel::Info);
        co_return AuthorizeCode::None;
    case HelperReadiness::ManifestMissing: {
        log("Core manifest is missing or invalid; Helper service unavailable, falling back to "
            "direct Core",
            models::LogLevel::Warning);
        if (notices.showErrorBanner && notices.helperCorruptTip)
            notices.showErrorBanner(notices.helperCorruptTip());
        co_return AuthorizeCode::Error;
    }
    case HelperReadiness::NotReady:
        break;
    }
    if (notices.confirmInstall) {
        auto asking = notices.confirmInstall();
        if ((co_await std::move(asking)) != true) {
            log("helper service installation declined", models::LogLevel::Info);
            co_return AuthorizeCode::Declined;
        }
    }
    log("helper service is unavailable, requesting elevated installation",
        models::LogLevel::Warning);
    auto launch = install();
    if (!co_await std::move(launch)) {
        log("failed to launch elevated helper installation", models::LogLevel::Error);
        co_return AuthorizeCode::Error;
    }
    auto ready = waitHelperReady(client);
    if (!co_await std::move(ready)) {
        log("helper service did not become ready after installation", models::LogLevel::Error);
        co_return AuthorizeCode::Error;
    }
    log("helper service installation completed", models::LogLevel::Info);
    co_return AuthorizeCode::Success;
}

QCoro::Task<bool> installHelperService(QString applicationDirectory)
{
    const QString helper = QDir(applicationDirectory)
                               .filePath(QString::fromLatin1(helper_wire::kServiceName.data(),
                                                             helper_wire::kServiceName.size()) +
#ifdef _WIN32
                                         QStringLiteral(".exe")
#else
                                         QString()
#endif
                               );
    co_return common::runElevated(
        helper.toStdString(),
        {"install", "--owner-pid", std::to_string(QCoreApplication::applicationPid())},
        common::ShowWindow::No);
}

QCoro::Task<AuthorizeCode> authorizeCore(HelperClient& client, QString applicationDirectory,
                                         HelperNotices notices)
{
    auto flow = authorize(
        client, [applicationDirectory] { return installHelperService(applicationDirectory); },
        std::move(notices));
    co_return co_await std::move(flow);
}

} // namespace core
