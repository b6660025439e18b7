#pragma once

#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/shell/sheets/xb_sheet_presenter.h"

#include "reactive/container.h"

#include "tests/app/xboard/shell/sheets/sheet_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/panel/counted_http_client.h"
#include "tests/support/panel/panel_session_fakes.h"
#include "tests/support/panel/test_panel.h"

#include "toolkit/widgets/route.h"
#include "xboard_sdk/xboard_sdk.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace xbpanel::testing {

// A window with an account sheet of the real sign-in state and panel service, on the test
// panel over loopback. The container runs on the view's virtual clock.
class AccountSheetFixture : public ::testing::Test {
protected:
    explicit AccountSheetFixture(QSizeF window = {800, 720}) : stage(window) {}

    void SetUp() override
    {
        xboard::InitializeOptions options;
        options.baseUrl = panel.baseUrl();
        options.customStorage = storage;
        options.ports.clientFactory = xboard::testing::CountedHttpClient::factory(requestsOut);
        test_support::resultOf(sdk.initialize(std::move(options)));
        container.notifier(panelPreferencesProvider)->set(&preferences);
        container.notifier(injectedTokenStorageProvider)->set(storage);
        container.notifier(xboardSdkProvider)->set(&sdk);
        auth()->bindSdkSessions(sdk);
    }
    void TearDown() override
    {
        stage.view->setContent(nullptr);
        // The replies still on their way (the held ones answered now) land while the library
        // and the state they resume into stand.
        panel.releaseHangs();
        test_support::processUntil([&] {
            test_support::drainIdle();
            return *requestsOut == 0;
        });
        auth()->unbindSdkSessions();
    }

    [[nodiscard]] std::shared_ptr<AuthStateNotifier> auth()
    {
        return container.notifier(authStateProvider);
    }
    void markReady() { container.notifier(bootstrapReadyProvider)->markTrue(); }

    void open(XbSheetBuilder builder)
    {
        closed = test_support::start(showXbSheet(*stage.page, std::move(builder)));
        stage.tester.pumpAndSettle();
    }
    [[nodiscard]] bool isOpen() const { return closed && !closed->done; }

    // Types into the field labelled `label`; a field already typed into is found where its
    // label was.
    void type(const QString& label, const QString& text)
    {
        if (const auto shown = stage.text(label))
            m_fields[label] = shown->bounds.center();
        ASSERT_TRUE(m_fields.contains(label)) << label.toStdString();
        stage.view->tap(m_fields[label]);
        stage.view->pump();
        stage.view->inputMethod({}, text);
        stage.view->pump();
    }
    // Runs the event loop and the frames until `condition` holds.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition)
    {
        return test_support::waitUntil(
            [this, &condition] {
                stage.view->advance(std::chrono::milliseconds(16));
                return condition();
            },
            std::chrono::seconds(10));
    }
    [[nodiscard]] QStringList allTexts()
    {
        QStringList texts;
        for (const auto& shown : test_support::shownTexts(*stage.view))
            texts << shown.text;
        return texts;
    }
    [[nodiscard]] bool waitForText(const QString& text)
    {
        return waitFor([this, &text] { return stage.shows(text); });
    }

    xboard::testing::TestPanel panel;
    // The requests the library has out.
    std::shared_ptr<int> requestsOut = std::make_shared<int>(0);
    std::shared_ptr<MemoryTokenStorage> storage = std::make_shared<MemoryTokenStorage>();
    xboard::XBoardSDK sdk;
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    SheetStage stage;
    reactive::Container container{{subscriptionSessionCloserProvider.overrideWithValue(
                                      std::make_shared<SilentSessionCloser>())},
                                  stage.view->timers()};
    std::shared_ptr<test_support::Pending<toolkit::RouteResult>> closed;

private:
    std::map<QString, QPointF> m_fields;
};

} // namespace xbpanel::testing
