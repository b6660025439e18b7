#include "app/settings/platform_folders.h"

#include <shlobj.h>
#include <windows.h>

namespace settings {
namespace {

std::optional<QString> knownFolder(REFKNOWNFOLDERID id, const QString& subPath)
{
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path);
    if (FAILED(result)) {
        CoTaskMemFree(path);
        return std::nullopt;
    }
    QString base = QString::fromWCharArray(path);
    CoTaskMemFree(path);
    return subPath.isEmpty() ? base : base + QLatin1Char('\\') + subPath;
}

const QString kApplicationSubPath = QStringLiteral("Ombrel\\Pelaxon");

} // namespace

PlatformFolders PlatformFolders::system()
{
    return {
        .applicationSupport =
            [] { return knownFolder(FOLDERID_RoamingAppData, kApplicationSubPath); },
        .applicationCache = [] { return knownFolder(FOLDERID_LocalAppData, kApplicationSubPath); },
        .downloads = [] { return knownFolder(FOLDERID_Downloads, {}); },
    };
}

} // namespace settings
