#include "app/common/profile_providers.h"

#include "app/common/md5_hex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace common {
namespace {

QString folderPath(const ProviderFolder& folder)
{
    return QDir(QString::fromStdString(folder.profilesPath))
        .filePath(QStringLiteral("providers/%1/%2")
                      .arg(folder.profileId)
                      .arg(QString::fromUtf8(folder.kind.data(),
                                             static_cast<qsizetype>(folder.kind.size()))));
}

std::string fileIn(const ProviderFolder& folder, std::string_view key)
{
    return QDir(folderPath(folder)).filePath(QString::fromStdString(md5Hex(key))).toStdString();
}

std::optional<std::string> urlOf(const records::Json& provider)
{
    const auto url = provider.find("url");
    if (url == provider.end() || !url->is_string() || url->get_ref<const std::string&>().empty())
        return std::nullopt;
    return url->get<std::string>();
}

bool isInline(const records::Json& provider)
{
    const auto type = provider.find("type");
    return type != provider.end() && type->is_string() && *type == "inline";
}

// Best effort: the build goes on with the new path whatever happens here.
void moveLegacyFile(const std::string& legacy, const std::string& current)
{
    const QString from = QString::fromStdString(legacy);
    const QString to = QString::fromStdString(current);
    if (legacy == current || QFileInfo::exists(to) || !QFileInfo::exists(from))
        return;
    if (QDir().mkpath(QFileInfo(to).absolutePath()))
        QFile::rename(from, to);
}

} // namespace

std::string providerFilePath(const ProviderFolder& folder, std::string_view section,
                             std::string_view name, const std::optional<std::string>& url)
{
    std::string key(name);
    if (url) {
        key += '@';
        key += *url;
    } else {
        key = std::string(section) + "/" + key;
    }
    return fileIn(folder, key);
}

void confineProviders(records::Json& config, std::string_view section, const ProviderFolder& folder)
{
    const auto providers = config.find(section);
    if (providers == config.end() || !providers->is_object())
        return;
    for (auto entry = providers->begin(); entry != providers->end(); ++entry) {
        records::Json& provider = entry.value();
        if (!provider.is_object() || isInline(provider))
            continue;
        const std::optional<std::string> url = urlOf(provider);
        std::string path = providerFilePath(folder, section, entry.key(), url);
        if (url)
            moveLegacyFile(fileIn(folder, *url), path);
        provider["path"] = std::move(path);
    }
}

} // namespace common
