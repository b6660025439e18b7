#pragma once

#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/services/subscription/subscription_session_closer.h"
#include "app/xboard/widgets/xb_page_push.h"

#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/panel/counted_http_client.h"
#include "tests/support/panel/panel_session_fakes.h"
#include "tests/support/panel/test_panel.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/text_editing_controller.h"

#include "xboard_sdk/xboard_sdk.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace xbpanel::testing {

// A panel page on the root navigator of a headless window, over the real sign-in state and
// panel service talking to the test panel on loopback. The user is signed in; the container
// runs on the window's virtual clock.
class PanelPageFixture : public ::testing::Test {
protected:
    explicit PanelPageFixture(QSizeF window = {600, 900})
        : view(std::make_unique<toolkit::HeadlessView>(window)), m_window(window)
    {}

    void SetUp() override
    {
        // Each test's clock starts anew; a push of an earlier test must not hold this one's up.
        XbPushWindow::shared().forget();
        xboard::InitializeOptions options;
        options.baseUrl = panel.baseUrl();
        options.customStorage = storage;
        options.ports.clientFactory = xboard::testing::CountedHttpClient::factory(requestsOut);
        test_support::resultOf(sdk.initialize(std::move(options)));
        container.notifier(panelPreferencesProvider)->set(&preferences);
        container.notifier(injectedTokenStorageProvider)->set(storage);
        container.notifier(xboardSdkProvider)->set(&sdk);
        container.notifier(bootstrapReadyProvider)->markTrue();
        auth()->bindSdkSessions(sdk);
        ASSERT_TRUE(signIn("panel-token"));
    }
    // The pages go before the container they read (an empty content would be ignored, and the
    // pages would only go with the window, after the container).
    // The preference writes the test set going (a cache write after a fetch) end, and what
    // waits on them runs, while the store, the cache and the panel client are still there: a
    // step that resumes may queue one more write, hence the rounds.
    void TearDown() override
    {
        view->setContent(toolkit::ConstrainedBox::sized(0, 0));
        view->pump();
        // The replies still on their way (the held ones answered now) land while the library
        // and the state they resume into stand.
        panel.releaseHangs();
        test_support::processUntil([&] {
            test_support::drainIdle({&view->timers()});
            return *requestsOut == 0;
        });
        for (int round = 0; round < 3; ++round) {
            store.getAll().waitForFinished();
            test_support::drainIdle({&view->timers()});
        }
        auth()->unbindSdkSessions();
    }

    [[nodiscard]] std::shared_ptr<AuthStateNotifier> auth()
    {
        return container.notifier(authStateProvider);
    }
    // What the service's login does once the panel has accepted the password.
    bool signIn(const std::string& token)
    {
        test_support::resultOf(sdk.setTokenIfCurrent(token, sdk.currentSession().revision));
        return test_support::resultOf(auth()->establishSession(std::nullopt, token));
    }
    void signOut() { test_support::resultOf(auth()->logout()); }

    // Shows the page that `page` builds as the only route of a new navigator.
    void show(const std::function<toolkit::ComponentPtr(reactive::Container&)>& page,
              lumiq::Brightness brightness = lumiq::Brightness::Light)
    {
        view->setContent(toolkit::ConstrainedBox::sized(0, 0));
        view->pump();
        toolkit::ComponentPtr home = page(container);
        toolkit::NavigatorOptions options;
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([home](toolkit::BuildContext&) { return home; });
        m_look.setValue({brightness, m_window});
        const toolkit::ComponentPtr navigator =
            std::make_shared<toolkit::Navigator>(std::move(options));
        view->setContent(std::make_shared<toolkit::ListenableBuilder>(
            m_look, [this, navigator](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                const Look& look = m_look.value();
                return std::make_shared<toolkit::Align>(
                    toolkit::ConstrainedBox::sized(
                        look.window.width(), look.window.height(),
                        std::make_shared<lumiq::ViewScope>(
                            look.window, false, QSizeF(),
                            std::make_shared<lumiq::Theme>(
                                lumiq::testing::kitTheme(look.brightness),
                                std::make_shared<toolkit::ConstrainedBox>(
                                    toolkit::BoxConstraints{}, navigator, m_root.key())))),
                    toolkit::Alignment::topLeft);
            }));
        view->pump();
    }
    // The shown page as the user switches the theme or resizes the window (within the view).
    void switchLook(lumiq::Brightness brightness, QSizeF window)
    {
        m_look.setValue({brightness, window});
        view->pump();
    }

