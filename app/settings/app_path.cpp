#include "app/settings/app_path.h"

#include "app/common/unique_suffix.h"

#include <QDir>

namespace settings {
namespace {

QString joined(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + name);
}

QString required(const std::function<std::optional<QString>()>& lookup,
                 const records::CodeEntry& code, const char* message)
{
    const std::optional<QString> folder = lookup ? lookup() : std::nullopt;
    if (!folder || folder->isEmpty())
        throw AppPathException(code, message);
    return QDir::toNativeSeparators(*folder);
}

} // namespace

AppPath::AppPath(PlatformFolders folders)
    : m_folders(std::move(folders)), m_dataDir([this] {
          return required(m_folders.applicationSupport,
                          common::codes::kApplicationSupportUnavailable,
                          "Unable to get application support directory");
      }),
      m_cacheDir([this] {
          return required(m_folders.applicationCache, common::codes::kApplicationCacheUnavailable,
                          "Unable to get application cache directory");
      }),
      m_tempDir([this] {
          const QString path = joined(cacheDirPath(), QStringLiteral("temporary"));
          if (!QDir().mkpath(path))
              throw AppPathException(common::codes::kTemporaryDirectoryFailed,
                                     "Unable to create the temporary directory " +
                                         path.toStdString());
          return path;
      }),
      m_downloadDir([this] {
          const std::optional<QString> folder =
              m_folders.downloads ? m_folders.downloads() : std::nullopt;
          if (!folder || folder->isEmpty())
              return std::optional<QString>();
          return std::optional<QString>(QDir::toNativeSeparators(*folder));
      })
{}

QString AppPath::dataDirPath()
{
    return m_dataDir.value();
}

QString AppPath::preferencesFilePath()
{
    return joined(dataDirPath(), QStringLiteral("shared_preferences.json"));
}

QString AppPath::databasePath()
{
    return joined(dataDirPath(), QStringLiteral("database.sqlite"));
}

QString AppPath::logFilePath()
{
    return joined(dataDirPath(), QStringLiteral("Pelaxon.log"));
}

QString AppPath::configFilePath()
{
    return joined(dataDirPath(), QStringLiteral("config.yaml"));
}

QString AppPath::profilesPath()
{
    return joined(dataDirPath(), QStringLiteral("profiles"));
}

QString AppPath::profilePath(std::int64_t id)
{
    return joined(profilesPath(), QString::number(id) + QStringLiteral(".yaml"));
}

QString AppPath::providersPath()
{
    return joined(profilesPath(), QStringLiteral("providers"));
}

QString AppPath::providerRootPath()
{
    return joined(dataDirPath(), QStringLiteral("providers"));
}

QString AppPath::ruleProvidersPath()
{
    return joined(providerRootPath(), QStringLiteral("rules"));
}

QString AppPath::ruleProviderPath(const QString& fileName)
{
    return joined(ruleProvidersPath(), fileName);
}

QString AppPath::scriptsDir()
{
    return joined(dataDirPath(), QStringLiteral("scripts"));
}

QString AppPath::mitmModulesPath()
{
    return joined(dataDirPath(), QStringLiteral("mitm/modules"));
}

QString AppPath::mitmResourcesPath()
{
    return joined(dataDirPath(), QStringLiteral("mitm/resources"));
}

QString AppPath::proxyStatePath()
{
    return joined(dataDirPath(), QStringLiteral("proxy"));
}

QString AppPath::cacheDirPath()
{
    return m_cacheDir.value();
}

QString AppPath::tempDirPath()
{
    return m_tempDir.value();
}

QString AppPath::tempFilePath()
{
    return joined(tempDirPath(),
                  QStringLiteral("temp") + QString::fromStdString(common::uniqueSuffix()));
}

QString AppPath::updateDirPath()
{
    return joined(cacheDirPath(), QStringLiteral("update"));
}

QString AppPath::downloadDirPath()
{
    const std::optional<QString>& downloads = m_downloadDir.value();
    return downloads ? *downloads : dataDirPath();
}

} // namespace settings
