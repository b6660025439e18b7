/*
 * Drives the state holders behind the proxies page through a reactive container: a test writes
 * source holders through their notifiers, then reads the derived holders or counts their
 * notifications. The fixture seeds current profile 1 and three groups, so the page tests start
 * from the same state. Tests that count changes must subscribe before the write they measure. The
 * last test uses no fixture and works on a parent and a child container instead.
 */
#include "app/providers/editor_holders.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include "tests/app/providers/notifications.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <functional>

namespace providers {
namespace {

using models::PageLabel;

// Takes both arguments by value so that the strings can be moved into the group. The group is
// visible, and its members differ in name only.
models::Group group(std::string name, std::vector<std::string> members)
{
    models::Group made;
    made.hidden = false;
    made.name = std::move(name);
    for (std::string& member : members)
        made.all.push_back({std::move(member), "Shadowsocks", std::nullopt, std::nullopt});
    return made;
}

// Keeps the order of the state, so comparing the result checks the filtering and the order at
// once.
std::vector<std::string> groupNames(const models::GroupsState& state)
{
    std::vector<std::string> names;
    for (const models::GroupView shown : state)
        names.push_back(shown.name());
    return names;
}

class ProxiesPageStateTest : public ::testing::Test {
protected:
    // Id 1 has to match the profile made in profiles(), because the unfold set and the current
    // group are looked up by the current profile.
    ProxiesPageStateTest()
    {
        container.notifier(currentProfileIdProvider)->setState(1);
        container.notifier(groupsProvider)
            ->setState({group("Proxy", {"HK 1", "JP 1"}), group("Media", {"US 1"}),
                        group("Asia", {"HK 2"})});
    }

    // Static because the initializer of container calls it, before the constructor body runs. The
    // current group is the last of the three seeded ones, so a result that merely took the first
    // group would be noticed.
    static Profiles profiles()
    {
        models::Profile profile = models::Profile::create(1);
        profile.currentGroupName = "Asia";
        profile.unfoldSet.insert("Proxy");
        return {profile};
    }
    void search(std::string text)
    {
        container.notifier(queryProvider(models::QueryTag::Proxies))->setState(std::move(text));
    }

