/*
 * Builds rows of app windows showing the settings pages, and drives the two scenes that need
 * scrolling or tapping before they are complete. Each scene function places page views over
 * reactive containers filled with fixed settings, wraps each view in a window and lays the windows
 * side by side. The containers are held in function-local statics, so they outlive the views that
 * are handed references to them and serve repeated builds. The driving functions work out pointer
 * positions from the same inset, window widths and gap as the rows, so each must be given a view
 * that shows its own scene.
 */
#include "app/gallery/general_settings_scenes.h"

#include "app/application/start_frame.h"
#include "app/gallery/scene_window.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/location_permissions.h"
#include "app/providers/settings_holders.h"
#include "app/views/config/advanced_config_view.h"
#include "app/views/general/general_view.h"
#include "app/views/general/on_demand_view.h"
#include "app/views/general/port_form.h"
#include "app/views/general/user_agents_view.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// The header's scene sizes repeat these widths and heights as plain numbers, with 32 for the inset
// on both sides: three windows make 32 + 1280 + 2 * (16 + 600) = 2544 wide and 32 + 720 = 752
// high. A change here needs the same change there.
constexpr QSizeF kWideWindow(1280, 720);
constexpr QSizeF kNarrowWindow(600, 720);
constexpr double kSceneInset = 16;
// Where the on-demand page's network rows sit in a phone window, in scene coordinates.
constexpr double kOnDemandFirstRowY = 378;
// The third row is two heights below the first: 378 + 2 * 56 = 490.
constexpr double kOnDemandRowHeight = 56;

// Seeded once; the scenes write nothing.
reactive::Container& generalSettingsState()
{
    static reactive::Container container(
        {providers::dialogsProvider.overrideWithValue(&sceneDialogs())});
    // The initialiser of a static runs on the first call only, so later calls return the container
    // as it stands. The lambda needs no capture because the container is static too.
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
                // These keys name the two override entries the page lists; the value for Ipv6 is
                // set just below, while the test address keeps its default.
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

// Kept apart from the general page's container, so that the invalid ports stay out of the other
// scenes.
reactive::Container& portFormState()
{
    static reactive::Container container(
        {providers::dialogsProvider.overrideWithValue(&sceneDialogs())});
    static const bool seeded = [] {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
                config.mixedPort = 0;
                // The HTTP and SOCKS ports are equal on purpose, which makes both entries invalid;
                // with the mixed port at 0 and the redirect port at 80 that gives the four errors.
                // The last port is also 0 but is not one of them.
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

// Makes a new container on each call, since one page needs a chosen text and the other none; the
// caller must keep it alive as long as the views built on it.
std::unique_ptr<reactive::Container> userAgentsState(std::optional<std::string> chosen)
{
    auto container = std::make_unique<reactive::Container>(
        std::vector{providers::dialogsProvider.overrideWithValue(&sceneDialogs())});
    container->notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.userAgents = {"Pelaxon/2.1 (Windows NT 10.0; Win64; x64)", "curl/8.5.0",
                            "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                            "like Gecko) Chrome/120.0.0.0 Safari/537.36 Edg/120.0.0.0"};
        return props;
    });
    // The callback captures the parameter by reference, so it has to run before this function
    // returns. An empty optional clears the global user agent, which the page shows as its default
    // choice.
    container->notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([&chosen](models::PatchQueltConfig config) {
            config.globalUa = chosen;
            return config;
        });
    return container;
}

// The permission as the system has answered it; the plugin is never asked.
std::unique_ptr<reactive::Container> onDemandState(std::vector<std::string> networks,
                                                   plugins::WifiSsidPermission permission)
{
    // The null manager stands in for the real one, and the permission is written straight into its
    // holder below.
    auto container = std::make_unique<reactive::Container>(
        std::vector{providers::dialogsProvider.overrideWithValue(&sceneDialogs()),
                    providers::wifiSsidManagerProvider.overrideWithValue(nullptr)});
    container->notifier(providers::excludeSSIDsProvider)->setState(std::move(networks));
    container->notifier(providers::locationPermissionsProvider)->setState(permission);
    return container;
}

// Shared by the windows with and without the permission, so that their lists match.
const std::vector<std::string> kListedNetworks{"Office-5G", "Home Wi-Fi", "Cafe Guest",
                                               "Airport Free Wi-Fi"};

// The row scenes all keep the default locale; only generalSettingsWindow passes its own.
ComponentPtr window(QSizeF size, ComponentPtr home, std::string locale = "en")
{
    return std::make_shared<SceneAppWindow>(
        SceneAppWindowOptions{.size = size, .home = std::move(home), .locale = std::move(locale)});
}

// Turns the wheel over the middle of a phone window whose left edge is given in scene coordinates.
// A delta of -120 is one notch towards the end of the page, and the 100 ms after each lets the
// view's clock move on before the next, so 11 notches take 1100 ms.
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
    // Called once per window, so each gets its own view and can be scrolled by itself while all
    // three read the same settings.
    const auto page = [&state] {
        return std::make_shared<views::general::GeneralView>(state,
                                                             features::form::QuickEditorPage());
    };
    return sceneWindowRow(
        {window(kWideWindow, page()), window(kNarrowWindow, page()), window(kNarrowWindow, page())},
        kGeneralSettingsSceneGap);
}

