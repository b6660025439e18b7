#include "app/core/core_launch_policy.h"

#include "app/core/desktop/desktop_core_failure.h"
#include "app/core/helper_exception.h"
#include "app/l10n/app_localizations.h"

#include <QRegularExpression>

namespace core {

namespace {

constexpr std::int64_t kVirusInfected = 225;
constexpr std::int64_t kInvalidImageHash = 577;
constexpr std::int64_t kAccessDisabledByPolicy = 1260;

} // namespace

std::function<SmartAppControlState()>& smartAppControlStateReader()
{
    static std::function<SmartAppControlState()> reader = &readSmartAppControlState;
    return reader;
}

std::optional<std::int64_t> helperOsErrorCode(const HelperException& exception)
{
    if (const auto& details = exception.details(); details && details->is_object()) {
        const auto found = details->find("osError");
        if (found != details->end() && found->is_number_integer())
            return found->get<std::int64_t>();
    }
    static const QRegularExpression pattern(QStringLiteral("os error (\\d+)"));
    const auto match = pattern.match(QString::fromStdString(exception.message()));
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong code = match.captured(1).toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(code) : std::nullopt;
}

std::optional<std::int64_t> coreLaunchErrorCode(std::exception_ptr error)
{
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const DesktopCoreFailure& failure) {
        return coreLaunchErrorCode(failure.cause());
    } catch (const HelperException& exception) {
        if (exception.code() == codes::kProcessLaunchFailed.code)
            return helperOsErrorCode(exception);
    } catch (...) {
    }
    return std::nullopt;
}

bool isCoreBlockedByPolicy(std::exception_ptr error)
{
    const auto code = coreLaunchErrorCode(error);
    return code == kVirusInfected || code == kInvalidImageHash || code == kAccessDisabledByPolicy;
}

std::optional<std::string> coreLaunchBlockMessage(std::exception_ptr error,
                                                  const l10n::AppLocalizations& messages)
{
    if (!isCoreBlockedByPolicy(error))
        return std::nullopt;
    const SmartAppControlState state = smartAppControlStateReader()();
    if (state == SmartAppControlState::On || state == SmartAppControlState::Evaluation)
        return messages.coreBlockedBySmartAppControlTip();
    return messages.coreBlockedByPolicyTip(*coreLaunchErrorCode(error));
}

} // namespace core
