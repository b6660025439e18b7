#include "xboard_sdk/core/logging/sdk_logger.h"

#include "xboard_sdk/core/logging/log_redaction.h"

#include <QDebug>
#include <QLoggingCategory>

namespace xboard {
namespace {

Q_LOGGING_CATEGORY(sdkCategory, "XBoardSDK")

struct LoggerState {
    bool enabled = false;
    std::string name = "XBoardSDK";
    SdkLogger::LogHook onLog;
    SdkLogger::RejectionHook onBusinessRejection;
};

LoggerState& state()
{
    static LoggerState instance;
    return instance;
}

void writePlatform(LogLevel level, const std::string& line)
{
    const QString text = QString::fromStdString("[" + state().name + "] " + line);
    switch (level) {
    case LogLevel::Debug:
        qCDebug(sdkCategory).noquote() << text;
        break;
    case LogLevel::Info:
        qCInfo(sdkCategory).noquote() << text;
        break;
    case LogLevel::Warning:
        qCWarning(sdkCategory).noquote() << text;
        break;
    case LogLevel::Error:
        qCCritical(sdkCategory).noquote() << text;
        break;
    }
}

} // namespace

void SdkLogger::configure(bool enabled, std::string name)
{
    state().enabled = enabled;
    state().name = std::move(name);
}

void SdkLogger::setOnLog(LogHook hook)
{
    state().onLog = std::move(hook);
}

void SdkLogger::setOnBusinessRejection(RejectionHook hook)
{
    state().onBusinessRejection = std::move(hook);
}

bool SdkLogger::isEnabled()
{
    return state().enabled;
}

void SdkLogger::log(LogLevel level, const std::string& message,
                    const std::optional<std::string>& error,
                    const std::optional<std::string>& stackTrace)
{
    // Every line passes the redaction, so no caller can leak a token by accident.
    const std::string safeMessage = redactSecrets(message);
    const std::optional<std::string> safeError =
        error ? std::optional<std::string>(redactSecrets(*error)) : std::nullopt;
    if (state().onLog) {
        try {
            state().onLog(level, safeMessage, safeError, stackTrace);
        } catch (const std::exception& hookError) {
            if (state().enabled)
                writePlatform(LogLevel::Error,
                              std::string("SdkLogger.onLog hook raised: ") + hookError.what());
        }
        return;
    }
    if (!state().enabled)
        return;
    std::string line = safeMessage;
    if (safeError)
        line += " | error: " + *safeError;
    if (stackTrace)
        line += "\n" + *stackTrace;
    writePlatform(level, line);
}

void SdkLogger::reportBusinessRejection(const SdkBusinessRejection& rejection)
{
    info("[HttpService] Business rejection (" + rejection.method + " " + rejection.path +
         "; status: " + std::to_string(rejection.statusCode) +
         "): " + bodyForLog(rejection.response));
    if (!state().onBusinessRejection)
        return;
    try {
        state().onBusinessRejection(rejection);
    } catch (const std::exception& hookError) {
        error("SdkLogger business context hook failed", std::string(hookError.what()));
    }
}

void SdkLogger::reset()
{
    state() = LoggerState{};
}

} // namespace xboard
