/*
 * Checks how the providers turn a custom profile's database rows into a snapshot of valid names
 * and a list of issues such as missing proxies, targets and dialers. Rows are written through the
 * DAOs or stores, the container's holders pick them up, and the issue provider recomputes from the
 * new snapshot. Inputs below 2,000 entries are checked at once, larger ones on a worker, so the
 * tests also watch which issues are visible in between. Loading is asynchronous: a test has to
 * settle before it trusts what it reads.
 */
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/custom_profile_issues_state.h"
#include "app/providers/derived_config.h"
#include "app/providers/editor_holders.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/proxy_group_issue_check.h"
#include "tests/support/providers/custom_profile_fixture.h"

namespace providers {
namespace {

using models::CustomIssue;
using models::CustomProfileIssues;
using providers_test::proxyGroup;
using records::Json;
using test_support::processUntil;

constexpr std::int64_t kCustom = 5;

// The overrides default to none, and the id is fixed, so putting a new version replaces the stored
// profile instead of adding another.
models::Profile customProfile(models::ProfileOverrides overrides = {})
{
    models::Profile profile = models::Profile::create(kCustom, std::string("custom"));
    profile.type = models::ProfileType::Custom;
    profile.overrides = std::move(overrides);
    return profile;
}

// Builds member lists of an exact length, which decides whether a check runs at once or on the
// worker.
std::vector<std::string> repeated(std::string name, std::size_t count)
{
    return std::vector<std::string>(count, std::move(name));
}

class CustomProfileStateTest : public providers_test::CustomProfileFixture {
protected:
    // The profile: groups as given, custom proxies "Used" (listed by the first group) and
    // "Unused", both linked to the dialer "ghost".
    void seed(std::vector<models::ProxyGroup> groups)
    {
        write([&](database::Connection& c) {
            database::ProfilesDao::upsert(c, customProfile());
            // A second profile with a URL; its label "Work" turns up among the proxy providers of
            // the snapshot.
            database::ProfilesDao::upsert(
                c, models::Profile::create(6, std::string("Work"), std::string("https://a.b/c")));
            for (const auto& [id, name] : {std::pair(71, "Used"), std::pair(72, "Unused")}) {
                database::CustomProxiesDao::addProxy(
                    c, models::CustomProxy::create(Json{{"name", name}, {"type", "ss"}}, id),
                    std::nullopt);
                database::ProxyDialersDao::setDialer(c, kCustom, id, "ghost");
            }
            // The order keys become "a", "aa", "aaa" and so on, which sort as text in the sequence
            // the groups were given.
            std::string order = "a";
            for (const models::ProxyGroup& made : groups) {
                database::ProxyGroupsDao::addGroup(c, kCustom, order, made);
                order += "a";
            }
        });
    }
    // Reads the provider anew on each call, so it can be polled while a worker is still busy.
    CustomProfileIssues issues() { return container.read(customProfileIssuesProvider(kCustom)); }
    // Waits until the holders see the rows written last.
    void settle()
    {
        settled(customProfileDataProvider(kCustom),
                [](const auto& data) { return data.has_value(); });
    }
};

TEST_F(CustomProfileStateTest, TheSnapshotNamesTheProfilesTargetsProxiesAndDialers)
{
    seed({proxyGroup(1, "Main", {"Used"}), proxyGroup(2, "a,b", {"DIRECT"})});
    EXPECT_TRUE(container.read(customProfileTargetIsValidProvider({kCustom, "a,b"})))
        << "true while nothing has loaded";
    EXPECT_TRUE(container.read(customProfileRuleProviderIsValidProvider({kCustom, "none"})));

    // The snapshot may arrive in stages, so the wait is for the provider "Work" and not just for
    // any value.
    const auto data = settled(customProfileDataProvider(kCustom), [](const auto& value) {
        return value && value->proxyProviders.contains("Work");
    });
    EXPECT_EQ(data->ruleTargets.values(),
              (std::vector<std::string>{"DIRECT", "REJECT", "REJECT-DROP", "PASS", "PASS-RULE",
                                        "COMPATIBLE", "Main", "a,b"}));
    EXPECT_EQ(data->proxies.values(), (std::vector<std::string>{"Used", "Unused"}));
    EXPECT_EQ(data->dialers.size(), 2u);

    // A valid target need not be in ruleTargets: "Used" counts because a group lists it, and
    // "GLOBAL" counts although the list above lacks it. The reverse holds too: "a,b" is in the
    // list but is refused, as the comma separates the parts of a rule. Before loading, the same
    // "a,b" was accepted.
    const struct {
        const char* name;
        std::optional<std::string> target;
        bool valid;
    } targets[] = {
        {"group", "Main", true},        {"group with a comma", "a,b", false},
        {"listed proxy", "Used", true}, {"proxy no group lists", "Unused", false},
        {"GLOBAL", "GLOBAL", true},     {"none", std::nullopt, false},
    };
    for (const auto& c : targets) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(container.read(customProfileTargetIsValidProvider({kCustom, c.target})), c.valid);
    }
    EXPECT_TRUE(container.read(customProfileProxyProviderIsValidProvider({kCustom, "Work"})));
    EXPECT_FALSE(container.read(customProfileProxyProviderIsValidProvider({kCustom, "Home"})));
    EXPECT_FALSE(container.read(customProfileRuleProviderIsValidProvider({kCustom, "ads"})));
}

TEST_F(CustomProfileStateTest, SmallProfilesAreCheckedAtOnceAndLargeOnesKeepTheirIssuesMeanwhile)
{
    // 1,998 times "DIRECT" plus "gone" makes 1,999 entries, one below the limit. The rule added
    // later is entry 2,000 and moves the check to the worker.
    std::vector<std::string> members = repeated("DIRECT", 1998);
    members.push_back("gone");
    seed({proxyGroup(1, "Main", members)});
    // Only group 1 has an issue. Both seeded proxies link to the dialer "ghost", but no group
    // lists them here, so their links are not reported.
    const CustomProfileIssues small{{{1, {CustomIssue::missingProxies({"gone"})}}}, {}, {}, {}, {}};

    std::vector<CustomProfileIssues> whenDataArrived;
    // Reading the issues inside the listener captures them at the moment the data arrives; a later
    // read could not tell a check done at once from one that finished soon after.
    auto onData =
        container.listen(customProfileDataProvider(kCustom),
                         [&](const auto*, const auto&) { whenDataArrived.push_back(issues()); });
    keepWatched(customProfileIssuesProvider(kCustom));
    settle();
    ASSERT_FALSE(whenDataArrived.empty());
    EXPECT_EQ(whenDataArrived.back(), small) << "1,999 entries are checked in the same wave";

    std::vector<CustomProfileIssues> whenRuleArrived;
    auto onRules = container.listen(profileRulesProvider(kCustom), [&](const auto*, const auto&) {
        whenRuleArrived.push_back(issues());
    });
    container.read(profileRulesStoreProvider(kCustom))
        ->put(models::Rule::parse("MATCH,nowhere", 50));
    // The front entry is the state when the rule first arrived, before the worker could deliver.
    processUntil([&] { return !whenRuleArrived.empty(); });
    EXPECT_EQ(whenRuleArrived.front(), small) << "the previous issues stay while the worker runs";

    CustomProfileIssues large = small;
    large.rules[50] = {CustomIssue::missingTarget("nowhere")};
    processUntil([&] { return issues() == large; });
}

TEST_F(CustomProfileStateTest, AResultOfAReplacedInputIsNeverShown)
{
    // 2,000 members put each check of this test on the worker, whatever the number of rules, and
    // "DIRECT" raises no issue by itself.
    seed({proxyGroup(1, "Main", repeated("DIRECT", 2000))});
    keepWatched(customProfileIssuesProvider(kCustom));
    settle();
    const auto rules = container.read(profileRulesStoreProvider(kCustom));

    std::vector<CustomProfileIssues> shown;
    auto onIssues = container.listen(customProfileIssuesProvider(kCustom),
                                     [&](const auto*, const auto& next) { shown.push_back(next); });
    // The second rule arrives while the first input is on the worker.
    auto onRules =
        container.listen(profileRulesProvider(kCustom), [&](const auto*, const auto& next) {
            // Reacts to the list holding just the first rule. After the second put the size is 2,
            // so the listener does not trigger itself again.
            if (next && next->size() == 1)
                rules->put(models::Rule::parse("MATCH,second", 52));
        });
    rules->put(models::Rule::parse("MATCH,first", 51));

    CustomProfileIssues both;
    both.rules[51] = {CustomIssue::missingTarget("first")};
    both.rules[52] = {CustomIssue::missingTarget("second")};
    processUntil([&] { return issues() == both; });
    // A result computed from the first rule alone would appear here as an extra entry with only
    // rule 51. Exactly one change, holding both rules, means it was dropped.
    EXPECT_EQ(shown, std::vector<CustomProfileIssues>{both});
}

TEST_F(CustomProfileStateTest, DnsIsJudgedUnlessSwitchedOffAndNtpOnlyWhenSwitchedOn)
{
    using models::DnsOverrideKey;
    using models::NtpOverrideKey;
    seed({proxyGroup(1, "Main", {"Used"})});
    keepWatched(customProfileIssuesProvider(kCustom));
    settle();

    models::ProfileOverrides base;
    // The part after "#" names the proxy the query goes through, so "ghost" is judged like a proxy
    // name.
    base.dns.nameserver = {"https://1.1.1.1/dns-query#ghost"};
    // A value counts as overridden only when its key is in the set; setting the field alone would
    // leave the profile without that override.
    base.dnsOverrideKeys.insert(DnsOverrideKey::Nameserver);
    base.ntp.dialerProxy = "lost";
    base.ntpOverrideKeys.insert(NtpOverrideKey::DialerProxy);
    // With no override of enable, DNS is judged and NTP is not. In the second case only the key is
    // added and dns.enable keeps its default, which switches DNS off and clears its issue. In the
    // third, NTP needs both the value and the key before "lost" is reported.
    const struct {
        const char* name;
        std::function<void(models::ProfileOverrides&)> change;
        std::vector<CustomIssue> dns;
        std::vector<CustomIssue> ntp;
    } cases[] = {
        {"DNS enable not overridden, NTP enable not overridden",
         [](auto&) {},
         {CustomIssue::missingProxies({"ghost"})},
         {}},
        {"DNS switched off",
         [](auto& o) { o.dnsOverrideKeys.insert(DnsOverrideKey::Enable); },
         {},
         {}},
        {"NTP switched on",
         [](auto& o) {
             o.ntp.enable = true;
             o.ntpOverrideKeys.insert(NtpOverrideKey::Enable);
         },
         {CustomIssue::missingProxies({"ghost"})},
         {CustomIssue::missingDialer("lost")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy of base, so the changes do not add up from one case
        // to the next.
        models::ProfileOverrides overrides = base;
        c.change(overrides);
        feeds.profiles().put(customProfile(overrides));
        // The put reaches the container later; without this wait the issues read below could still
        // be those of the case before.
        processUntil([&] {
            const auto profile = container.read(profileProvider(kCustom));
            return profile && profile->overrides == overrides;
        });
        EXPECT_EQ(issues().dns, c.dns);
        EXPECT_EQ(issues().ntp, c.ntp);
    }
}

TEST_F(CustomProfileStateTest, OnlyDialerLinksOfProxiesAGroupListsAreJudged)
{
    seed({proxyGroup(1, "Main", {"Used"})});
    keepWatched(customProfileIssuesProvider(kCustom));
    settle();
    // Proxy 72, "Unused", has the same link to "ghost" but is left out because no group lists it.
    EXPECT_EQ(issues().dialers, (std::map<std::int64_t, std::vector<CustomIssue>>{
                                    {71, {CustomIssue::missingDialer("ghost")}}}));
}

TEST(CustomProxyProvider, FailsWithoutTheEditorsOverride)
{
    reactive::Container container;
    try {
        (void)container.read(customProxyProvider);
        // FAIL records the failure and returns without throwing, so the handler below sees only
        // the provider's own error.
        FAIL() << "read without an override";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "customProxyProvider must be overridden before it is read");
    }
}

TEST(ProxyGroupIssueCheck, ChecksAtOnceBelowTwoThousandEntriesAndOnAWorkerFromThere)
{
    for (const std::size_t entries : {std::size_t(1999), std::size_t(2000)}) {
        SCOPED_TRACE(entries);
        models::CustomProfileData data;
        data.proxyGroups = {providers_test::proxyGroup(1, "Main", {})};
        data.proxyGroups[0].proxies = repeated("DIRECT", entries);
        // Makes "DIRECT" a known name, so that "gone" is the only member to report.
        data.ruleTargets.insert("DIRECT");
        models::ProxyGroup edited = data.proxyGroups[0];
        // The edited group is one entry longer than the data. In the first round it has 2,000
        // entries and is still checked at once, so the size of the data decides, not that of the
        // edit.
        edited.proxies->push_back("gone");

        std::vector<std::vector<CustomIssue>> shown;
        // The callback writes to shown, which is declared first and therefore outlives the check.
        ProxyGroupIssueCheck check([&](auto issues) { shown.push_back(std::move(issues)); });
        check.check(data, edited);
        // No events have run since check() was called: with 1,999 entries the callback has already
        // come, with 2,000 it is still to come.
        EXPECT_EQ(shown.size(), entries < 2000 ? 1u : 0u);
        processUntil([&] { return !shown.empty(); });
        const std::vector<CustomIssue> expected{CustomIssue::missingProxies({"gone"})};
        EXPECT_EQ(shown.back(), expected);
        // The awaitable form must give the same issues as the callback form on both sides of the
        // limit.
        EXPECT_EQ(test_support::resultOf(groupIssuesOf(data, edited)), expected);
    }
}

} // namespace
} // namespace providers
