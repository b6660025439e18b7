/*
 * Mounts a single override page in a headless window and gives tests helpers to tap it and to read
 * what it shows and stores. The overlay lives in the container and is changed through its
 * notifier, while profiles live in a database file and reach the container through the store
 * feeds. A profile written by storeProfile() therefore shows up on the page some time later, and
 * tests wait for it with showsEventually() or profileLoaded().
 */
#pragma once

#include "app/common/app_state.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"
#include "app/database/sql/query.h"
#include "app/database/stores/profiles_dao.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/localizations_scope.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QTemporaryDir>

#include <chrono>

#include <gtest/gtest.h>

namespace features::config_pages {

// The helpers below read this one profile, so a test has to store its profile under this id.
inline constexpr std::int64_t kProfile = 7;

// An override page alone in an English window, over the settings overlay and a profile table
// in a real database file.
class OverridePageTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The page goes while the container and the database behind it still exist.
        page.unmount();
        // The reads that the last writes set off come back while the stores stand.
        test_support::drainIdle();
    }
    void show(toolkit::ComponentPtr home) { page.mount(std::move(home)); }
    // Waits for the database's first read to reach the page.
    void showsEventually(const QString& text)
    {
        // The container is built on the view's timers, so each turn moves that clock on by 100 ms
        // and then drains the microtasks, letting work queued by either one reach the page.
        test_support::processUntil([&] {
            view.advance(std::chrono::milliseconds(100));
            reactive::MicrotaskQueue::main().drain();
            return shows(text);
        });
    }
    // Waits for the profile table's first read to reach the state layer.
    void profileLoaded()
    {
        // Suits a page with no entry whose text could be awaited. The profile has to be stored
        // beforehand, as the wait ends when the provider has a value.
        test_support::processUntil([&] {
            view.advance(std::chrono::milliseconds(100));
            reactive::MicrotaskQueue::main().drain();
            return container.read(providers::profileProvider(kProfile)).has_value();
        });
        page.pumpAndSettle();
    }
    [[nodiscard]] bool shows(const QString& text) { return page.shows(text); }
    void tap(const QString& text) { page.tapText(text); }
    // Taps the remove button in front of the row titled `title`.
    void tapRemove(const QString& title)
    {
        const auto found = test_support::findShownText(view, title, QRectF(QPointF(), size));
        ASSERT_TRUE(found) << "no " << title.toStdString();
        // The button has no text to look for, so it is found by distance: 24 to the left of the
        // title, at its middle height. A title starting at x = 64 gives a tap at x = 40.
        view.tap(QPointF(found->bounds.left() - 24, found->bounds.center().y()));
        page.pumpAndSettle();
    }
    [[nodiscard]] models::PatchQueltConfig overlay()
    {
        return container.read(providers::patchQueltConfigProvider);
    }
    void storeOverlay(const std::function<void(models::PatchQueltConfig&)>& change)
    {
        // Goes through the notifier, so an open page sees the change as it would see one made in
        // the app. `change` edits a copy of the current overlay, and the copy becomes the new one.
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([&](models::PatchQueltConfig patch) {
                change(patch);
                return patch;
            });
        page.pumpAndSettle();
    }
    void storeProfile(const models::Profile& profile)
    {
        // Returns once the row is written, which is earlier than the page gets to know of it.
        test_support::resultOf(executor.run(
            [&](database::Connection& c) { database::ProfilesDao::upsert(c, profile); }));
    }
    [[nodiscard]] std::optional<models::Profile> storedProfile()
    {
        // Asks the database, not the container, and is empty when there is no such row.
        return test_support::resultOf(
            database::get(executor, database::ProfilesDao::byId(kProfile)));
    }

    // Members are built from top to bottom and rely on it: the view takes its size from here, and
    // the dialogs need the loaded words.
    QSizeF size{1280, 1400};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{size};
    presentation::Dialogs dialogs{*words};
    QTemporaryDir folder;
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        // SQLite keeps foreign keys off unless a connection turns them on, so this belongs with
        // the opening of the connection.
        connection->execute("PRAGMA foreign_keys = ON");
        database::createSchema(*connection);
        return connection;
    }};
    providers::DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    reactive::Container container{
        [this] {
            // Starts from a default app state and configuration; the feeds then tie the stores to
            // the database, and the dialogs are those of this fixture.
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            for (auto& feed : feeds.overrides())
                overrides.push_back(std::move(feed));
            overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
            return overrides;
        }(),
        view.timers()};
    // Declared last, so that the page is destroyed before the view and the container it was
    // mounted over.
    test_support::PageTester page{view, {.around = test_support::inEnglish(words)}};
};

} // namespace features::config_pages
