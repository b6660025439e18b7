/*
 * Checks values that providers derive from groups, profile choices, settings and delay results,
 * without a core or a database. The fixture overrides the profile list with one fixed profile and
 * changes the other inputs through their notifiers. Tests set inputs, read the derived provider
 * and compare, so an expected value depends on both the fixture's choices and the test's own
 * groups. Some tests hold a listener to stand for an open page, since the hidden members depend on
 * a snapshot that lasts while the list is watched.
 */
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/pending_delay_tests.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/proxy_groups_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/selected_proxy.h"
#include "app/providers/settings_holders.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <functional>

namespace providers {
namespace {

using models::Group;
using models::GroupType;
using models::Proxy;

constexpr const char* kDefaultUrl = "https://default.test/204";

// Hidden can be true, false or left unsaid, and defaults to false here; the mode test relies on
// the difference. Members all start as an ordinary proxy type, and tests that need another type
// change it afterwards.
Group group(std::string name, GroupType type, std::vector<std::string> members,
            std::optional<bool> hidden = false, std::optional<std::string> testUrl = {})
{
    Group made;
    made.type = type;
    made.hidden = hidden;
    made.testUrl = std::move(testUrl);
    made.name = std::move(name);
    for (std::string& member : members) {
        Proxy proxy;
        proxy.name = std::move(member);
        proxy.type = "Shadowsocks";
        made.all.push_back(std::move(proxy));
    }
    return made;
}

std::vector<std::string> namesOf(const models::GroupView& shown)
{
    std::vector<std::string> names;
    for (const Proxy& member : shown)
        names.push_back(member.name);
    return names;
}

class DerivedStateTest : public ::testing::Test {
protected:
    // Selects the profile that profiles() supplies, so its choices apply, and sets the default url
    // that the reported delays are stored under.
    DerivedStateTest()
    {
        container.notifier(currentProfileIdProvider)->setState(1);
        changeOverlay([](models::PatchQueltConfig& overlay) { overlay.testUrl = kDefaultUrl; });
    }

    // One profile whose choices are Proxy: b, Outer: Inner, Inner: p.
    static Profiles profiles()
    {
        models::Profile profile = models::Profile::create(1);
        profile.selectedMap.set("Proxy", "b");
        profile.selectedMap.set("Outer", "Inner");
        profile.selectedMap.set("Inner", "p");
        return {profile};
    }
    // Edits a copy of the current overlay and stores the whole of it, so earlier changes stay in
    // place.
    void changeOverlay(const std::function<void(models::PatchQueltConfig&)>& change)
    {
        models::PatchQueltConfig overlay = container.read(patchQueltConfigProvider);
        change(overlay);
        container.notifier(patchQueltConfigProvider)->setState(overlay);
    }
    void setGroups(std::vector<Group> groups)
    {
        container.notifier(groupsProvider)->setState(std::move(groups));
    }
    void hideTimeouts()
    {
        container.notifier(proxiesStyleSettingProvider)
            ->update([](models::ProxiesStyleProps style) {
                style.hideTimeoutProxies = true;
                return style;
            });
    }
    // A delay of -1 stands for a timeout in these tests.
    void report(std::vector<models::Delay> delays)
    {
        container.notifier(delayDataSourceProvider)->apply(delays);
    }
    reactive::Container& state() { return container; }

