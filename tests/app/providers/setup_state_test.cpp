#include "app/providers/setup_state_provider.h"

#include "app/database/schema/app_schema.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/quelt_providers_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/database/stores/scripts_dao.h"
#include "app/providers/holder_name.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/settings_holders.h"
#include "tests/support/await_task.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using models::ProfileType;
using models::TunOverrideKey;
using test_support::resultOf;

constexpr std::int64_t kSetupCustom = 1;
constexpr std::int64_t kSetupUrl = 2;
constexpr std::int64_t kScripted = 3;
constexpr std::int64_t kScript = 30;

models::Rule rule(std::string line, std::int64_t id, std::optional<std::int64_t> profileId)
{
    models::Rule made = models::Rule::parse(line, id);
    made.profileId = profileId;
    return made;
}

std::vector<std::string> linesOf(const std::vector<models::Rule>& rules)
{
    std::vector<std::string> lines;
    for (const models::Rule& each : rules)
        lines.push_back(each.toLine());
    return lines;
}

Profiles storedProfiles()
{
    models::Profile custom = models::Profile::create(kSetupCustom, std::string("mine"));
    custom.type = ProfileType::Custom;
    custom.overrides.tun.mtu = 1400;
    custom.overrides.tunOverrideKeys.insert(TunOverrideKey::Mtu);
    models::Profile url =
        models::Profile::create(kSetupUrl, std::string("  "), std::string("https://sub.example/x"));
    url.matchTarget = "Proxy";
    url.lastUpdateDate = models::DateTime{1'700'000'000'123'999'999, 0};
    models::Profile scripted = models::Profile::create(kScripted, std::string("scripted"));
    scripted.extendType = models::ExtendType::Script;
    scripted.scriptId = kScript;
    scripted.matchTarget = "DIRECT";
    return {custom, url, scripted};
}

class SetupStateTest : public ::testing::Test {
protected:
    SetupStateTest()
    {
        store([](database::Connection& c) {
            database::RulesDao::addRule(c, rule("DOMAIN,own.example,DIRECT", 11, kSetupCustom));
            database::RulesDao::addRule(c, rule("DOMAIN,url.example,Proxy", 12, kSetupUrl));
            database::RulesDao::addRule(c, rule("DOMAIN,global.example,REJECT", 13, {}));
            database::RulesDao::addRule(c, rule("DOMAIN,off.example,REJECT", 14, {}));
            database::RulesDao::disableRule(c, kSetupUrl, 14);
            models::ProxyGroup group;
            group.id = 21;
            group.name = "Proxy";
            group.proxies = std::vector<std::string>{"DIRECT"};
            database::ProxyGroupsDao::addGroup(c, kSetupCustom, std::nullopt, group);
            database::CustomProxiesDao::addProxy(
                c, models::CustomProxy::create({{"name", "hk"}, {"type", "ss"}}, 41), std::nullopt);
            database::ProxyDialersDao::setDialer(c, kSetupCustom, 41, std::string("Proxy"));
            models::QueltProvider provider;
            provider.id = 51;
            provider.label = "ads";
            database::QueltProvidersDao::insertAllRows(c, {provider});
            database::ScriptsDao::insertAllRows(c, {models::Script::create(kScript, "fix", {})});
        });
    }

    void store(std::function<void(database::Connection&)> write)
    {
        resultOf(executor.run(std::move(write)));
    }
    models::SetupState stateOf(std::optional<std::int64_t> id)
    {
        return *resultOf(container.future(setupStateProvider(id)));
    }

    QTemporaryDir folder;
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    }};
    reactive::Container container{
        {profilesProvider.overrideWithValue(storedProfiles()),
         databaseAccessProvider.overrideWithValue(DatabaseAccess{&executor}),
         panelEnabledProvider.overrideWithValue(false)}};
};

TEST_F(SetupStateTest, WithoutAProfileEverythingIsEmpty)
{
    for (const std::optional<std::int64_t> id : {std::optional<std::int64_t>(), {99}}) {
        SCOPED_TRACE(id ? "deleted profile" : "no profile");
        const models::SetupState state = stateOf(id);
        EXPECT_EQ(state.profileId, id);
        EXPECT_EQ(state.profileType, ProfileType::File);
        EXPECT_EQ(state.extendType, models::ExtendType::Standard);
        EXPECT_FALSE(state.matchTarget);
        EXPECT_TRUE(state.addedRules.empty());
        EXPECT_TRUE(state.profileProviders.empty());
        EXPECT_TRUE(state.proxyDialers.empty());
        EXPECT_EQ(state.toString().find("SetupState(profileId: "), 0U);
    }
}

