#include "app/gallery/settings_pages_scenes.h"

#include "app/application/start_frame.h"
#include "app/gallery/scene_window.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/views/config/advanced_config_view.h"
#include "app/views/general/general_view.h"
#include "app/views/network/network_list_view.h"

#include "reactive/container.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kSettingsWideWindow(1280, 720);
constexpr QSizeF kSettingsNarrowWindow(600, 720);

// Two bypass domains, three hosts and two TUN entries. Seeded once; the scene writes nothing.
reactive::Container& settingsPagesState()
{
    static reactive::Container container(
        {providers::dialogsProvider.overrideWithValue(&sceneDialogs()),
         application::startFrameSectionPages()});
    static const bool seeded = [] {
        container.notifier(providers::networkSettingProvider)
            ->update([](models::NetworkProps props) {
                props.bypassDomain = {"localhost", "*.lan"};
                return props;
            });
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
                config.hosts = {{"router.lan", "192.168.1.1"},
                                {"nas.lan", "192.168.1.20"},
                                {"printer.lan", "192.168.1.31"}};
                config.tunOverrideKeys = {models::TunOverrideKey::Mtu,
                                          models::TunOverrideKey::StrictRoute};
                config.tunOverride.mtu = 1500;
                return config;
            });
        return true;
    }();
    (void)seeded;
    return container;
}

} // namespace

ComponentPtr settingsPagesScene()
{
    reactive::Container& state = settingsPagesState();
    return sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kSettingsWideWindow,
                               .home = std::make_shared<views::config::AdvancedConfigView>(
                                   state, features::form::QuickEditorPage())}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kSettingsNarrowWindow,
                               .home = std::make_shared<views::network::NetworkListView>(
                                   state, features::form::QuickEditorPage())}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kSettingsNarrowWindow,
                               .home = std::make_shared<views::general::GeneralView>(
                                   state, features::form::QuickEditorPage())})},
                          kSettingsPagesSceneGap);
}

} // namespace ui::gallery
