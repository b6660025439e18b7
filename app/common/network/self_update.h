#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace network {

// The installer asset suffix of this installation, or none when it cannot update itself.
using SelfUpdateSuffixResolver = std::function<std::optional<std::string>()>;

// Only a Windows installation made by the setup program (its uninstaller "unins000.exe" lies
// beside the executable) updates itself: "windows-amd64-setup.exe" on x86_64,
// "windows-arm64-setup.exe" on arm64. The kernel and CPU are QSysInfo's names.
[[nodiscard]] std::optional<std::string> setupAssetSuffix(const QString& kernelType,
                                                          const QString& cpuArchitecture,
                                                          const QString& executableFolder);

// Runs the installed resolver; by default setupAssetSuffix for the running program.
[[nodiscard]] std::optional<std::string> resolveSelfUpdateSuffix();

// Replaces the resolver (tests, other installers) and returns the one it replaced.
SelfUpdateSuffixResolver setSelfUpdateSuffixResolver(SelfUpdateSuffixResolver resolver);

// Deletes the update folder (or a file in its place). Failures are logged and swallowed: a
// left-over installer is never offered, because the update action verifies before offering.
void clearUpdateDownloads(const QString& updateFolder);

} // namespace network