    reactive::Container container{{profilesProvider.overrideWithValue(profiles())}};
};

TEST_F(ProxiesPageStateTest, ListAndTabsShowTheSearchedGroupsOfTheCurrentProfile)
{
    // The subscription lives until the end of the test, so the query has a listener while it is
    // written and read.
    auto searchBox =
        container.listen(queryProvider(models::QueryTag::Proxies), [](const auto*, const auto&) {});
    container.notifier(proxiesStyleSettingProvider)->update([](models::ProxiesStyleProps style) {
        style.cardType = models::ProxyCardType::Compact;
        return style;
    });
    // Lower-case "hk" matches "HK 1" in Proxy and "HK 2" in Asia, while Media has just "US 1" and
    // drops out. The search therefore looks at members and ignores case.
    search("hk");

    const models::ProxiesListState list = container.read(proxiesListStateProvider);
    EXPECT_EQ(groupNames(list.groups), (std::vector<std::string>{"Proxy", "Asia"}));
    EXPECT_EQ(list.currentUnfoldSet, records::OrderedSet<std::string>({"Proxy"}));
    EXPECT_EQ(list.proxyCardType, models::ProxyCardType::Compact);
    EXPECT_EQ(container.read(proxiesTabControllerStateProvider),
              (models::ProxiesTabControllerState{{"Proxy", "Asia"}, "Asia"}));

    // The overridden list has no profile 2, so nothing of profile 1 may remain: the unfold set
    // becomes empty and the group name nullopt.
    container.notifier(currentProfileIdProvider)->setState(2);
    EXPECT_TRUE(container.read(proxiesListStateProvider).currentUnfoldSet.empty());
    EXPECT_EQ(container.read(proxiesTabStateProvider).currentGroupName, std::nullopt);
}

TEST_F(ProxiesPageStateTest, TheTabBarIgnoresMemberChangesAndTracksTheTestedGroup)
{
    Notifications tabBar(container, proxiesTabControllerStateProvider);
    // Proxy loses "JP 1" and Media gains "US 2", but the names and their order stay. The tab state
    // holds names and the current group, so it compares equal and nobody is notified.
    container.notifier(groupsProvider)
        ->setState(
            {group("Proxy", {"HK 1"}), group("Media", {"US 1", "US 2"}), group("Asia", {"HK 2"})});
    EXPECT_EQ(tabBar.count, 0);

    EXPECT_FALSE(container.read(currentGroupDelayTestingProvider));
    // The current group is Asia, so a test running on Media must leave the flag false.
    ASSERT_TRUE(container.notifier(delayTestingGroupsProvider)->tryAdd("Media"));
    EXPECT_FALSE(container.read(currentGroupDelayTestingProvider));
    ASSERT_TRUE(container.notifier(delayTestingGroupsProvider)->tryAdd("Asia"));
    EXPECT_TRUE(container.read(currentGroupDelayTestingProvider));
}

TEST_F(ProxiesPageStateTest, RegroupsOnEnteringOrLeavingTheProxiesPageATestBatchOrASortOrder)
{
    // Set before the counter subscribes, so entering the page is not counted and the first case
    // starts on it.
    container.notifier(currentPageLabelProvider)->setState(PageLabel::Proxies);
    Notifications regroups(container, needUpdateGroupsProvider);
    struct Case {
        const char* name;
        std::function<void()> change;
        int regroups;
    };
    // The cases share one container and build on each other, so their order matters. The second
    // starts from the dashboard the first one left behind, and the rest run with Logs as the
    // current page.
    const Case cases[] = {
        {"leave for the dashboard",
         [&] { container.notifier(currentPageLabelProvider)->setState(PageLabel::Dashboard); }, 1},
        {"between two other pages",
         [&] { container.notifier(currentPageLabelProvider)->setState(PageLabel::Logs); }, 0},
        {"sort order away from the page",
         [&] {
             container.notifier(proxiesStyleSettingProvider)
                 ->update([](models::ProxiesStyleProps style) {
                     style.sortType = models::ProxiesSortType::Delay;
                     return style;
                 });
         },
         1},
        {"card type",
         [&] {
             // Writes the same style holder as the sort case, yet expects 0: a change that leaves
             // the sort order alone must not regroup.
             container.notifier(proxiesStyleSettingProvider)
                 ->update([](models::ProxiesStyleProps style) {
                     style.cardType = models::ProxyCardType::Loose;
                     return style;
                 });
         },
         0},
        {"finished batch", [&] { (void)container.notifier(sortNumProvider)->add(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset per case, so that the count covers this change and not the earlier ones.
        regroups.count = 0;
        c.change();
        EXPECT_EQ(regroups.count, c.regroups);
    }
}

TEST(EditorHolders, OnlyTheEditorsOverrideGivesAValue)
{
    reactive::Container app;
    // Returns the message as a string, so a read that succeeds shows up as "no failure" in the
    // comparison. Exceptions of another type pass through and fail the test.
    const auto failureOf = [](const std::function<void()>& read) -> std::string {
        try {
            read();
        } catch (const EditorHolderNotOverridden& error) {
            return error.what();
        }
        return "no failure";
    };
    EXPECT_EQ(failureOf([&] { (void)app.read(proxyGroupProvider); }),
              "proxyGroupProvider must be overridden before it is read");
    EXPECT_EQ(failureOf([&] { (void)app.read(proxyProviderOptionsProvider); }),
              "proxyProviderOptionsProvider must be overridden before it is read");
    EXPECT_EQ(failureOf([&] { (void)app.read(ruleProvider); }),
              "ruleProvider must be overridden before it is read");

    models::ProxyGroup edited;
    edited.id = -1;
    // The child overrides one holder, with app as its parent. The edits below stay in the child,
    // which the last expectation confirms by reading the parent again.
    reactive::Container editor(app, {proxyGroupProvider.overrideWithValue(edited)});
    Notifications changes(editor, proxyGroupProvider);
    // Returning an equal value must not notify; the next update changes the name and counts once.
    editor.notifier(proxyGroupProvider)->update([](models::ProxyGroup same) { return same; });
    EXPECT_EQ(changes.count, 0);
    editor.notifier(proxyGroupProvider)->update([](models::ProxyGroup named) {
        named.name = "Media";
        return named;
    });
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(editor.read(proxyGroupProvider).name, "Media");
    EXPECT_THROW((void)app.read(proxyGroupProvider), EditorHolderNotOverridden);
}

} // namespace
} // namespace providers
