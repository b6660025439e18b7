#pragma once

#include <string>
#include <vector>

namespace common {

enum class ShowWindow { No, Yes };

// Starts path with administrator rights without waiting for it; true when the start was made
// (the user may still refuse). Windows asks through the shell's "runas"; elsewhere a process
// that already runs as root starts it directly, else pkexec asks, else it fails. The start is
// logged with its outcome.
bool runElevated(const std::string& path, const std::vector<std::string>& arguments,
                 ShowWindow showWindow = ShowWindow::Yes);

// The platform's start behind runElevated: whether it was made and what to log about it.
struct ElevatedStart {
    bool started = false;
    std::string detail;
};
[[nodiscard]] ElevatedStart startElevated(const std::string& path,
                                          const std::vector<std::string>& arguments,
                                          ShowWindow showWindow);

// The command line that starts path elevated here: argv, empty when there is no way.
[[nodiscard]] std::vector<std::string> elevatedCommand(const std::string& path,
                                                       const std::vector<std::string>& arguments,
                                                       bool runsAsRoot,
                                                       const std::string& pkexecPath);

} // namespace common
