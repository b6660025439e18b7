/*
 * Builds the about, developer and hot key pages, each in a wide and a narrow window, and opens
 * dialogs over some of them. Every window runs on its own AboutSceneWorld, which bundles the
 * container, global state and do-nothing services the page needs. AboutSceneRoot owns the worlds
 * while the scene is shown; aboutSceneWorlds only remembers them weakly, so that offerTheUpdates
 * and recordAHotKey can find them afterwards. Those two must therefore run after their scene was
 * built and while it is still held.
 */
#include "app/gallery/maintenance_scenes.h"

#include "app/application/root_dialog_presenter.h"
#include "app/common/app_state.h"
#include "app/gallery/scene_window.h"
#include "app/l10n/app_localizations.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/global_state.h"
#include "app/providers/loading.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/views/about/about_page_services.h"
#include "app/views/about/about_view.h"
#include "app/views/developer/developer_page_services.h"
#include "app/views/developer/developer_view.h"
#include "app/views/hotkey/hot_key_recorder_dialog.h"
#include "app/views/hotkey/hotkey_view.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/stateless_component.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kAboutWideWindow(1280, 720);
constexpr QSizeF kAboutNarrowWindow(600, 720);
constexpr int kAboutOfferOpenBy = 1000;

// One window's run: its container, global state and dialogs, with a page whose check and
// links do nothing.
struct AboutSceneWorld {
    // The order of the members matters: `dialogs` refers to `words`, `global` to `dialogs`, and
    // both sets of ports to `global`. Destruction runs the other way, so `container`, which is
    // given pointers to the ports and the timers, goes before them.
    std::shared_ptr<const l10n::AppLocalizations> words = sceneWords();
    reactive::VirtualTimerService timers;
    presentation::Dialogs dialogs{*words};
    providers::GlobalState global{dialogs};
    views::about::AboutPagePorts ports{
        .global = global,
        .checkForUpdate = []() -> QCoro::Task<std::optional<records::Json>> {
            co_return std::nullopt;
        },
        .handleUpdateResult = [](std::optional<records::Json>) -> QCoro::Task<void> { co_return; },
        .openLink = [](const QUrl&) { return false; }};
    // Read through `this` each time the port is asked, so developerWindows can still set it after
    // the world is made. The captured `this` and the port addresses given to the container also
    // mean that a world must stay where it was created, hence the shared pointers.
    bool updatesItself = false;
    views::developer::DeveloperPagePorts developerPorts{
        .global = global,
        .updatesItself = [this] { return updatesItself; },
        .crashCore = [] {},
        .updateDownloadTest = []() -> QCoro::Task<void> { co_return; },
        .clearData = []() -> QCoro::Task<void> { co_return; },
        .pruneCache = []() -> QCoro::Task<void> { co_return; }};
    std::unique_ptr<reactive::Container> container;
    toolkit::GlobalKey navigator;
    // Where the page was built, for dialogs opened over it.
    toolkit::BuildContext* home = nullptr;

    AboutSceneWorld()
    {
        models::PackageInfo build;
        build.version = "2.4.0";
        global.setPackageInfo(build);
        global.setAppEnv("stable");
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        // Overrides with the address of the member, not a copy, so the ports must live as long as
        // the container.
        overrides.push_back(views::about::aboutPageServicesProvider.overrideWithValue(&ports));
        overrides.push_back(
            views::developer::developerPageServicesProvider.overrideWithValue(&developerPorts));
        container = std::make_unique<reactive::Container>(std::move(overrides), timers);
        // Only possible now that the container exists; `global` was needed first, to fill in the
        // ports.
        global.setContainer(*container);
    }
};

// The worlds of the scene last built, wide first, for the offers opened over them.
std::vector<std::weak_ptr<AboutSceneWorld>>& aboutSceneWorlds()
{
    static std::vector<std::weak_ptr<AboutSceneWorld>> worlds;
    return worlds;
}

// Keeps the worlds alive as long as the scene is shown.
class AboutSceneRoot final : public toolkit::StatelessComponent {
public:
    AboutSceneRoot(std::vector<std::shared_ptr<AboutSceneWorld>> worlds, ComponentPtr child)
        : m_worlds(std::move(worlds)), m_child(std::move(child))
    {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) const override { return m_child; }

private:
    // Declared before `m_child`, so the child is released first and the worlds its pages refer to
    // go last.
    std::vector<std::shared_ptr<AboutSceneWorld>> m_worlds;
    ComponentPtr m_child;
};

