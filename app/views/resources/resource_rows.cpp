#include "app/views/resources/resource_rows.h"

#include "app/common/compact_number.h"
#include "app/common/stored_item_files.h"
#include "app/models/common/traffic_show.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/providers/actions/geo_resource_action.h"
#include "app/providers/actions/resources_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/resources/file_info_builder.h"
#include "app/views/resources/resource_item.h"
#include "app/views/resources/update_geo_url_dialog.h"

#include "reactive/container.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"

namespace views::resources {
namespace {

using toolkit::ComponentPtr;

std::optional<std::string> sizeTextOf(const std::optional<models::FileInfo>& info)
{
    if (!info)
        return std::nullopt;
    return models::TrafficShow::fromBytes(static_cast<double>(info->size)).text();
}

// Reads the file on a worker, so that a row never waits on the disk in a frame.
FileInfoLoad fileAt(QString path)
{
    return [path = std::move(path)]() -> QCoro::Task<std::optional<models::FileInfo>> {
        auto reading = reactive::runInBackground(
            [](const QString& file) { return common::readFileInfo(file); }, path);
        co_return co_await std::move(reading);
    };
}

// The resource's own download address; none while the configuration leaves it empty.
auto configuredUrl(models::GeoResource resource)
{
    return providers::patchQueltConfigProvider.select(
        [resource](const models::PatchQueltConfig& config) -> std::optional<std::string> {
            const std::string* url = config.geoXUrl.find(resource);
            if (!url || url->empty())
                return std::nullopt;
            return *url;
        });
}

class GeoResourceItemState final : public ui::ScreenState<GeoResourceItem> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        reactive::Container& container = component().container();
        const models::GeoResource resource = component().resource();
        const std::optional<std::string> url = watch(configuredUrl(resource));
        settings::AppPath& paths = *container.read(providers::appPathProvider);
        FileInfoBuilderOptions options;
        options.key = providers::GeoResourceAction::updatingKey(resource);
        options.identity = options.key;
        options.fileInfos = component().fileInfos();
        options.load = fileAt(geoResourceFilePath(paths, resource));
        options.build = [this, &container, resource,
                         url](const FileInfoView& file) -> ComponentPtr {
            ResourceItemData data;
            data.title = providers::GeoResourceAction::displayName(resource);
            data.url = url;
            data.sizeText = sizeTextOf(file.info);
            if (file.info)
                data.time = file.info->lastModified;
            data.loading = file.loading;
            data.updating = file.updating;
            data.onSync = [&container, resource]() -> QCoro::Task<void> {
                auto updating = providers::geoResourceActionOf(container).updateGeoData(
                    resource, providers::AnnounceSuccess::Yes);
                co_await std::move(updating);
            };
            if (url)
                data.onEdit = [this, &container, resource, url = *url] {
                    reactive::spawn(editGeoUrl(context(), container, resource, url, alive()),
                                    "edit geo url");
                };
            return std::make_shared<ResourceItem>(container, std::move(data));
        };
        return std::make_shared<FileInfoBuilder>(container, std::move(options));
    }
};

} // namespace

std::unique_ptr<toolkit::State> GeoResourceItem::createState() const
{
    return std::make_unique<GeoResourceItemState>();
}

ComponentPtr ruleProviderItem(reactive::Container& container, const models::QueltProvider& provider,
                              std::shared_ptr<const FileInfos> fileInfos)
{
    settings::AppPath& paths = *container.read(providers::appPathProvider);
    FileInfoBuilderOptions options;
    options.key = providers::ResourcesAction::ruleProviderKey(provider.id);
    options.identity = provider.toString();
    options.fileInfos = std::move(fileInfos);
    options.load = fileAt(ruleProviderFilePath(paths, provider));
    options.build = [&container, provider](const FileInfoView& file) -> ComponentPtr {
        ResourceItemData data;
        data.title = provider.label;
        data.url = provider.url;
        data.sizeText = sizeTextOf(file.info);
        if (file.info)
            data.time = file.info->lastModified;
        data.loading = file.loading;
        data.updating = file.updating;
        data.onSync = [&container, provider] {
            return providers::resourcesActionOf(container).updateRuleProvider(provider);
        };
        return std::make_shared<ResourceItem>(container, std::move(data));
    };
    return std::make_shared<FileInfoBuilder>(container, std::move(options));
}

ComponentPtr scriptItem(reactive::Container& container, const models::Script& script,
                        std::shared_ptr<const FileInfos> fileInfos)
{
    settings::AppPath& paths = *container.read(providers::appPathProvider);
    FileInfoBuilderOptions options;
    options.key = script.resourceKey();
    options.identity = script.toString();
    options.fileInfos = std::move(fileInfos);
    options.load = fileAt(scriptFilePath(paths, script.id));
    options.build = [&container, script](const FileInfoView& file) -> ComponentPtr {
        ResourceItemData data;
        data.title = script.label;
        data.url = script.url;
        data.sizeText = sizeTextOf(file.info);
        data.time = script.lastUpdateTime;
        data.updating = file.updating;
        data.onSync = [&container, script] {
            return providers::resourcesActionOf(container).updateScript(script);
        };
        return std::make_shared<ResourceItem>(container, std::move(data));
    };
    return std::make_shared<FileInfoBuilder>(container, std::move(options));
}

ComponentPtr iconSetItem(reactive::Container& container, const models::IconSet& iconSet)
{
    FileInfoBuilderOptions options;
    options.key = providers::ResourcesAction::iconSetKey(iconSet.id);
    options.identity = iconSet.toString();
    options.build = [&container, iconSet](const FileInfoView& file) -> ComponentPtr {
        ResourceItemData data;
        data.title = iconSet.name;
        data.url = iconSet.url;
        data.sizeText =
            common::formatCompactNumber(static_cast<std::int64_t>(iconSet.icons.size()));
        data.time = iconSet.lastUpdateTime;
        data.updating = file.updating;
        data.onSync = [&container, iconSet] {
            return providers::resourcesActionOf(container).updateIconSet(iconSet);
        };
        return std::make_shared<ResourceItem>(container, std::move(data));
    };
    return std::make_shared<FileInfoBuilder>(container, std::move(options));
}

} // namespace views::resources
