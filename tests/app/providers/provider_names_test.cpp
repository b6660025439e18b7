/*
 * Checks which provider names are offered and which ones a custom profile refers to, against a
 * real database in a temporary folder. The fixture stores two profiles, three groups and three
 * rules, then connects the container to the database through DatabaseStoreFeeds. The holders load
 * in the background, so the tests keep a listener on them and process events until the awaited
 * value is there.
 */
#include "app/providers/provider_names.h"

#include "app/database/schema/app_schema.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/providers/database_store_feeds.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using models::ProviderKind;
using test_support::processUntil;
using test_support::resultOf;

constexpr std::int64_t kCustom = 5;

// With nullopt for use the group names no providers at all, which differs from holding an empty
// list.
models::ProxyGroup group(std::int64_t id, std::optional<std::vector<std::string>> use)
{
    models::ProxyGroup made;
    made.id = id;
    made.name = "G" + std::to_string(id);
    made.use = std::move(use);
    return made;
}

class ProviderNamesTest : public ::testing::Test {
protected:
    // What the test left under way finishes before its container and database go: a caller
    // still suspended then would never be resumed.
    ~ProviderNamesTest() override { test_support::drainIdle(); }
    ProviderNamesTest()
    {
        // Members are built before this body runs, so the executor is ready for the rows, and they
        // are stored before a test body starts. The data repeats names on purpose: "Home" is used
        // by two groups, "ads" by two rules, and "cn" by both a rule and the DNS policy.
        write([](database::Connection& c) {
            models::Profile custom = models::Profile::create(kCustom, std::string("custom"));
            custom.type = models::ProfileType::Custom;
            custom.overrides.dns.nameserverPolicy.set("rule-set:geo,cn", "1.1.1.1");
            custom.overrides.dnsOverrideKeys.insert(models::DnsOverrideKey::NameserverPolicy);
            database::ProfilesDao::upsert(c, custom);
            database::ProfilesDao::upsert(
                c, models::Profile::create(6, std::string("Work"), std::string("https://a.b/c")));
            database::ProxyGroupsDao::addGroup(c, kCustom, "a", group(1, {{"Work", "Home"}}));
            database::ProxyGroupsDao::addGroup(c, kCustom, "b", group(2, std::nullopt));
            database::ProxyGroupsDao::addGroup(c, kCustom, "c", group(3, {{"Home", "Spare"}}));
            for (const auto& [id, line] :
                 {std::pair(11, "RULE-SET,ads,REJECT"), std::pair(12, "RULE-SET,cn,DIRECT"),
                  std::pair(13, "RULE-SET,ads,DIRECT")}) {
                models::Rule rule = models::Rule::parse(line, id);
                database::RulesDao::addRule(c, rule, kCustom);
            }
        });
    }
    void write(std::function<void(database::Connection&)> work)
    {
        resultOf(executor.run(std::move(work)));
    }
    // The holder's value once done() holds for it.
    template <typename Handle, typename Done>
    auto settled(const Handle& handle, Done done)
    {
        // The listener keeps the holder watched while events are processed, and lives until the
        // returned value has been read.
        auto keep = container.listen(handle, [](const auto*, const auto&) {});
        processUntil([&] { return done(container.read(handle)); });
        return container.read(handle);
    }

    // The order matters: the database file lies in folder, feeds uses executor, and container uses
    // feeds. Destruction runs backwards, so each goes before what it depends on.
    QTemporaryDir folder;
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    }};
    DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    reactive::Container container{feeds.overrides()};
};

TEST_F(ProviderNamesTest, NamesComeFromTheOtherProfilesOrTheStoredRuleSets)
{
    EXPECT_TRUE(container.read(appProviderNamesProvider(ProviderKind::Rule)).empty())
        << "nothing before the rule providers have loaded";
    // Only profile 6, created with a URL, is offered; the custom profile 5 is not.
    EXPECT_EQ(settled(appProviderNamesProvider(ProviderKind::Proxy),
                      [](const auto& names) { return !names.empty(); }),
              std::set<std::string>{"Work"});

    models::QueltProvider provider;
    provider.id = 21;
    provider.label = "ads";
    auto keep = container.listen(appProviderNamesProvider(ProviderKind::Rule),
                                 [](const auto*, const auto&) {});
    // The stored rule sets must have loaded before the put. No events are processed between the
    // put and the read below, so the new name has to show at once.
    processUntil([&] { return container.read(queltProvidersProvider).hasData(); });
    feeds.queltProviders().put(provider);
    EXPECT_EQ(container.read(appProviderNamesProvider(ProviderKind::Rule)),
              std::set<std::string>{"ads"});
}

TEST_F(ProviderNamesTest, ACustomProfileRefersToTheProvidersOfItsGroupsRulesAndOverrides)
{
    const models::ReferencedProviders referenced =
        settled(customReferencedProvidersProvider(kCustom), [](const auto& names) {
            // Groups, rules and the profile may arrive at different times, so both lists must be
            // complete before they are compared.
            return names.proxyProviders.size() == 3 && names.ruleSets.size() == 3;
        });
    // Names keep the order of first use without repeats: Work, Home, then Home, Spare gives three
    // proxy providers. Rules give ads, cn, ads and the policy adds geo, cn, which leaves ads, cn,
    // geo.
    EXPECT_EQ(referenced.proxyProviders, (std::vector<std::string>{"Work", "Home", "Spare"}));
    EXPECT_EQ(referenced.ruleSets, (std::vector<std::string>{"ads", "cn", "geo"}));
}

} // namespace
} // namespace providers
