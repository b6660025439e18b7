#include "app/common/system/elevated_run.h"

#include "app/common/platform/win/wide_text.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <string>

namespace common {

namespace {

// One argument as the C runtime splits a command line: quoted when it holds spaces or quotes,
// with backslashes before a quote doubled.
std::string quoted(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    text.append(backslashes * 2, '\\');
    return text + "\"";
}

} // namespace

std::vector<std::string> elevatedCommand(const std::string& path,
                                         const std::vector<std::string>& arguments, bool,
                                         const std::string&)
{
    std::vector<std::string> command{path};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

ElevatedStart startElevated(const std::string& path, const std::vector<std::string>& arguments,
                            ShowWindow showWindow)
{
    std::string parameters;
    for (const std::string& argument : arguments)
        parameters += (parameters.empty() ? "" : " ") + quoted(argument);
    const auto result = reinterpret_cast<std::intptr_t>(
        ::ShellExecuteW(nullptr, L"runas", wideText(path).c_str(), wideText(parameters).c_str(),
                        nullptr, showWindow == ShowWindow::Yes ? SW_SHOWNORMAL : SW_HIDE));
    return {result > 32, "resultCode:" + std::to_string(result)};
}

} // namespace common
