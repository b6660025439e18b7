/*
 * Shows the DNS page, and once the network page, in a headless window and checks what the user
 * sees against what is stored. Without a profile id the page edits the settings overlay in the
 * container; with one it edits that profile's row in a temporary SQLite file. A test seeds the
 * overlay or the row first, then calls show(), taps by visible text, and reads back through
 * overlay() or storedProfile(). View time moves only when a helper advances it, so the helpers
 * settle after each change, and a page that reads the database must be awaited with
 * showsEventually().
 */
#include "app/views/config/dns_view.h"

#include "app/features/form/tun_override_spec.h"
#include "app/views/network/network_list_view.h"

#include "app/common/app_state.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"
#include "app/database/sql/query.h"
#include "app/database/stores/profiles_dao.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/localizations_scope.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "lumiq_ui/app.h"
#include "lumiq_ui/view_scope.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace views {
namespace {

using namespace std::chrono_literals;
using models::DnsOverrideKey;
using DnsKeys = models::OverrideKeySet<DnsOverrideKey>;

// The id under which the tests write their row and storedProfile() looks it up.
constexpr std::int64_t kProfile = 7;

// The DNS page alone in an English window, over the settings overlay and a profile table in a
// real database file.
class DnsViewTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Replaces the page while the container and database still exist. Members are destroyed in
        // reverse order, so the container goes before the view, and a page left in the view would
        // outlive what it reads from.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        settle();
    }
    void show(std::optional<std::int64_t> profileId)
    {
        show(std::make_shared<DnsView>(container, form::QuickEditorPage{}, profileId));
    }
    void show(toolkit::ComponentPtr home)
    {
        // The localizations enclose the view scope, which encloses the app, so the page finds its
        // words, window size and theme in the scopes around it.
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                size, false, QSizeF(),
                std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                    .home = std::move(home), .theme = lumiq::testing::kitTheme()}))));
        settle();
    }
    void settle()
    {
        // One round may not be enough: draining the microtasks can change state that needs another
        // frame, and that frame can queue further microtasks. Three rounds move the view's clock
        // on by three seconds.
        for (int i = 0; i < 3; ++i) {
            view.advance(1s);
            reactive::MicrotaskQueue::main().drain();
        }
    }
    // Waits for the database's first read to reach the page.
    void showsEventually(const QString& text)
    {
        // The end of a database read is not tied to the view's clock, so a fixed number of rounds
        // as in settle() could stop too early. This repeats frame and drain until the text is
        // found.
        test_support::processUntil([&] {
            view.advance(100ms);
            reactive::MicrotaskQueue::main().drain();
            return shows(text);
        });
    }
    [[nodiscard]] bool shows(const QString& text)
    {
        return test_support::findShownText(view, text, QRectF(QPointF(), size)).has_value();
    }
    void tap(const QString& text)
    {
        const auto found = test_support::findShownText(view, text, QRectF(QPointF(), size));
        // A failed ASSERT leaves just this helper, not the test that called it, so the test goes
        // on and may report further failures.
        ASSERT_TRUE(found) << "no " << text.toStdString();
        view.tap(found->bounds.center());
        settle();
    }
    // Taps the remove button in front of the row titled `title`.
    void tapRemove(const QString& title)
    {
        const auto found = test_support::findShownText(view, title, QRectF(QPointF(), size));
        ASSERT_TRUE(found) << "no " << title.toStdString();
        // The button has no text to search for, so it is hit by offset: a title starting at x =
        // 100 is tapped at x = 76, level with the middle of the title.
        view.tap(QPointF(found->bounds.left() - 24, found->bounds.center().y()));
        settle();
    }
    [[nodiscard]] models::PatchQueltConfig overlay()
    {
        return container.read(providers::patchQueltConfigProvider);
    }
    void storeOverlay(const std::function<void(models::PatchQueltConfig&)>& change)
    {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([&](models::PatchQueltConfig patch) {
                change(patch);
                return patch;
            });
        settle();
    }
    [[nodiscard]] std::optional<models::Profile> storedProfile()
    {
        // Reads the row from the database itself, so a change that reached just the page's state
        // would not pass.
        return test_support::resultOf(
            database::get(executor, database::ProfilesDao::byId(kProfile)));
    }

    // Order matters from here on: the view is built from the size, the dialogs from the words, the
    // executor from the folder's path, and the container from the feeds, dialogs and view.
    QSizeF size{1280, 1400};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{size};
    presentation::Dialogs dialogs{*words};
    QTemporaryDir folder;
    // The path is captured by value, so the opener does not refer back to the folder. SQLite sets
    // foreign key enforcement per connection, so it is turned on as part of opening.
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        connection->execute("PRAGMA foreign_keys = ON");
        database::createSchema(*connection);
        return connection;
    }};
    providers::DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    // The container uses the view's timers, so advancing the view also moves the delays that
    // providers wait on.
    reactive::Container container{
        [this] {
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            for (auto& feed : feeds.overrides())
                overrides.push_back(std::move(feed));
            overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
            return overrides;
        }(),
        view.timers()};
};