    // Without the panel, whose edition offers no direct mode.
    reactive::Container container{{profilesProvider.overrideWithValue(profiles()),
                                   panelEnabledProvider.overrideWithValue(false)}};
};

TEST_F(DerivedStateTest, OnlySetupFieldsChangeTheSetupPatch)
{
    // The setup flag tells whether the change must alter the setup patch; when it is false, the
    // change has to appear in the update parameters instead.
    struct Case {
        const char* name;
        std::function<void(models::PatchQueltConfig&)> change;
        bool setup;
    };
    const Case cases[] = {
        {"mode", [](auto& o) { o.mode = models::Mode::Global; }, false},
        {"log level", [](auto& o) { o.logLevel = models::LogLevel::Debug; }, false},
        {"allow lan", [](auto& o) { o.allowLan = true; }, false},
        {"mixed port", [](auto& o) { o.mixedPort = 7000; }, false},
        {"test url", [](auto& o) { o.testUrl = "https://other.test"; }, false},
        {"tun enable", [](auto& o) { o.tun.enable = true; }, false},
        {"socks port", [](auto& o) { o.socksPort = 7001; }, true},
        {"dns", [](auto& o) { o.dns.enable = !o.dns.enable; }, true},
        {"tun override keys",
         [](auto& o) { o.tunOverrideKeys.insert(models::TunOverrideKey::Mtu); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are read anew for each case, because the overlay keeps the changes of the
        // cases before. Comparing with the starting state would blame one field for another's
        // effect.
        const auto setup = state().read(setupPatchProvider);
        const auto update = state().read(updateParamsProvider);
        changeOverlay(c.change);
        EXPECT_EQ(state().read(setupPatchProvider) != setup, c.setup);
        if (!c.setup) {
            // A field that leaves the setup patch alone must still be carried by the update
            // parameters, or changing it would reach neither. For setup fields nothing is claimed
            // about the update parameters.
            EXPECT_NE(state().read(updateParamsProvider), update);
        }
    }
    const auto setup = state().read(setupPatchProvider);
    // This setting lives outside the overlay, yet the setup patch depends on it too.
    container.notifier(networkSettingProvider)->update([](models::NetworkProps network) {
        network.appendSystemDns = !network.appendSystemDns;
        return network;
    });
    EXPECT_NE(state().read(setupPatchProvider), setup);
}

TEST_F(DerivedStateTest, TrayHotKeysNeedAKeyAModifierAndNoFailure)
{
    using enum models::KeyboardModifier;
    using models::HotAction;
    auto binding = [](HotAction action, std::optional<std::int64_t> key,
                      std::vector<models::KeyboardModifier> modifiers) {
        models::HotKeyAction made;
        made.action = action;
        made.key = key;
        for (auto modifier : modifiers)
            made.modifiers.insert(modifier);
        return made;
    };
    // Each dropped binding fails for one reason: View has no key, Mode has no modifier, Proxy
    // includes Fn even though Control is there too, and Exit is listed as failed below. Start and
    // Tun remain.
    container.notifier(hotKeyActionsProvider)
        ->setState({binding(HotAction::Start, 65, {Control, Alt}),
                    binding(HotAction::View, std::nullopt, {Control}),
                    binding(HotAction::Mode, 66, {}), binding(HotAction::Proxy, 67, {Control, Fn}),
                    binding(HotAction::Tun, 68, {Shift, Meta}),
                    binding(HotAction::Exit, 69, {Alt})});
    container.notifier(hotKeyFailuresProvider)->setState({{HotAction::Exit, "taken"}});

    const auto shown = container.read(trayHotKeysProvider);
    std::vector<HotAction> actions;
    for (const auto& [action, bound] : shown)
        actions.push_back(action);
    EXPECT_EQ(actions, (std::vector<HotAction>{HotAction::Start, HotAction::Tun}));
}

TEST_F(DerivedStateTest, TheModeDecidesWhichGroupsShow)
{
    // The three groups differ only in their hidden value: false, true and unsaid.
    setGroups({group("Proxy", GroupType::Selector, {"a"}),
               group("Hidden", GroupType::Selector, {"a"}, true),
               group("Unsaid", GroupType::Selector, {"a"}, std::nullopt)});
    struct Case {
        models::Mode mode;
        std::size_t shown;
    };
    // Direct shows none and Global shows all three, hidden or not. Rule shows just the group whose
    // hidden value is explicitly false, so an unsaid value counts as hidden there.
    for (const Case c : {Case{models::Mode::Direct, 0}, Case{models::Mode::Rule, 1},
                         Case{models::Mode::Global, 3}}) {
        changeOverlay([&](models::PatchQueltConfig& overlay) { overlay.mode = c.mode; });
        EXPECT_EQ(state().read(currentGroupsStateProvider).size(), c.shown);
    }
}

TEST_F(DerivedStateTest, TimedOutMembersHideUntilTheBatchEnds)
{
    // The profile's choice for this group is b. Auto is also the name of a group, and block
    // becomes a reject type on the next line, so each member tests a different reason to stay or
    // go.
    Group proxy = group("Proxy", GroupType::Selector, {"a", "b", "c", "Auto", "block"});
    proxy.all[4].type = "Reject";
    setGroups({proxy, group("Auto", GroupType::URLTest, {"a"}),
               group("All", GroupType::Selector, {"x"})});
    hideTimeouts();
    // The proxies page watches the list, which keeps the batch snapshot.
    auto shownPage = container.listen(visibleGroupsStateProvider, [](const auto*, const auto&) {});
    // Leaves c without a result, while a, b, block and x have timed out.
    report({models::Delay{"a", kDefaultUrl, -1}, models::Delay{"b", kDefaultUrl, -1},
            models::Delay{"block", kDefaultUrl, -1}, models::Delay{"x", kDefaultUrl, -1}});
    // Raising the sort number ends a batch and takes a new snapshot of the delays, which is what
    // decides who is hidden.
    container.notifier(sortNumProvider)->add();

    const models::GroupsState shown = state().read(visibleGroupsStateProvider);
    // Only a disappears: b timed out but is chosen, c has no result, Auto is a group and block is
    // a reject type.
    EXPECT_EQ(namesOf(shown[0]), (std::vector<std::string>{"b", "c", "Auto", "block"}))
        << "the chosen member, untested ones, groups and reject types stay";
    // Hiding x would empty this group, so its members are shown despite the timeout.
    EXPECT_EQ(namesOf(shown[2]), (std::vector<std::string>{"x"})) << "nothing left: all stay";

    report({models::Delay{"c", kDefaultUrl, -1}});
    EXPECT_EQ(namesOf(state().read(visibleGroupsStateProvider)[0]).size(), 4u)
        << "a result during the batch waits";
    // The timeout of c takes effect with this step, which brings the list from four members down
    // to three.
    container.notifier(sortNumProvider)->add();
    EXPECT_EQ(namesOf(state().read(visibleGroupsStateProvider)[0]),
              (std::vector<std::string>{"b", "Auto", "block"}));
}

TEST_F(DerivedStateTest, SearchKeepsMembersMatchingEveryTermInAnyCase)
{
    // The search splits into hk and node. The first member has both in its name, the second has hk
    // in its name and node in its type, and the third lacks hk. The other group has no match and
    // drops out entirely.
    Group proxy = group("Proxy", GroupType::Selector, {"HK Node 1", "hk-relay", "JP node"});
    proxy.all[1].type = "NodeRelay";
    setGroups({proxy, group("Other", GroupType::Selector, {"US"})});
    auto shownPage = container.listen(currentGroupsStateProvider, [](const auto*, const auto&) {});

    const models::GroupsState found = state().read(filterGroupsStateProvider("hK  NODE"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(namesOf(found[0]), (std::vector<std::string>{"HK Node 1", "hk-relay"}));
    // Compares addresses, not contents: the search result must point into the listing that the
    // current groups already hold.
    EXPECT_EQ(&found.listing(), &state().read(currentGroupsStateProvider).listing())
        << "a search copies no group";
    // A search made of spaces has no terms, so it falls back to the list shown without a search.
    EXPECT_EQ(state().read(filterGroupsStateProvider("  ")),
              state().read(visibleGroupsStateProvider));
}

TEST_F(DerivedStateTest, ANestedGroupsLatencyIsFoundWhereItsTestStoredIt)
{
    // The profile leads from Outer to Inner and from Inner to p. Inner sets no url of its own, so
    // the url of Outer applies to the whole chain. Auto has no choice in the profile and relies on
    // its current member q.
    Group automatic = group("Auto", GroupType::URLTest, {"p", "q"});
    automatic.now = "q";
    setGroups({group("Outer", GroupType::Selector, {"Inner", "b"}, false, "https://outer.test"),
               group("Inner", GroupType::Selector, {"p"}), automatic});
    // The result is stored under the resolved proxy and the outer url, not under the group's name.
    // A lookup that skipped either step would find nothing.
    report({models::Delay{"p", "https://outer.test", 80}});
    container.notifier(pendingDelayTestsProvider)
        ->update({.acquired = {delayTestKey("https://outer.test", "p")}});

    const auto resolved = state().read(realSelectedProxyStateProvider("Outer"));
    EXPECT_EQ(resolved.proxyName, "p");
    EXPECT_EQ(resolved.testUrl, "https://outer.test");
    // Asked for by group name and without a url, the delay has to be found by following the
    // choices down to p.
    EXPECT_EQ(state().read(delayProvider({"Outer", std::nullopt})), 80);
    EXPECT_EQ(state().read(delayTestPhaseProvider({"Outer", std::nullopt})),
              models::DelayTestPhase::Queued);

    // A name that belongs to no group resolves to itself with no url, and an empty name gives the
    // default state.
    EXPECT_EQ(state().read(realSelectedProxyStateProvider("plain")),
              (models::SelectedProxyState{"plain", true, std::nullopt}));
    EXPECT_EQ(state().read(realSelectedProxyStateProvider("")), models::SelectedProxyState{});
    // With no choice stored in the profile, the group's current member is used; an unknown group
    // gives no name instead of failing.
    EXPECT_EQ(state().read(selectedProxyNameProvider("Auto")), "q");
    EXPECT_EQ(state().read(selectedProxyNameProvider("missing")), std::nullopt);
}

} // namespace
} // namespace providers