ComponentPtr aboutWindows(bool narrowChecking)
{
    std::vector<std::shared_ptr<AboutSceneWorld>> worlds{std::make_shared<AboutSceneWorld>(),
                                                         std::make_shared<AboutSceneWorld>()};
    // Starts the update check's loading state and never stops it, so the narrow window stays in
    // mid-check for as long as the scene is shown. The wide one remains idle for comparison.
    if (narrowChecking)
        worlds[1]
            ->container->notifier(providers::loadingProvider(models::LoadingTag::CheckUpdate))
            ->start();
    // Must come before `worlds` is moved into the root below, which leaves the vector empty. Index
    // 0 is the wide window and 1 the narrow one, matching `sizes`.
    aboutSceneWorlds() = {worlds[0], worlds[1]};
    std::vector<ComponentPtr> windows;
    const QSizeF sizes[] = {kAboutWideWindow, kAboutNarrowWindow};
    for (std::size_t i = 0; i < worlds.size(); ++i)
        windows.push_back(std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = sizes[i],
            .home = std::make_shared<views::about::AboutView>(*worlds[i]->container),
            .navigator = worlds[i]->navigator}));
    return std::make_shared<AboutSceneRoot>(std::move(worlds), sceneWindowRow(windows, 16));
}

// A release body as it is published: the list for readers of the release page, and the
// changelog the program reads, embedded in a comment.
std::string changelogReleaseBody()
{
    // The visible list has one entry while the embedded JSON has four in three groups (one
    // breaking, two feat, one fix), so the picture tells which of the two was read.
    return "<!-- pelaxon:changelog:begin -->\n- Rules load twice as fast\n"
           "<!-- pelaxon:changelog:end -->\n<!-- pelaxon:changelog:json\n"
           R"({"schemaVersion": 2, "versions": [{"version": "2.4.0", "tag": "v2.4.0", "groups": [
             {"type": "breaking", "entries": [{"id": "1", "text": "Profiles of version 1 are no longer read"}]},
             {"type": "feat", "entries": [{"id": "2", "text": "The tray icon follows the theme"},
                                          {"id": "3", "text": "Hot keys can be recorded from the window"}]},
             {"type": "fix", "entries": [{"id": "4", "text": "Rules load twice as fast"}]}]}]})"
           "\n-->";
}

// `navigator` and `release` are taken by value, so they live in the coroutine's frame. `words` is
// only a reference, and is read only before the co_await, so it need not outlast the wait for an
// answer.
QCoro::Task<void> offerOver(toolkit::GlobalKey navigator, const l10n::AppLocalizations& words,
                            presentation::ReleaseNotes release)
{
    application::RootDialogPresenter presenter(std::move(navigator));
    presentation::AlertDialog offer;
    offer.title = words.discoverNewVersion();
    offer.buttons = {{words.noLongerRemind(), false}, {words.update(), true}};
    offer.release = std::move(release);
    // The presenter and the task stay in the coroutine's frame until the alert is answered;
    // returning earlier would destroy them while the dialog is open.
    auto showing = presenter.showAlert(std::move(offer));
    co_await std::move(showing);
}

ComponentPtr developerWindows()
{
    std::vector<std::shared_ptr<AboutSceneWorld>> worlds{std::make_shared<AboutSceneWorld>(),
                                                         std::make_shared<AboutSceneWorld>()};
    // The two windows differ on purpose: the wide one keeps "stable" from the constructor and
    // doesn't update itself, the narrow one is "beta" and does.
    worlds[1]->global.setAppEnv("beta");
    worlds[1]->updatesItself = true;
    std::vector<ComponentPtr> windows;
    const QSizeF sizes[] = {kAboutWideWindow, kAboutNarrowWindow};
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        // Developer mode is turned on in both containers before their pages are created, so the
        // first build already sees it. These worlds aren't put in aboutSceneWorlds, as no dialog
        // is opened over them.
        worlds[i]
            ->container->notifier(providers::appSettingProvider)
            ->update([](models::AppSettingProps props) {
                props.developerMode = true;
                return props;
            });
        windows.push_back(std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = sizes[i],
            .home = std::make_shared<views::developer::DeveloperView>(*worlds[i]->container)}));
    }
    return std::make_shared<AboutSceneRoot>(std::move(worlds), sceneWindowRow(windows, 16));
}

// The keyboard usage of S.
constexpr std::int64_t kAboutSceneUsageS = 0x70016;