TEST_F(DnsViewTest, TheOverlayPageListsOnlyItsKeysAndAddsThemAtTheirDefaults)
{
    storeOverlay([](models::PatchQueltConfig& patch) {
        // UseHosts is switched on but is not an entry this page offers, so the list still counts
        // as empty. The FakeIp mode is a leftover value without its key, there to show that adding
        // the entry does not pick it up.
        patch.dnsOverrideKeys = {DnsOverrideKey::UseHosts};
        patch.dns.useHosts = false;
        patch.dns.enhancedMode = models::DnsMode::FakeIp;
    });
    show(std::nullopt);
    EXPECT_TRUE(shows("No Override entries yet"));
    EXPECT_TRUE(shows(QString::fromStdString(words->dnsOverrideDesc())));

    tap("Add override entry");
    EXPECT_TRUE(shows("Listen"));
    EXPECT_FALSE(shows("Use hosts"));
    tap("DNS mode");
    EXPECT_EQ(overlay().dnsOverrideKeys,
              (DnsKeys{DnsOverrideKey::UseHosts, DnsOverrideKey::EnhancedMode}));
    // Adding the entry put the default in place of the leftover FakeIp.
    EXPECT_EQ(overlay().dns.enhancedMode, models::DnsMode::RedirHost);
    EXPECT_FALSE(overlay().dns.useHosts);
    EXPECT_TRUE(shows("redir-host"));

    tapRemove("DNS mode");
    // Removing the one listed entry leaves the unlisted UseHosts key alone.
    EXPECT_EQ(overlay().dnsOverrideKeys, DnsKeys{DnsOverrideKey::UseHosts});
    EXPECT_TRUE(shows("No Override entries yet"));
}

TEST_F(DnsViewTest, AProfilePageWritesItsRowAndShowsItsOwnEmptyState)
{
    models::Profile profile = models::Profile::create(kProfile, std::string("custom"));
    profile.type = models::ProfileType::Custom;
    profile.overrides.dnsOverrideKeys = {DnsOverrideKey::Ipv6};
    // The row has to exist before the page opens, since the page reads its entries from there.
    test_support::resultOf(
        executor.run([&](database::Connection& c) { database::ProfilesDao::upsert(c, profile); }));
    show(kProfile);
    showsEventually("IPv6");
    EXPECT_TRUE(shows("IPv6"));
    EXPECT_TRUE(shows(QString::fromStdString(words->profileSettingsDesc())));

    // Tapping the row flips its switch from the default false to true, which gives the removal
    // below a value to reset.
    tap("IPv6");
    EXPECT_TRUE(storedProfile()->overrides.dns.ipv6);

    tapRemove("IPv6");
    EXPECT_TRUE(shows("No settings yet"));
    const std::optional<models::Profile> stored = storedProfile();
    // Removal takes the key away and also puts the value back to its default, so adding the entry
    // again would not bring back true.
    EXPECT_TRUE(stored->overrides.dnsOverrideKeys.empty());
    EXPECT_FALSE(stored->overrides.dns.ipv6);
}

