#include "app/common/system/elevated_run.h"

#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace common {

std::vector<std::string> elevatedCommand(const std::string& path,
                                         const std::vector<std::string>& arguments, bool runsAsRoot,
                                         const std::string& pkexecPath)
{
    std::vector<std::string> command;
    if (!runsAsRoot) {
        if (pkexecPath.empty())
            return {};
        command.push_back(pkexecPath);
    }
    command.push_back(path);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

ElevatedStart startElevated(const std::string& path, const std::vector<std::string>& arguments,
                            ShowWindow)
{
    const auto command =
        elevatedCommand(path, arguments, ::geteuid() == 0,
                        QStandardPaths::findExecutable(QStringLiteral("pkexec")).toStdString());
    if (command.empty())
        return {false, "failed: no way to gain administrator rights"};
    QStringList rest;
    for (auto it = command.begin() + 1; it != command.end(); ++it)
        rest << QString::fromStdString(*it);
    // Arguments go to the program as a list: nothing passes through a shell.
    const bool started = QProcess::startDetached(QString::fromStdString(command.front()), rest);
    return {started, started ? "started" : "failed to start"};
}

} // namespace common
