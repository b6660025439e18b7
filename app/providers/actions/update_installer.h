#pragma once

#include <functional>
#include <optional>
#include <string>

namespace providers {

// Starts the verified installer so that it replaces the program: true when it started, false
// when it could not, none on a platform where the program does not install its own updates.
using InstallerStarter = std::function<std::optional<bool>(const std::string& installerPath)>;

// Elevated and silent, told which process to wait for; none off Windows.
[[nodiscard]] std::optional<bool> startUpdateInstaller(const std::string& installerPath);

} // namespace providers