const std::vector<models::HotKeyAction>& hotkeySceneBindings()
{
    using models::HotAction;
    using models::KeyboardModifier;
    // Static, so references to the list and to its first entry, which recordOver passes on, stay
    // valid across suspensions. The first entry is the one being recorded; the third, Tun, is the
    // one hotkeysScene marks as failed.
    static const std::vector<models::HotKeyAction> bindings{
        {HotAction::View, kAboutSceneUsageS, {KeyboardModifier::Control, KeyboardModifier::Alt}},
        {HotAction::Start, 0x7001A, {KeyboardModifier::Control, KeyboardModifier::Shift}},
        {HotAction::Tun, 0x70017, {KeyboardModifier::Meta}}};
    return bindings;
}

// Notes where the page was built, for the recorder opened over it.
class HotkeySceneHome final : public toolkit::StatelessComponent {
public:
    explicit HotkeySceneHome(AboutSceneWorld& world) : m_world(world) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // Set again on every build and null before the first one, which is why recordAHotKey pumps
        // the view and then checks it.
        m_world.home = &context;
        return std::make_shared<views::hotkey::HotKeyView>(*m_world.container);
    }

private:
    // A plain reference: the world is kept alive by the AboutSceneRoot above this component.
    AboutSceneWorld& m_world;
};

QCoro::Task<void> recordOver(toolkit::BuildContext& home, reactive::Container& container)
{
    auto recording = views::hotkey::recordHotKey(home, container, hotkeySceneBindings().front());
    // Holds the coroutine open until the recorder is done, with its task kept in the frame.
    co_await std::move(recording);
}

} // namespace

ComponentPtr hotkeysScene()
{
    std::vector<std::shared_ptr<AboutSceneWorld>> worlds{std::make_shared<AboutSceneWorld>(),
                                                         std::make_shared<AboutSceneWorld>()};
    aboutSceneWorlds() = {worlds[0], worlds[1]};
    std::vector<ComponentPtr> windows;
    const QSizeF sizes[] = {kAboutWideWindow, kAboutNarrowWindow};
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        reactive::Container& container = *worlds[i]->container;
        // Bindings and failures are both set before the page is created, so it comes up showing
        // the three bindings with the failure on Tun.
        container.notifier(providers::hotKeyActionsProvider)->setState(hotkeySceneBindings());
        container.notifier(providers::hotKeyFailuresProvider)
            ->setState({{models::HotAction::Tun, "the system holds Win+T"}});
        windows.push_back(std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = sizes[i], .home = std::make_shared<HotkeySceneHome>(*worlds[i])}));
    }
    return std::make_shared<AboutSceneRoot>(std::move(worlds), sceneWindowRow(windows, 16));
}

void recordAHotKey(toolkit::HeadlessView& view)
{
    view.pump();
    // Opens the recorder over the narrow window only. Index 1 exists once a scene has filled the
    // list; a world already gone, or one whose page was never built, is skipped.
    if (const auto world = aboutSceneWorlds()[1].lock(); world && world->home)
        reactive::spawn(recordOver(*world->home, *world->container), "hotkeys scene recorder");
    reactive::MicrotaskQueue::main().drain();
    // Moves to a fixed point in time and not by a fixed amount: if the view's clock reads 16 ms,
    // it advances 984 ms and stops at 1000. Frames spent earlier then don't shift the picture.
    view.advance(std::chrono::milliseconds(kAboutOfferOpenBy) - view.timers().now());
}

ComponentPtr developerScene()
{
    return developerWindows();
}

ComponentPtr aboutToolsScene()
{
    return aboutWindows(true);
}

ComponentPtr updateOfferScene()
{
    return aboutWindows(false);
}

// Opens one offer over each window, pairing the releases with the worlds by index: the wide window
// gets the body with the embedded changelog, the narrow one a body of plain notes without it.
void offerTheUpdates(toolkit::HeadlessView& view)
{
    view.pump();
    const std::vector<presentation::ReleaseNotes> releases{
        {"v2.4.0", changelogReleaseBody()},
        {"v2.4.0",
         "## What changed\n- Rules load twice as fast\n- The tray icon follows the theme\n"
         "Thanks to everyone who reported issues."}};
    // The locked world is held during the spawn, so `words` is valid while offerOver starts. The
    // release is copied into the coroutine, as this vector is gone when the function returns.
    for (std::size_t i = 0; i < releases.size(); ++i)
        if (const auto world = aboutSceneWorlds()[i].lock())
            reactive::spawn(offerOver(world->navigator, *world->words, releases[i]),
                            "about scene offer");
    // Runs what the spawned offers queued before time moves, so the dialogs' opening falls within
    // the advance below.
    reactive::MicrotaskQueue::main().drain();
    view.advance(std::chrono::milliseconds(kAboutOfferOpenBy) - view.timers().now());
}

} // namespace ui::gallery
