#include "app/xboard/services/update/installer_launcher.h"

#ifdef _WIN32
#include <QProcess>
#endif

namespace xbpanel {

namespace {

#ifdef _WIN32
class ProcessInstallerLauncher final : public InstallerLauncher {
public:
    std::optional<QString> start(const QString& program, std::function<void()> onExit) override
    {
        auto* process = new QProcess();
        // Drained so that a chatty installer never blocks on a full pipe.
        QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                         [process] { process->readAllStandardOutput(); });
        QObject::connect(process, &QProcess::readyReadStandardError, process,
                         [process] { process->readAllStandardError(); });
        QObject::connect(process, &QProcess::finished, process, [process, onExit] {
            onExit();
            process->deleteLater();
        });
        process->start(program, {});
        if (!process->waitForStarted()) {
            const QString reason = process->errorString();
            delete process;
            return reason;
        }
        return std::nullopt;
    }
};
#else
class UnsupportedInstallerLauncher final : public InstallerLauncher {
public:
    std::optional<QString> start(const QString&, std::function<void()>) override
    {
        return QStringLiteral("the Windows installer cannot run on this platform");
    }
};
#endif

} // namespace

std::unique_ptr<InstallerLauncher> createPlatformInstallerLauncher()
{
#ifdef _WIN32
    return std::make_unique<ProcessInstallerLauncher>();
#else
    return std::make_unique<UnsupportedInstallerLauncher>();
#endif
}

} // namespace xbpanel
