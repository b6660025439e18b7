/*
 * Checks how ProxiesAction decides whether a proxy of the core becomes a local one, using a
 * scripted core and a real database file. The constructor stores a group and a proxy, which give
 * the action a taken name and existing content to run into. A test scripts the core's
 * ProxyDefinition answer, calls the action and then looks at the error, the banner and the stored
 * rows.
 */
#include "app/common/message_exception.h"
#include "app/database/schema/app_schema.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/database_store_feeds.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using core::CoreMethod;
using records::Json;

class LocalProxiesTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    // Runs the work on the executor's connection and waits for its result, so a test sees the
    // database as it is after that work.
    template <typename Work>
    auto run(Work work)
    {
        return test_support::resultOf(executor.run(std::move(work)));
    }
    LocalProxiesTest()
    {
        // The starting rows matter to the tests: the group takes the name "HK", and the proxy
        // "Local" has the content a.b:1 and the order key "a5". The profile goes in first because
        // the group is added under its id 5.
        run([](database::Connection& c) {
            database::ProfilesDao::upsert(c, models::Profile::create(5, std::string("custom")));
            models::ProxyGroup group;
            group.id = 1;
            group.name = "HK";
            database::ProxyGroupsDao::addGroup(c, 5, "a", group);
            database::CustomProxiesDao::addProxy(
                c,
                models::CustomProxy::create(
                    Json{{"name", "Local"}, {"type", "ss"}, {"server", "a.b"}, {"port", 1}}, 71),
                "a5");
        });
    }
    std::vector<models::CustomProxy> stored()
    {
        return run(
            [](database::Connection& c) { return database::CustomProxiesDao::all().read(c); });
    }
    // Gives an empty string when no banner was shown, so a missing banner fails a comparison
    // instead of reading past the end.
    std::string lastBanner() const
    {
        return presenter->banners.empty() ? std::string() : presenter->banners.back().message;
    }

    QTemporaryDir folder;
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        connection->execute("PRAGMA foreign_keys = ON");
        database::createSchema(*connection);
        return connection;
    }};
    DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    // The feeds supply the database-backed overrides, and the core and the dialogs are added to
    // them. The container keeps a pointer to the core, which belongs to the base class and so
    // outlives it.
    reactive::Container container{[this] {
        std::vector<reactive::Override> overrides = feeds.overrides();
        overrides.push_back(coreHandlerProvider.overrideWithValue(&core));
        overrides.push_back(dialogsOverride());
        return overrides;
    }()};
    providers_test::RecordingProviderActions providerActions;
    ProxiesAction action{
        container, debouncer,
        ProxiesActionPorts{folder.path(), [](const models::Profile&) {}, providerActions}};
};

TEST_F(LocalProxiesTest, AProxyTheCoreDoesNotKnowFails)
{
    // No definition is scripted, so the action ends with an error. It leaves the action as an
    // exception here, with no entry around it to turn it into a banner.
    const auto pending = outcome(action.addToLocalProxies("ghost"));
    // Must stop the test when there is no error, because rethrowing a null exception pointer is
    // undefined.
    ASSERT_TRUE(pending->error);
    try {
        std::rethrow_exception(pending->error);
    } catch (const common::MessageException& error) {
        EXPECT_STREQ(error.what(), "These proxies or policies do not exist: ghost");
    }
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(LocalProxiesTest, TheSameContentUnderAnotherNameIsNotAddedAgain)
{
    // Differs from the stored "Local" in its name and in having the port as the string "1" instead
    // of the number 1. Neither makes it new content, and the banner names the stored proxy, not
    // the requested one.
    core.answers[CoreMethod::ProxyDefinition] =
        Json{{"name", "Remote"}, {"port", "1"}, {"server", "a.b"}, {"type", "ss"}};
    EXPECT_FALSE(outcome(action.addToLocalProxies("Remote"))->error);
    EXPECT_EQ(lastBanner(), "Local is already in local proxies");
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(LocalProxiesTest, ANewProxyGoesAfterTheLastOneUnderAFreeName)
{
    const Json definition{{"name", "HK"}, {"type", "vmess"}, {"server", "c.d"}, {"port", 2}};
    core.answers[CoreMethod::ProxyDefinition] = definition;
    EXPECT_FALSE(outcome(action.addToLocalProxies("HK"))->error);
    EXPECT_EQ(lastBanner(), "Added HK-01 to local proxies") << "a group holds the name";
    const std::vector<models::CustomProxy> proxies = stored();
    ASSERT_EQ(proxies.size(), 2u);
    EXPECT_EQ(proxies[1].name(), "HK-01");
    // Order keys are compared as text, so a key greater than "a5" puts the new proxy behind
    // "Local".
    EXPECT_GT(*proxies[1].order, "a5");
}

} // namespace
} // namespace providers
