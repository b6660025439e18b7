#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace helper {

struct InstallCommand {
    std::uint32_t ownerPid = 0;
    bool operator==(const InstallCommand&) const = default;
};
struct UninstallCommand {
    bool operator==(const UninstallCommand&) const = default;
};
struct ServiceCommand {
    std::string ownerSid;
    bool operator==(const ServiceCommand&) const = default;
};
using HelperCommand = std::variant<InstallCommand, UninstallCommand, ServiceCommand>;

// The mode chosen by the arguments (the program's own path already dropped), compared as exact,
// case-sensitive strings. Throws HelperError with the text the console shows.
[[nodiscard]] HelperCommand parseCommandLine(const std::vector<std::string>& arguments);

// "S-1-" and 1 to 16 dash-separated fields of ASCII digits.
[[nodiscard]] bool isSidText(std::string_view text);
// An optional "+" and ASCII digits, within 32 bits and not 0.
[[nodiscard]] std::optional<std::uint32_t> parseProcessId(std::string_view text);

} // namespace helper