TEST_F(DnsViewTest, TheNetworkPagesTunGroupListsOfferedEntriesAndAddsUntilAllAreOn)
{
    using models::TunOverrideKey;
    storeOverlay([](models::PatchQueltConfig& patch) {
        // Gso is on but not offered, so it stays hidden. The 1400 is a leftover without its key,
        // and adding MTU replaces it with the default 9000.
        patch.tunOverrideKeys = {TunOverrideKey::Gso};
        patch.tunOverride.mtu = 1400;
    });
    show(std::make_shared<NetworkListView>(container, form::QuickEditorPage{}));
    EXPECT_TRUE(shows("Bypass private addresses"));
    EXPECT_FALSE(shows("gso"));

    tap("Add override entry");
    tap("MTU");
    EXPECT_TRUE(shows("9000"));
    EXPECT_EQ(overlay().tunOverrideKeys,
              (models::OverrideKeySet<TunOverrideKey>{TunOverrideKey::Gso, TunOverrideKey::Mtu}));

    storeOverlay([](models::PatchQueltConfig& patch) {
        // With every offered key on there is nothing left to add, so the entry for adding
        // disappears.
        for (const TunOverrideKey key : form::TunOverrideSpec::keys())
            patch.tunOverrideKeys.insert(key);
    });
    EXPECT_FALSE(shows("Add override entry"));
    EXPECT_TRUE(shows("Disable ICMP forwarding"));
}

TEST_F(DnsViewTest, AProfilesQuickEditWritesOnlyAChangedTextAndDropsDeletedKeys)
{
    models::Profile profile = models::Profile::create(kProfile, std::string("custom"));
    profile.type = models::ProfileType::Custom;
    profile.overrides.dnsOverrideKeys = {DnsOverrideKey::Ipv6, DnsOverrideKey::Listen};
    profile.overrides.dns.ipv6 = true;
    profile.overrides.dns.listen = ":1053";
    test_support::resultOf(
        executor.run([&](database::Connection& c) { database::ProfilesDao::upsert(c, profile); }));
    std::vector<form::QuickEditorRequest> requests;
    show(std::make_shared<DnsView>(
        container,
        [&requests](form::QuickEditorRequest request) -> toolkit::ComponentPtr {
            // Stands in for the editor page: it keeps the request, so the test can call save()
            // directly with texts of its own.
            requests.push_back(std::move(request));
            return std::make_shared<toolkit::Text>("Quick editor");
        },
        kProfile));
    showsEventually("IPv6");
    // Hits the quick edit button by position, 36 from the right and top edges: (1244, 36) in this
    // window.
    view.tap(QPointF(size.width() - 36, 36));
    settle();
    ASSERT_EQ(requests.size(), 1u);
    const std::string opening = requests[0].text.toStdString();
    // The listen line comes first although the key set above names Ipv6 first, so the text does
    // not follow the order written there.
    EXPECT_EQ(opening, "listen: \":1053\"\nipv6: true\n");

    EXPECT_TRUE(test_support::resultOf(requests[0].save(opening)));
    // The listen line is missing from this text, so its key is dropped and its value goes back to
    // empty, while ipv6 stays.
    EXPECT_TRUE(test_support::resultOf(requests[0].save("ipv6: true\n")));
    const std::optional<models::Profile> stored = storedProfile();
    EXPECT_EQ(stored->overrides.dnsOverrideKeys, DnsKeys{DnsOverrideKey::Ipv6});
    EXPECT_EQ(stored->overrides.dns.listen, "");
}

} // namespace
} // namespace views
