#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plugins::win {

// Connection flags of the per-connection proxy options.
inline constexpr unsigned long kProxyTypeDirect = 0x1;
inline constexpr unsigned long kProxyTypeProxy = 0x2;
inline constexpr unsigned long kProxyTypeAutoProxyUrl = 0x4;
inline constexpr unsigned long kProxyTypeAutoDetect = 0x8;

// The LAN connection's proxy setting: flags, manual server, bypass list and PAC address.
struct InternetProxyOptions {
    unsigned long flags = kProxyTypeDirect;
    std::wstring server;
    std::wstring bypass;
    std::wstring autoconfigUrl;

    friend bool operator==(const InternetProxyOptions&, const InternetProxyOptions&) = default;
};

// The step that failed and the system's error code.
struct InternetOptionsError {
    std::string step;
    unsigned long code = 0;
};

[[nodiscard]] std::variant<InternetProxyOptions, InternetOptionsError> readInternetProxyOptions();
// Writes all four options at once and tells running programs that the setting changed.
[[nodiscard]] std::optional<InternetOptionsError>
applyInternetProxyOptions(const InternetProxyOptions& options);

// A manual proxy at 127.0.0.1:port for every protocol, bypassing the given patterns.
[[nodiscard]] InternetProxyOptions manualProxyOptions(int port,
                                                      const std::vector<std::wstring>& bypass);

} // namespace plugins::win
