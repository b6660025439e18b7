/*
 * Shows the network settings page in three windows that read one shared, preset container, and
 * scrolls the last of them. networkSettingsState fills that container on first use, so the windows
 * show the same values and differ in size and scroll position alone. scrollTheNetworkPage finds
 * its window by arithmetic on the sizes and gaps of the row.
 */
#include "app/gallery/network_settings_scenes.h"

#include "app/gallery/scene_window.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/views/network/network_list_view.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"

#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kWideWindow(1280, 720);
constexpr QSizeF kNarrowWindow(600, 720);
constexpr double kSceneInset = 16;

// Seeded once; the scene writes nothing.
reactive::Container& networkSettingsState()
{
    static reactive::Container container(
        {providers::dialogsProvider.overrideWithValue(&sceneDialogs())});
    // The bool is there to run the lambda once, after container has been constructed; later calls
    // go straight to the return. The lambda needs no capture because container is static.
    static const bool seeded = [] {
        // Both updates take the current value and return it changed, so fields not named here keep
        // what they held.
        container.notifier(providers::networkSettingProvider)
            ->update([](models::NetworkProps props) {
                props.bypassDomain = {"localhost", "*.lan", "*.internal"};
                return props;
            });
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
                config.tun.enable = true;
                config.tun.stack = models::TunStack::Mixed;
                config.interfaceNameMode = models::InterfaceNameMode::Custom;
                config.interfaceName = "Ethernet 2";
                config.keepAliveIdle = 60;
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

ComponentPtr window(QSizeF size)
{
    return std::make_shared<SceneAppWindow>(
        SceneAppWindowOptions{.size = size,
                              .home = std::make_shared<views::network::NetworkListView>(
                                  networkSettingsState(), features::form::QuickEditorPage())});
}

} // namespace

ComponentPtr networkSettingsScene()
{
    return sceneWindowRow({window(kWideWindow), window(kNarrowWindow), window(kNarrowWindow)},
                          kNetworkSettingsSceneGap);
}

void scrollTheNetworkPage(toolkit::HeadlessView& view)
{
    // Left edge of the third window: 16 + 1280 + 2 * 16 + 600 = 1928. The centre is then (2228,
    // 376).
    const double third =
        kSceneInset + kWideWindow.width() + 2 * kNetworkSettingsSceneGap + kNarrowWindow.width();
    const QPointF centre(third + kNarrowWindow.width() / 2,
                         kSceneInset + kNarrowWindow.height() / 2);
    // The notches are spread over 30 * 100 ms = 3 s of view time, and a further second lets the
    // motion end before the pointer leaves.
    for (int notch = 0; notch < 30; ++notch) {
        view.wheel(centre, QPoint(0, -120));
        view.advance(std::chrono::milliseconds(100));
    }
    view.advance(std::chrono::milliseconds(1000));
    view.mouseLeave();
    reactive::MicrotaskQueue::main().drain();
}

} // namespace ui::gallery
