/*
 * Runs the proxy card's entry from the click to the stored row, with a core that knows one proxy,
 * Tokyo, and a database file in a temporary folder. The entry calls the action, which gets the
 * definition from the core, writes it through the executor and reports by banner. Tests then
 * compare the entry's result, the last banner and the rows read back from the database.
 */
#include "app/database/schema/app_schema.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/widgets/proxy/add_to_local_proxies_entry.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

// The proxy card's entry over the running stand-in core and a real database file.
class LocalProxiesStandinTest : public ::testing::Test,
                                protected providers_test::ActionTestServices {
protected:
    // The members, the container and the action among them, are already built when this body runs,
    // so the core gets its configuration last but still before a test asks for a proxy.
    LocalProxiesStandinTest()
    {
        standin.setup("proxies:\n"
                      "  - {name: Tokyo, type: ss, server: tokyo.example, port: 8388,"
                      " cipher: aes-128-gcm, password: secret}\n"
                      "proxy-groups:\n"
                      "  - {name: Auto, type: select, proxies: [Tokyo]}\n");
    }

    std::vector<models::CustomProxy> stored()
    {
        return test_support::resultOf(executor.run(
            [](database::Connection& c) { return database::CustomProxiesDao::all().read(c); }));
    }
    // Waits for the entry to finish and gives its result. True does not mean that a row was added:
    // a proxy that is already stored gives true as well.
    bool runEntry(const std::string& name)
    {
        return outcome(widgets::addToLocalProxiesEntry(action, dialogs, name))->get();
    }
    // Needs at least one banner, so call it only after an entry has run.
    [[nodiscard]] const presentation::Banner& lastBanner() const
    {
        return presenter->banners.back();
    }

    // Declared before the container, which holds a plain pointer to its handler, so the core
    // outlives it. In the same way the folder outlives the executor that has a file open in it.
    core_test::StandinCore standin;
    QTemporaryDir folder;
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        // SQLite keeps this setting per connection and ignores it inside a transaction, so it is
        // set right after opening.
        connection->execute("PRAGMA foreign_keys = ON");
        database::createSchema(*connection);
        return connection;
    }};
    DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    reactive::Container container{[this] {
        std::vector<reactive::Override> overrides = feeds.overrides();
        overrides.push_back(coreHandlerProvider.overrideWithValue(&standin.handler));
        overrides.push_back(dialogsOverride());
        return overrides;
    }()};
    providers_test::RecordingProviderActions providerActions;
    ProxiesAction action{
        container, debouncer,
        ProxiesActionPorts{folder.path(), [](const models::Profile&) {}, providerActions}};
};

TEST_F(LocalProxiesStandinTest, AProxyOfTheCoreIsStoredOnceAndAnUnknownOneIsAnErrorBanner)
{
    EXPECT_TRUE(runEntry("Tokyo"));
    EXPECT_EQ(lastBanner().message, "Added Tokyo to local proxies");
    std::vector<models::CustomProxy> proxies = stored();
    ASSERT_EQ(proxies.size(), 1u);
    EXPECT_EQ(proxies[0].name(), "Tokyo");
    EXPECT_EQ(proxies[0].map().value("server", ""), "tokyo.example");

    // The second run finds the stored row, says so in the banner and leaves the count at one.
    EXPECT_TRUE(runEntry("Tokyo"));
    EXPECT_EQ(lastBanner().message, "Tokyo is already in local proxies");
    EXPECT_EQ(stored().size(), 1u);

    EXPECT_FALSE(runEntry("Osaka")) << "the failure stops at the entry";
    EXPECT_EQ(lastBanner().message, "These proxies or policies do not exist: Osaka");
    EXPECT_EQ(lastBanner().level, presentation::BannerLevel::Error);
    EXPECT_EQ(stored().size(), 1u);
}

} // namespace
} // namespace providers