// Stands alone without the row's inset and gap, so the scrolling positions below do not apply to
// it.
ComponentPtr generalSettingsWindow(QSizeF size, std::string locale)
{
    return window(size,
                  std::make_shared<views::general::GeneralView>(generalSettingsState(),
                                                                features::form::QuickEditorPage()),
                  std::move(locale));
}

void scrollTheGeneralPages(toolkit::HeadlessView& view)
{
    // Left edge of the first phone window: 16 + 1280 + 16 = 1312. The second begins one window and
    // one gap further on, at 1312 + 600 + 16 = 1928.
    const double second = kSceneInset + kWideWindow.width() + kGeneralSettingsSceneGap;
    scrollAt(view, second, 11);
    scrollAt(view, second + kNarrowWindow.width() + kGeneralSettingsSceneGap, 30);
    // Gives the scrolling time to come to rest; the pointer then leaves, so that nothing stays
    // hovered, and the queued microtasks run before the caller goes on.
    view.advance(std::chrono::milliseconds(1000));
    view.mouseLeave();
    reactive::MicrotaskQueue::main().drain();
}

ComponentPtr portFormScene()
{
    reactive::Container& state = portFormState();
    return sceneWindowRow(
        {window(kWideWindow, std::make_shared<views::general::PortForm>(state)),
         window(kNarrowWindow, std::make_shared<views::general::PortForm>(state))},
        kGeneralSettingsSceneGap);
}

ComponentPtr advancedConfigScene()
{
    static reactive::Container container(
        {providers::dialogsProvider.overrideWithValue(&sceneDialogs()),
         application::startFrameSectionPages()});
    // The container is static, so the lambda can use it without a capture and it is still there
    // when the views are built later.
    const auto page = [] {
        return std::make_shared<views::config::AdvancedConfigView>(
            container, features::form::QuickEditorPage());
    };
    return sceneWindowRow({window(kWideWindow, page()), window(kNarrowWindow, page())},
                          kGeneralSettingsSceneGap);
}

ComponentPtr userAgentsScene()
{
    // Made once and kept: the scene is built again for each brightness.
    static const auto chosen = userAgentsState("Pelaxon-Scene/1.0");
    // With no chosen text, this container differs from the other only in the global user agent;
    // the stored list is the same.
    static const auto byDefault = userAgentsState(std::nullopt);
    return sceneWindowRow(
        {window(kWideWindow, std::make_shared<views::general::UserAgentsView>(*chosen)),
         window(kNarrowWindow, std::make_shared<views::general::UserAgentsView>(*byDefault))},
        kGeneralSettingsSceneGap);
}

ComponentPtr onDemandScene()
{
    using plugins::WifiSsidPermission;
    // Each window has a container of its own, because permission and networks are per container
    // and the three windows differ in them.
    static const auto asking = onDemandState(kListedNetworks, WifiSsidPermission::Denied);
    static const auto granted = onDemandState(kListedNetworks, WifiSsidPermission::Granted);
    static const auto empty = onDemandState({}, WifiSsidPermission::Denied);
    // The empty callback makes a request to open the location settings do nothing, and the fixed
    // seed gives the same illustration input on every build.
    const auto page = [](reactive::Container& state) {
        return std::make_shared<views::general::OnDemandView>(
            state, views::general::OnDemandViewOptions{.openLocationSettings = [] {},
                                                       .illustrationSeed = 7});
    };
    return sceneWindowRow({window(kWideWindow, page(*asking)),
                           window(kNarrowWindow, page(*granted)),
                           window(kNarrowWindow, page(*empty))},
                          kGeneralSettingsSceneGap);
}

void selectTwoNetworks(toolkit::HeadlessView& view)
{
    // The check boxes of the first and third rows of the first phone window.
    const double checkBoxes =
        kSceneInset + kWideWindow.width() + kGeneralSettingsSceneGap + kNarrowWindow.width() - 44;
    // Lets the page settle before the first tap, as the row positions hold only for the page at
    // rest. The taps land at x = 1312 + 600 - 44 = 1868, with y = 378 and then 490.
    view.advance(std::chrono::milliseconds(1000));
    for (const double y : {kOnDemandFirstRowY, kOnDemandFirstRowY + 2 * kOnDemandRowHeight}) {
        view.tap(QPointF(checkBoxes, y));
        // The pause keeps the two taps apart, so that the second acts on the page as the first has
        // left it.
        view.advance(std::chrono::milliseconds(500));
    }
    view.advance(std::chrono::milliseconds(1000));
    view.mouseLeave();
    reactive::MicrotaskQueue::main().drain();
}

} // namespace ui::gallery
