#include "app/providers/resources_status_provider.h"

#include "app/common/resource_file_status.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/stored_lists_provider.h"
#include "app/settings/app_path.h"
#include "reactive/run_in_background.h"

#include <array>

namespace providers {
namespace {

// In the order the file status lists the geo-data files.
constexpr std::array<const char*, 4> kGeoResourceNames = {"MMDB", "ASN", "GEOIP", "GEOSITE"};

template <typename T>
std::vector<T> loadedOrEmpty(const reactive::AsyncValue<std::vector<T>>& list)
{
    return list.data() ? *list.data() : std::vector<T>{};
}

std::vector<std::string> keysOf(const common::ResourceFiles& files)
{
    std::vector<std::string> keys;
    for (const char* name : kGeoResourceNames)
        keys.push_back(std::string("geo_resource_") + name);
    for (const models::QueltProvider& provider : files.ruleProviders)
        keys.push_back("rule_provider_" + std::to_string(provider.id));
    for (const std::int64_t id : files.scriptIds)
        keys.push_back("script_" + std::to_string(id));
    return keys;
}

QCoro::Task<ResourcesStatus> resourcesStatus(reactive::Ref ref)
{
    common::ResourceFiles files;
    files.ruleProviders = loadedOrEmpty(ref.watch(queltProvidersProvider));
    for (const models::Script& script : loadedOrEmpty(ref.watch(scriptsProvider)))
        files.scriptIds.push_back(script.id);
    settings::AppPath& paths = *ref.read(appPathProvider);
    files.homeDir = paths.dataDirPath();
    files.ruleProviderDir = paths.ruleProvidersPath();
    files.scriptDir = paths.scriptsDir();
    const std::vector<std::string> keys = keysOf(files);
    auto reading = reactive::runInBackground(common::resourceFileStatus, std::move(files));
    const std::vector<std::optional<models::FileInfo>> status = co_await std::move(reading);
    ResourcesStatus byKey;
    for (std::size_t index = 0; index < keys.size(); ++index)
        byKey.set(keys[index], status[index]);
    co_return byKey;
}

} // namespace

const reactive::AsyncProvider<ResourcesStatus> resourcesStatusProvider{resourcesStatus};

} // namespace providers
