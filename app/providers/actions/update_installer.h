#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace providers {

// Starts the verified installer so that it replaces the program: true when it started, false
// when it could not, none on a platform where the program does not install its own updates.
using InstallerStarter = std::function<std::optional<bool>(const std::string& installerPath)>;

// What the installer runs with: silently, without restarting the machine, and told which
// process to wait for before it replaces the program.
[[nodiscard]] std::vector<std::string> updateInstallerArguments(std::int64_t processId);

// Elevated, with updateInstallerArguments for this process; none off Windows.
[[nodiscard]] std::optional<bool> startUpdateInstaller(const std::string& installerPath);

} // namespace providers
