#include "helper/src/service/command_line.h"

#include "helper/src/service/helper_error.h"
#include "helper/src/service/hub/core_output_lines.h"

#include <algorithm>

namespace helper {

namespace {

constexpr std::string_view kOwnerPidOption = "--owner-pid";
constexpr std::string_view kOwnerSidOption = "--owner-sid";
constexpr std::size_t kMaxSidFields = 16;

bool isDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool isSidText(std::string_view text)
{
    if (text.size() < 4 || !text.starts_with("S-1-"))
        return false;
    std::string_view rest = text.substr(4);
    std::size_t fields = 0;
    for (;;) {
        const auto dash = rest.find('-');
        if (!isDigits(rest.substr(0, dash)) || ++fields > kMaxSidFields)
            return false;
        if (dash == std::string_view::npos)
            return true;
        rest.remove_prefix(dash + 1);
    }
}

std::optional<std::uint32_t> parseProcessId(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (!isDigits(text))
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > UINT32_MAX)
            return std::nullopt;
    }
    if (value == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

HelperCommand parseCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        throw HelperError("the helper service was registered without an owner; reinstall it");
    const std::string& first = arguments.front();
    if (arguments.size() == 1 && first == "uninstall")
        return UninstallCommand{};
    if (arguments.size() == 2 && first == kOwnerSidOption) {
        if (!isSidText(arguments[1]))
            throw HelperError(std::string(kOwnerSidOption) + " is not a SID");
        return ServiceCommand{arguments[1]};
    }
    if (first == "install") {
        if (arguments.size() != 3 || arguments[1] != kOwnerPidOption)
            throw HelperError("install takes exactly " + std::string(kOwnerPidOption) + " <pid>");
        const auto pid = parseProcessId(arguments[2]);
        if (!pid)
            throw HelperError(std::string(kOwnerPidOption) + " is not a process ID");
        return InstallCommand{*pid};
    }
    throw HelperError("unknown helper command: " + decodeUtf8Lossy(first));
}

} // namespace helper
