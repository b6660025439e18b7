#include "app/plugins/tray/tray_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace plugins {

QString trayId(const QString& executablePath)
{
    const QFileInfo given(executablePath);
    const QString resolved = given.canonicalFilePath();
    return QFileInfo(resolved.isEmpty() ? executablePath : resolved).completeBaseName();
}

TrayEnvironment TrayEnvironment::forThisProgram()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QDir folder(QCoreApplication::applicationDirPath());
    return {trayId(program),
            folder.filePath(QStringLiteral("data/") + QLatin1String(kAssetBundleFolder))};
}

} // namespace plugins
