/*
 * Mounts the panel shell in a headless view for tests and gives them ways to tap, wait and look at
 * the result. SetUp brings up the SDK against the test panel and passes it, the preferences and
 * the token storage to one reactive container; a test then calls show, which stores the navigator
 * options and leaves building the tree to resize. Virtual time moves when the view is advanced, so
 * actions end in settle, while panel replies are awaited with waitFor. TearDown unmounts the tree,
 * lets the outstanding replies land and then unbinds the sessions, and that order matters.
 */
#pragma once

#include "app/common/debouncer.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/global_state.h"
#include "app/providers/runtime_holders.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/ui/localizations_scope.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/shell/chrome/xb_ui_compatibility_host.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/shell/xboard_app_shell.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/panel/counted_http_client.h"
#include "tests/support/panel/panel_session_fakes.h"
#include "tests/support/panel/test_panel.h"
#include "tests/support/providers/recording_ports.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include "xboard_sdk/xboard_sdk.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace xbpanel::testing {

// The panel shell as the root navigator's first page, over the real sign-in state and panel
// service on the test panel, the core client's proxies action and running switch (with
// recording ports: no core runs), on the view's virtual clock.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() : ShellFixture(std::vector<reactive::Override>{}) {}
    // `overrides` come on top of the fixture's own, for a suite that needs more of the state
    // layer real or fixed.
    explicit ShellFixture(std::vector<reactive::Override> overrides,
                          QSizeF viewSize = QSizeF(1280, 720))
        : view(std::make_unique<toolkit::HeadlessView>(viewSize)),
          container(withSilentCloser(std::move(overrides)), timers)
    {}

    void SetUp() override
    {
        xboard::InitializeOptions options;
        options.baseUrl = panel.baseUrl();
        // The SDK and the token storage provider get the same object, so both work on one stored
        // token.
        options.customStorage = storage;
        // The counter is shared with the client factory; TearDown waits for it to fall back to
        // zero.
        options.ports.clientFactory = xboard::testing::CountedHttpClient::factory(requestsOut);
        // Initialization runs to its end here, before the SDK is published to the container and
        // its sessions are bound.
        test_support::resultOf(sdk.initialize(std::move(options)));
        container.notifier(panelPreferencesProvider)->set(&preferences);
        container.notifier(injectedTokenStorageProvider)->set(storage);
        container.notifier(xboardSdkProvider)->set(&sdk);
        auth()->bindSdkSessions(sdk);
        // The global state is built from the dialogs alone, so the container has to be handed over
        // before a test uses it.
        global.setContainer(container);
    }
    void TearDown() override
    {
        // An empty box replaces the tree, so the shell is unmounted while the container and the
        // SDK it works with are still alive.
        view->setContent(toolkit::ConstrainedBox::sized(0, 0));
        view->advance(std::chrono::seconds(1));
        // The replies still on their way (the held ones answered now) land while the library
        // and the state they resume into stand.
        panel.releaseHangs();
        test_support::processUntil([&] {
            test_support::drainIdle({&view->timers()});
            return *requestsOut == 0;
        });
        // Undoes the binding made in SetUp, and comes last so that the sign-in state is still
        // bound while the last replies land.
        auth()->unbindSdkSessions();
    }

    // Shows the shell in a window of `size` at the top left of the view; `tabs` builds its tab
    // contents.
    void show(QSizeF size, XbTabBuilder tabs = &xbShellTab)
    {
        toolkit::NavigatorOptions root;
        // Made once for each call of show and captured by the route, so a rebuild of the page
        // returns this same component.
        const toolkit::ComponentPtr shell = std::make_shared<XboardAppShell>(
            XboardAppShellParts{container, &proxies, &running, std::move(tabs)});
        root.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([shell](toolkit::BuildContext&) { return shell; });
        // Has to be stored before resize, which builds the navigator from it.
        m_rootOptions = std::move(root);
        resize(size);
    }
    // The window takes a new size, and the state layer hears of it as from the theme manager.
    void resize(QSizeF size)
    {
        // shows and tapText search this rectangle. The view keeps the size it was constructed
        // with, so a 600 wide window covers the left part of a 1280 wide view.
        m_size = size;
        container.notifier(providers::viewSizeProvider)
            ->setState(common::ViewSize{size.width(), size.height()});
        // The catalogs, as the application's root holds them.
        view->setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"zh", {}, "CN"}, l10n::LocalizationsScope::Resources().add(m_catalogs),
            std::make_shared<toolkit::Align>(
                toolkit::ConstrainedBox::sized(
                    size.width(), size.height(),
                    std::make_shared<lumiq::ViewScope>(
                        size, false, QSizeF(),
                        std::make_shared<lumiq::Theme>(
                            lumiq::testing::kitTheme(lumiq::Brightness::Light),
                            std::make_shared<toolkit::ConstrainedBox>(
                                toolkit::BoxConstraints{},
                                std::make_shared<XbUiCompatibilityHost>(
                                    std::make_shared<toolkit::Navigator>(m_rootOptions,
                                                                         m_rootNavigator.key())),
                                m_root.key())))),
                toolkit::Alignment::topLeft)));
        // Callers can check the new layout straight away, with its transitions finished.
        settle();
    }

    // Advances the virtual clock by 1200 ms in one step, runs the work that is waiting, and draws
    // once more so that what this work changed is on screen. A test that cares about the frames in
    // between has to advance the view itself.
    void settle()
    {
        view->advance(std::chrono::milliseconds(1200));
        test_support::drainIdle({&view->timers()});
        view->pump();
    }
    [[nodiscard]] bool shows(const QString& text)
    {
        return test_support::findShownText(*view, text, QRectF(QPointF(), m_size)).has_value();
    }
    // Taps the middle of the text's bounds and settles. When the text isn't inside the window
    // nothing is tapped and the result is false, so wrap the call in ASSERT_TRUE where the test
    // depends on the tap.
    bool tapText(const QString& text)
    {
        const auto shown = test_support::findShownText(*view, text, QRectF(QPointF(), m_size));
        if (!shown)
            return false;
        view->tap(shown->bounds.center());
        settle();
        return true;
    }
    // For results that depend on the panel's replies. Each try moves the virtual clock by 16 ms
    // before it checks, so the view keeps running while the reply is on its way.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition)
    {
        return test_support::waitUntil(
            [this, &condition] {
                view->advance(std::chrono::milliseconds(16));
                return condition();
            },
            std::chrono::seconds(10));
    }

    // The components of type T in the whole tree, in tree order, each with its element.
    template <typename T>
    [[nodiscard]] std::vector<std::pair<const T*, toolkit::Element*>> all()
    {
        // The walk starts at the element keyed m_root, so the scopes outside it aren't found, and
        // with no such element the result is empty. The pointers belong to the mounted tree: ask
        // again after a resize.
        std::vector<std::pair<const T*, toolkit::Element*>> found;
        if (auto* root = dynamic_cast<toolkit::Element*>(m_root.currentContext()))
            visit(*root, [&found](toolkit::Element& element) {
                if (const auto* component = dynamic_cast<const T*>(&element.component()))
                    found.emplace_back(component, &element);
            });
        return found;
    }
    // Needs a mounted shell, so call show first.
    [[nodiscard]] toolkit::NavigatorState& rootNavigator()
    {
        return *m_rootNavigator.currentState<toolkit::NavigatorState>();
    }

    [[nodiscard]] std::shared_ptr<AuthStateNotifier> auth()
    {
        return container.notifier(authStateProvider);
    }
    // The token goes into the SDK first, under the revision its session has now; the notifier then
    // establishes a session with the same token, and its answer is the result.
    bool signIn(const std::string& token = "token-a")
    {
        test_support::resultOf(sdk.setTokenIfCurrent(token, sdk.currentSession().revision));
        return test_support::resultOf(auth()->establishSession(std::nullopt, token));
    }

    // Declared first and therefore destroyed last, after the SDK that has its address.
    xboard::testing::TestPanel panel;
    // The requests the library has out.
    std::shared_ptr<int> requestsOut = std::make_shared<int>(0);
    std::shared_ptr<MemoryTokenStorage> storage = std::make_shared<MemoryTokenStorage>();
    xboard::XBoardSDK sdk;
    // The store needs the folder's path and the cache needs the store's content, so these three
    // members must stay in this order.
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    std::unique_ptr<toolkit::HeadlessView> view;
    // Refers to the view's own timers, so it must stay below `view` and above `container` and
    // `debouncer`, which take it as they are constructed.
    reactive::VirtualTimerService& timers = view->timers();
    reactive::Container container;
    common::Debouncer debouncer{timers};
    // Words, dialogs and global state each take the one before by reference, so their order is
    // fixed too.
    l10n::AppLocalizations words{test_support::messageRegistry()};
    presentation::Dialogs dialogs{words};
    providers::GlobalState global{dialogs};
    providers_test::RecordingApplier applier;
    providers_test::RecordingTraffic traffic;
    providers::RunningSwitch running{
        container, debouncer, global,
        providers::RunningSwitchPorts{applier, traffic, []() -> QCoro::Task<models::VpnOptions> {
                                          co_return models::VpnOptions{};
                                      }}};
    providers_test::RecordingProviderActions providerActions;
    // Where the proxies action stores a changed profile row; nowhere unless a suite says.
    std::function<void(const models::Profile&)> storeProfile = [](const models::Profile&) {};
    // The port calls storeProfile through `this` at the time of use, so a suite can assign another
    // function after construction.
    providers::ProxiesAction proxies{
        container, debouncer,
        providers::ProxiesActionPorts{
            folder.path(), [this](const models::Profile& profile) { storeProfile(profile); },
            providerActions}};

private:
    // Static, because it runs in the constructor's initializer list, before the members exist.
    static std::vector<reactive::Override> withSilentCloser(std::vector<reactive::Override> more)
    {
        more.push_back(subscriptionSessionCloserProvider.overrideWithValue(
            std::make_shared<SilentSessionCloser>()));
        return more;
    }
    // Visits a parent before its children, depth first, which gives all() its tree order.
    static void visit(toolkit::Element& element,
                      const std::function<void(toolkit::Element&)>& onElement)
    {
        onElement(element);
        element.visitChildren([&onElement](toolkit::Element& child) { visit(child, onElement); });
    }

    QSizeF m_size;
    // In whatever locale the test program's registry holds, as `words` are.
    std::shared_ptr<const l10n::AppLocalizations> m_catalogs =
        std::make_shared<const l10n::AppLocalizations>(test_support::messageRegistry());
    toolkit::NavigatorOptions m_rootOptions;
    // Marks where all() begins its walk.
    toolkit::GlobalKey m_root;
    toolkit::GlobalKey m_rootNavigator;
};

} // namespace xbpanel::testing
