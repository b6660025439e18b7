#include "app/providers/actions/update_installer.h"

#ifdef _WIN32
#include "app/common/system/elevated_run.h"

#include <QCoreApplication>

#include <vector>
#endif

namespace providers {

#ifdef _WIN32
std::optional<bool> startUpdateInstaller(const std::string& installerPath)
{
    // The installer waits for this process, which the exit sequence then ends.
    const std::vector<std::string> arguments{
        "/SILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SP-",
        "/updatefrom=" + std::to_string(QCoreApplication::applicationPid())};
    return common::runElevated(installerPath, arguments, common::ShowWindow::Yes);
}
#else
std::optional<bool> startUpdateInstaller(const std::string&)
{
    return std::nullopt;
}
#endif

} // namespace providers
