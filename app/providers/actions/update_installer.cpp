#include "app/providers/actions/update_installer.h"

#ifdef _WIN32
#include "app/common/system/elevated_run.h"

#include <QCoreApplication>
#endif

namespace providers {

std::vector<std::string> updateInstallerArguments(std::int64_t processId)
{
    return {"/SILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SP-",
            "/updatefrom=" + std::to_string(processId)};
}

#ifdef _WIN32
std::optional<bool> startUpdateInstaller(const std::string& installerPath)
{
    return common::runElevated(installerPath,
                               updateInstallerArguments(QCoreApplication::applicationPid()),
                               common::ShowWindow::Yes);
}
#else
std::optional<bool> startUpdateInstaller(const std::string&)
{
    return std::nullopt;
}
#endif

} // namespace providers