TEST_F(SetupStateTest, ACustomProfileTakesItsRowsAndTheSharedLists)
{
    const models::SetupState state = stateOf(kSetupCustom);
    EXPECT_EQ(linesOf(state.rules), std::vector<std::string>{"DOMAIN,own.example,DIRECT"});
    ASSERT_EQ(state.proxyGroups.size(), 1U);
    EXPECT_EQ(state.proxyGroups.front().name, "Proxy");
    ASSERT_EQ(state.appProxies.size(), 1U);
    EXPECT_EQ(state.appProxies.front().id, 41);
    ASSERT_EQ(state.queltProviders.size(), 1U);
    EXPECT_EQ(state.queltProviders.front().label, "ads");
    EXPECT_EQ(state.proxyDialers, (records::OrderedMap<std::int64_t, std::string>{{41, "Proxy"}}));
    // The url profile has a blank label, so its host names it.
    EXPECT_EQ(state.profileProviders, (records::OrderedMap<std::string, std::int64_t>{
                                          {"scripted", kScripted}, {"sub.example", kSetupUrl}}));
    EXPECT_TRUE(state.addedRules.empty());
    EXPECT_FALSE(state.script);
    EXPECT_FALSE(state.matchTarget);
}

TEST_F(SetupStateTest, AStandardProfileTakesItsAddedRulesAndMatchTargetOnly)
{
    const models::SetupState state = stateOf(kSetupUrl);
    EXPECT_EQ(state.profileType, ProfileType::Url);
    EXPECT_EQ(state.profileLastUpdateDate, 1'700'000'000'123);
    EXPECT_EQ(
        linesOf(state.addedRules),
        (std::vector<std::string>{"DOMAIN,url.example,Proxy", "DOMAIN,global.example,REJECT"}));
    EXPECT_EQ(state.matchTarget, "Proxy");
    EXPECT_TRUE(state.rules.empty());
    EXPECT_TRUE(state.proxyGroups.empty());
    EXPECT_TRUE(state.queltProviders.empty());
    EXPECT_TRUE(state.appProxies.empty());
    EXPECT_TRUE(state.proxyDialers.empty());
    EXPECT_TRUE(state.profileProviders.empty());
}

TEST_F(SetupStateTest, AScriptedProfileTakesItsScriptAndNoMatchTarget)
{
    const models::SetupState state = stateOf(kScripted);
    ASSERT_TRUE(state.script);
    EXPECT_EQ(state.script->label, "fix");
    EXPECT_TRUE(state.addedRules.empty());
    EXPECT_FALSE(state.matchTarget);

    store([](database::Connection& c) { c.execute("DELETE FROM scripts"); });
    EXPECT_FALSE(stateOf(kScripted).script) << "a script no longer stored is none";
}

TEST_F(SetupStateTest, EachReadTakesTheRowsAfresh)
{
    const models::SetupState before = stateOf(kSetupCustom);
    store([](database::Connection& c) {
        database::RulesDao::addRule(c, rule("DOMAIN,new.example,DIRECT", 15, kSetupCustom));
    });
    const models::SetupState after = stateOf(kSetupCustom);
    EXPECT_EQ(after.rules.size(), 2U);
    EXPECT_NE(before, after);
    EXPECT_EQ(stateOf(kSetupCustom).hash(), after.hash()) << "a re-read of unchanged rows is equal";
    EXPECT_EQ(stateOf(kSetupCustom), after);
}

TEST_F(SetupStateTest, OverridesComeFromTheOverlayOrTheCustomProfile)
{
    models::PatchQueltConfig overlay = container.read(patchQueltConfigProvider);
    overlay.dnsOverrideKeys = {models::DnsOverrideKey::Enable, models::DnsOverrideKey::Nameserver};
    overlay.tunOverride.mtu = 1500;
    overlay.tunOverride.strictRoute = true;
    overlay.tunOverrideKeys = {TunOverrideKey::Mtu, TunOverrideKey::StrictRoute};
    container.notifier(patchQueltConfigProvider)->setState(overlay);

    const models::ProfileOverrides global = stateOf(kSetupUrl).overrides;
    EXPECT_EQ(global.dnsOverrideKeys,
              models::OverrideKeySet<models::DnsOverrideKey>{models::DnsOverrideKey::Nameserver})
        << "the overlay may not switch a downloaded configuration's DNS on or off";
    EXPECT_EQ(global.tun, overlay.tunOverride);
    EXPECT_EQ(global.tunOverrideKeys, overlay.tunOverrideKeys);

    const models::ProfileOverrides custom = stateOf(kSetupCustom).overrides;
    EXPECT_EQ(custom.tun.mtu, 1400) << "the profile's own key wins";
    EXPECT_TRUE(custom.tun.strictRoute) << "the overlay's other keys stay";
    EXPECT_EQ(custom.tunOverrideKeys, overlay.tunOverrideKeys);
    EXPECT_EQ(custom.dnsOverrideKeys, models::ProfileOverrides{}.dnsOverrideKeys);
}

TEST(HolderName, IsTheFamilyWithItsArgument)
{
    EXPECT_EQ(holderName("profileProvider", std::int64_t{42}), "profileProvider(42)");
    EXPECT_EQ(holderName("setupStateProvider", std::optional<std::int64_t>()),
              "setupStateProvider(null)");
    EXPECT_EQ(holderName("realTestUrlProvider", std::optional<std::string>("https://t.test")),
              "realTestUrlProvider(https://t.test)");
}

} // namespace
} // namespace providers