    // The element of the first mounted component of type T, on every route of the navigator.
    template <typename T>
    [[nodiscard]] const toolkit::Element* elementOf()
    {
        const toolkit::Element* found = nullptr;
        if (auto* root = dynamic_cast<toolkit::Element*>(m_root.currentContext()))
            visit(*root, [&found](toolkit::Element& element) {
                if (!found && dynamic_cast<const T*>(&element.component()))
                    found = &element;
            });
        return found;
    }

    // Where the first component of type T that `accept` takes is laid out, in view coordinates.
    template <typename T>
    [[nodiscard]] std::optional<QRectF> boxOf(const std::function<bool(const T&)>& accept)
    {
        std::optional<QRectF> found;
        auto* root = dynamic_cast<toolkit::Element*>(m_root.currentContext());
        if (!root)
            return found;
        visit(*root, [&](toolkit::Element& element) {
            const auto* component = dynamic_cast<const T*>(&element.component());
            auto* box = dynamic_cast<toolkit::RenderBox*>(element.findRenderObject());
            if (!found && component && box && accept(*component))
                found = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
        });
        return found;
    }

    // How many components of type T are mounted, on every route of the navigator.
    template <typename T>
    [[nodiscard]] int mounted()
    {
        int found = 0;
        if (auto* root = dynamic_cast<toolkit::Element*>(m_root.currentContext()))
            visit(*root, [&found](toolkit::Element& element) {
                found += dynamic_cast<const T*>(&element.component()) ? 1 : 0;
            });
        return found;
    }

    // Runs the event loop and the frames until `condition` holds.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition)
    {
        return test_support::waitUntil(
            [this, &condition] {
                reactive::MicrotaskQueue::main().drain();
                view->advance(std::chrono::milliseconds(16));
                view->pump();
                return condition();
            },
            std::chrono::seconds(10));
    }
    [[nodiscard]] bool waitForText(const QString& text)
    {
        return waitFor([this, &text] { return shows(text); });
    }

    [[nodiscard]] std::optional<test_support::ShownText> text(const QString& wanted)
    {
        return test_support::findShownText(*view, wanted, QRectF(QPointF(), m_window));
    }
    [[nodiscard]] bool shows(const QString& wanted) { return text(wanted).has_value(); }
    [[nodiscard]] int count(const QString& wanted)
    {
        int found = 0;
        for (const test_support::ShownText& shown : test_support::shownTexts(*view))
            found += shown.text == wanted ? 1 : 0;
        return found;
    }
    // Taps the middle of the last-painted text that reads `wanted`; false when none is shown.
    bool tapText(const QString& wanted)
    {
        const std::optional<test_support::ShownText> shown = text(wanted);
        if (!shown)
            return false;
        view->tap(shown->bounds.center());
        view->pump();
        return true;
    }
    // The text of the first text field on screen.
    [[nodiscard]] QString fieldText()
    {
        QString text;
        (void)boxOf<lumiq::TextField>([&text](const lumiq::TextField& field) {
            text = field.options().controller->text();
            return true;
        });
        return text;
    }
    // Replaces the text of the first text field on screen, as typed after selecting all of it.
    [[nodiscard]] bool replaceFieldText(const QString& typed)
    {
        const auto box = boxOf<lumiq::TextField>([](const lumiq::TextField&) { return true; });
        if (!box)
            return false;
        view->tap(box->center());
        view->pump();
        view->pressKey(Qt::Key_A, Qt::ControlModifier);
        view->pump();
        view->inputMethod({}, typed);
        view->pump();
        return true;
    }

    xboard::testing::TestPanel panel;
    // The requests the library has out.
    std::shared_ptr<int> requestsOut = std::make_shared<int>(0);
    std::shared_ptr<MemoryTokenStorage> storage = std::make_shared<MemoryTokenStorage>();
    xboard::XBoardSDK sdk;
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    std::unique_ptr<toolkit::HeadlessView> view;
    reactive::Container container{{subscriptionSessionCloserProvider.overrideWithValue(
                                      std::make_shared<SilentSessionCloser>())},
                                  view->timers()};
    std::unique_ptr<test_support::PageTester> tester =
        std::make_unique<test_support::PageTester>(*view);

private:
    static void visit(toolkit::Element& element,
                      const std::function<void(toolkit::Element&)>& onElement)
    {
        onElement(element);
        element.visitChildren([&onElement](toolkit::Element& child) { visit(child, onElement); });
    }

    struct Look {
        lumiq::Brightness brightness = lumiq::Brightness::Light;
        QSizeF window;
        friend bool operator==(const Look&, const Look&) = default;
    };

    toolkit::GlobalKey m_root;
    QSizeF m_window;
    toolkit::ValueNotifier<Look> m_look;
};

} // namespace xbpanel::testing
