#include "app/settings/platform_folders.h"

#include <QStandardPaths>

namespace settings {
namespace {

// XDG locations stand in for the Windows known folders of roaming and local data.
std::optional<QString> located(QStandardPaths::StandardLocation location, const QString& subPath)
{
    const QString base = QStandardPaths::writableLocation(location);
    if (base.isEmpty())
        return std::nullopt;
    return subPath.isEmpty() ? base : base + QLatin1Char('/') + subPath;
}

const QString kApplicationSubPath = QStringLiteral("Ombrel/Pelaxon");

} // namespace

PlatformFolders PlatformFolders::system()
{
    return {
        .applicationSupport =
            [] { return located(QStandardPaths::GenericDataLocation, kApplicationSubPath); },
        .applicationCache =
            [] { return located(QStandardPaths::GenericCacheLocation, kApplicationSubPath); },
        .downloads = [] { return located(QStandardPaths::DownloadLocation, {}); },
    };
}

} // namespace settings
