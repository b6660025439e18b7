#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace xbpanel {

// Starts a downloaded installer as a normal process.
class InstallerLauncher {
public:
    virtual ~InstallerLauncher() = default;
    // Starts the program without arguments; onExit runs once when it has ended (or waiting
    // for it failed). Answers the reason when it did not start.
    virtual std::optional<QString> start(const QString& program, std::function<void()> onExit) = 0;
};

// The platform's launcher: on Windows it runs the installer; elsewhere there is no installer
// to run and every start fails.
[[nodiscard]] std::unique_ptr<InstallerLauncher> createPlatformInstallerLauncher();

} // namespace xbpanel
