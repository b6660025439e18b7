#pragma once

#include "xboard_sdk/core/models/sdk_business_rejection.h"

#include <functional>
#include <optional>
#include <string>

namespace xboard {

enum class LogLevel { Debug, Info, Warning, Error };

// The library's one logger. Hooks receive every line whether or not logging is enabled;
// without a hook, lines go to the platform log only when enabled.
class SdkLogger final {
public:
    using LogHook = std::function<void(LogLevel level, const std::string& message,
                                       const std::optional<std::string>& error,
                                       const std::optional<std::string>& stackTrace)>;
    using RejectionHook = std::function<void(const SdkBusinessRejection&)>;

    static void configure(bool enabled, std::string name = "XBoardSDK");
    static void setOnLog(LogHook hook);
    static void setOnBusinessRejection(RejectionHook hook);
    [[nodiscard]] static bool isEnabled();

    static void log(LogLevel level, const std::string& message,
                    const std::optional<std::string>& error = std::nullopt,
                    const std::optional<std::string>& stackTrace = std::nullopt);
    static void debug(const std::string& message) { log(LogLevel::Debug, message); }
    static void info(const std::string& message) { log(LogLevel::Info, message); }
    static void warning(const std::string& message) { log(LogLevel::Warning, message); }
    static void error(const std::string& message,
                      const std::optional<std::string>& error = std::nullopt)
    {
        log(LogLevel::Error, message, error);
    }
    static void reportBusinessRejection(const SdkBusinessRejection& rejection);

    // Back to disabled with no hooks; for tests, which share one process.
    static void reset();
};

} // namespace xboard
