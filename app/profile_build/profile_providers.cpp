#include "app/profile_build/profile_providers.h"

#include "app/common/md5_hex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace profile_build {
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
    return QDir(folderPath(folder))
        .filePath(QString::fromStdString(common::md5Hex(key)))
        .toStdString();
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

std::vector<models::ProviderFileMove>
confineProviders(records::Json& config, std::string_view section, const ProviderFolder& folder)
{
    std::vector<models::ProviderFileMove> moves;
    const auto providers = config.find(section);
    if (providers == config.end() || !providers->is_object())
        return moves;
    for (auto entry = providers->begin(); entry != providers->end(); ++entry) {
        records::Json& provider = entry.value();
        if (!provider.is_object() || isInline(provider))
            continue;
        const std::optional<std::string> url = urlOf(provider);
        std::string path = providerFilePath(folder, section, entry.key(), url);
        if (url) {
            std::string legacy = fileIn(folder, *url);
            if (legacy != path)
                moves.push_back({std::move(legacy), path});
        }
        provider["path"] = std::move(path);
    }
    return moves;
}

void moveProviderFiles(const std::vector<models::ProviderFileMove>& moves)
{
    for (const models::ProviderFileMove& move : moves) {
        const QString from = QString::fromStdString(move.from);
        const QString to = QString::fromStdString(move.to);
        if (QFileInfo::exists(to) || !QFileInfo::exists(from))
            continue;
        if (QDir().mkpath(QFileInfo(to).absolutePath()))
            QFile::rename(from, to);
    }
}

} // namespace profile_build
