#include "app/views/resources/resource_entries.h"

#include "app/common/common_print.h"
#include "app/common/resource_file_status.h"
#include "app/providers/actions/geo_resource_action.h"
#include "app/providers/actions/resources_action.h"
#include "app/providers/icon_sets_provider.h"
#include "app/providers/stored_lists_provider.h"
#include "app/settings/app_path.h"

#include "reactive/container.h"
#include "reactive/run_in_background.h"

#include <QDir>

namespace views::resources {
namespace {

template <typename T>
std::vector<T> loadedOrEmpty(const reactive::AsyncValue<std::vector<T>>& list)
{
    return list.data() ? *list.data() : std::vector<T>{};
}

// In the order the file reader answers: the geo-data files, the rule providers, the scripts.
std::vector<std::string> fileKeysOf(const ResourceEntries& entries)
{
    std::vector<std::string> keys;
    for (const models::GeoResource resource : kGeoResources)
        keys.push_back(providers::GeoResourceAction::updatingKey(resource));
    for (const models::QueltProvider& provider : entries.ruleProviders)
        keys.push_back(providers::ResourcesAction::ruleProviderKey(provider.id));
    for (const models::Script& script : entries.scripts)
        keys.push_back(script.resourceKey());
    return keys;
}

} // namespace

ResourceEntries computeEntries(reactive::Container& container)
{
    ResourceEntries entries;
    for (models::IconSet& set : loadedOrEmpty(container.read(providers::iconSetsProvider)))
        if (!set.url.empty())
            entries.iconSets.push_back(std::move(set));
    for (models::QueltProvider& provider :
         loadedOrEmpty(container.read(providers::queltProvidersProvider)))
        if (!provider.url.empty())
            entries.ruleProviders.push_back(std::move(provider));
    for (models::Script& script : loadedOrEmpty(container.read(providers::scriptsProvider)))
        if (script.url)
            entries.scripts.push_back(std::move(script));
    return entries;
}

std::vector<std::string> resourceKeysOf(const ResourceEntries& entries)
{
    std::vector<std::string> keys = fileKeysOf(entries);
    for (const models::IconSet& set : entries.iconSets)
        keys.push_back(providers::ResourcesAction::iconSetKey(set.id));
    for (const models::MitmModule& module : entries.modules)
        keys.push_back("mitm_module_" + std::to_string(module.id));
    return keys;
}

QCoro::Task<FileInfos> readResourceFileInfos(ResourceEntries entries, settings::AppPath& paths,
                                             common::CommonPrint* logger)
{
    common::ResourceFiles files;
    try {
        files.homeDir = paths.dataDirPath();
        files.ruleProviderDir = paths.ruleProvidersPath();
        files.scriptDir = paths.scriptsDir();
    } catch (const settings::AppPathException& missing) {
        if (logger)
            logger->log(std::string("read the resource files: ") + missing.what(),
                        models::LogLevel::Warning);
        co_return FileInfos{};
    }
    files.ruleProviders = entries.ruleProviders;
    for (const models::Script& script : entries.scripts)
        files.scriptIds.push_back(script.id);
    auto reading = reactive::runInBackground(common::resourceFileStatus, std::move(files));
    const std::vector<std::optional<models::FileInfo>> status = co_await std::move(reading);
    const std::vector<std::string> keys = fileKeysOf(entries);
    FileInfos infos;
    for (std::size_t index = 0; index < keys.size() && index < status.size(); ++index)
        infos[keys[index]] = status[index];
    co_return infos;
}

QString geoResourceFilePath(settings::AppPath& paths, models::GeoResource resource)
{
    return QDir(paths.dataDirPath()).filePath(providers::GeoResourceAction::fileName(resource));
}

QString ruleProviderFilePath(settings::AppPath& paths, const models::QueltProvider& provider)
{
    return paths.ruleProviderPath(QString::fromStdString(provider.fileName()));
}

QString scriptFilePath(settings::AppPath& paths, std::int64_t scriptId)
{
    return QDir(paths.scriptsDir()).filePath(QString::number(scriptId) + ".js");
}

} // namespace views::resources
