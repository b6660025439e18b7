#include "app/gallery/general_settings_scenes.h"

#include "app/gallery/scene_window.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/views/general/general_view.h"
#include "app/views/general/port_form.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"

#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kWideWindow(1280, 720);
constexpr QSizeF kNarrowWindow(600, 720);
constexpr double kSceneInset = 16;

// Seeded once; the scenes write nothing.
reactive::Container& generalSettingsState()
{
    static reactive::Container container(
        {providers::dialogsProvider.overrideWithValue(&sceneDialogs())});
    static const bool seeded = [] {
        container.notifier(providers::networkSettingProvider)
            ->update([](models::NetworkProps props) {
                props.authentication = {true, "lanuser", "Xq7pLm2vRt9sWk4e"};
                return props;
            });
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
                config.globalUa = "Pelaxon/2.1";
                config.externalController = models::ExternalControllerStatus::Open;
                config.secret = "f3Kd9QmZ2LpX7vNc4RtY8sWb1HjE6gAu";
                config.hosts = {{"router.lan", "192.168.1.1"}, {"nas.lan", "192.168.1.20"}};
                config.generalOverrideKeys = {models::GeneralOverrideKey::TestUrl,
                                              models::GeneralOverrideKey::Ipv6};
                config.ipv6 = true;
                config.logLevel = models::LogLevel::Info;
                return config;
            });
        return true;
    }();
    (void)seeded;
    return container;
}

reactive::Container& portFormState()
{
    static reactive::Container container(
        {providers::dialogsProvider.overrideWithValue(&sceneDialogs())});
    static const bool seeded = [] {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
                config.mixedPort = 0;
                config.port = 8080;
                config.socksPort = 8080;
                config.redirPort = 80;
                config.tproxyPort = 0;
                return config;
            });
        return true;
    }();
    (void)seeded;
    return container;
}

ComponentPtr window(QSizeF size, ComponentPtr home)
{
    return std::make_shared<SceneAppWindow>(
        SceneAppWindowOptions{.size = size, .home = std::move(home)});
}

void scrollAt(toolkit::HeadlessView& view, double windowLeft, int notches)
{
    const QPointF centre(windowLeft + kNarrowWindow.width() / 2,
                         kSceneInset + kNarrowWindow.height() / 2);
    for (int notch = 0; notch < notches; ++notch) {
        view.wheel(centre, QPoint(0, -120));
        view.advance(std::chrono::milliseconds(100));
    }
}

} // namespace

ComponentPtr generalSettingsScene()
{
    reactive::Container& state = generalSettingsState();
    const auto page = [&state] {
        return std::make_shared<views::GeneralView>(state, form::QuickEditorPage());
    };
    return sceneWindowRow(
        {window(kWideWindow, page()), window(kNarrowWindow, page()), window(kNarrowWindow, page())},
        kGeneralSettingsSceneGap);
}

void scrollTheGeneralPages(toolkit::HeadlessView& view)
{
    const double second = kSceneInset + kWideWindow.width() + kGeneralSettingsSceneGap;
    scrollAt(view, second, 11);
    scrollAt(view, second + kNarrowWindow.width() + kGeneralSettingsSceneGap, 30);
    view.advance(std::chrono::milliseconds(1000));
    view.mouseLeave();
    reactive::MicrotaskQueue::main().drain();
}

ComponentPtr portFormScene()
{
    reactive::Container& state = portFormState();
    return sceneWindowRow({window(kWideWindow, std::make_shared<views::PortForm>(state)),
                           window(kNarrowWindow, std::make_shared<views::PortForm>(state))},
                          kGeneralSettingsSceneGap);
}

} // namespace ui::gallery
