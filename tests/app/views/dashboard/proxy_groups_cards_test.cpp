/*
 * Checks the full and the summary form of the proxy groups card: what they say with and without
 * groups, how they lay out tiles and icons, and how a tile opens the proxies page. Tests push
 * groups, core status and delays into the container's providers, advance the view and then read
 * its texts or measure its elements. Opening a tile also changes shared state, namely the
 * profile's current group and the proxies search, and the last test follows both until the page
 * has closed.
 */
#include "app/views/dashboard/cards/proxy_groups.h"

#include "app/application/start_frame.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/runtime_holders.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/dashboard_density.h"
#include "tests/app/views/proxies/proxies_page_stage.h"

#include "reactive/subscription.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stack_components.h"

#include <gtest/gtest.h>

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;
using proxies::groupOf;

constexpr const char* kTestUrl = "https://probe.test/generate_204";

std::vector<models::Group> groupsNamed(std::vector<std::string> names)
{
    std::vector<models::Group> groups;
    for (std::string& name : names) {
        models::Group group = groupOf(std::move(name), 3);
        // The delays applied in the timed-out test name this same URL together with the group's
        // name.
        group.testUrl = kTestUrl;
        groups.push_back(std::move(group));
    }
    return groups;
}

// The groups cards over the real state layer: the core's groups, their delays and the proxies
// page they open in a sheet.
class ProxyGroupsCardTest : public proxies::ProxiesPageStage {
protected:
    ProxyGroupsCardTest() : ProxiesPageStage({application::startFrameSectionPages()}) {}

    // The groups are in place before the card is built, so its first frame already has them. The
    // summary flag picks the condensed form.
    void showCard(std::vector<models::Group> groups, DashboardDensity density,
                  QSizeF size = {400, 320}, bool summary = false)
    {
        container.notifier(providers::groupsProvider)->setState(std::move(groups));
        toolkit::ComponentPtr card;
        if (summary)
            card = std::make_shared<ProxyGroupsSummaryCard>(container);
        else
            card = std::make_shared<ProxyGroupsCard>(container);
        show(std::move(card), density, size);
        view.advance(100ms);
    }
    void setCoreStatus(models::CoreStatus status)
    {
        container.notifier(providers::coreStatusProvider)->setState(status);
        view.advance(100ms);
    }
    // Looks the navigator up from the stage's current content, so a component has to be shown
    // first.
    toolkit::NavigatorState& navigator()
    {
        return *toolkit::Navigator::of(*dynamic_cast<toolkit::BuildContext*>(&element()));
    }
    // The page opens on the navigator above the card.
    bool sheetShown() { return navigator().canPop(); }
    // Width of the widest Stack on the stage, or 0 if there is none. The summary test uses it to
    // measure the row of icons as laid out.
    double widestStack()
    {
        double widest = 0;
        dashboard_test::visitStageElements(element(), [&](toolkit::Element& found) {
            if (dynamic_cast<const toolkit::Stack*>(&found.component()))
                widest = std::max(widest, boundsOf(found).width());
        });
        return widest;
    }
};

TEST_F(ProxyGroupsCardTest, StoppedWithoutGroupsSaysTheCoreIsNotRunningAndOpensNothing)
{
    setCoreStatus(models::CoreStatus::Disconnected);
    showCard({}, DashboardDensity::Standard);
    EXPECT_TRUE(shows("Core is not running"));
    EXPECT_TRUE(shows("Groups show up here once the core starts"));
    // The button is still there when there are no groups; only its action is off, so the tap must
    // lead nowhere.
    tapOn(*find<DashboardIconButton>());
    EXPECT_FALSE(sheetShown()) << "the open action is disabled";

    showCard({}, DashboardDensity::Mobile, {360, 200});
    EXPECT_TRUE(shows("Core is not running"));
    tapOn(element());
    EXPECT_FALSE(sheetShown()) << "the phone's card is not tappable";
}

TEST_F(ProxyGroupsCardTest, ConnectedWithoutGroupsSaysNoProxyGroupYet)
{
    setCoreStatus(models::CoreStatus::Connected);
    showCard({}, DashboardDensity::Standard);
    EXPECT_TRUE(shows("No Proxy group yet"));
    EXPECT_FALSE(shows("Groups show up here once the core starts"));
}

TEST_F(ProxyGroupsCardTest, TilesNameEachGroupAndADashStandsForNoSelection)
{
    showCard(groupsNamed({"Proxy", "Auto"}), DashboardDensity::Standard);
    EXPECT_TRUE(shows("Proxy"));
    EXPECT_TRUE(shows("Auto"));
    // Neither group has a selected proxy, so each of the two tiles shows one dash.
    EXPECT_EQ(std::ranges::count(texts(), QString("—")), 2);
    EXPECT_TRUE(shows("2")) << "the header counts them";
}

TEST_F(ProxyGroupsCardTest, OnlyGroupsWhoseLastTestFailedCountAsTimedOut)
{
    showCard(groupsNamed({"A", "B", "C"}), DashboardDensity::Standard);
    EXPECT_FALSE(shows("0 timed out"));
    // A gets -1, a failed test, and B gets 0, which does not count as failed. C has no result at
    // all, so exactly one of the three is timed out.
    container.notifier(providers::delayDataSourceProvider)
        ->apply({{"A", kTestUrl, -1}, {"B", kTestUrl, 0}});
    view.advance(100ms);
    EXPECT_TRUE(shows("1 timed out"));
}

TEST_F(ProxyGroupsCardTest, TheIconStackShowsFourIconsAndABadgeForTheRest)
{
    struct Case {
        const char* name;
        std::vector<std::string> groups;
        double width;
        bool badge;
    };
    // Neighbours overlap by 8: four icons of 40 have three overlaps, 160 - 24 = 136. With five
    // groups the badge takes a fifth place, so there are four overlaps, 200 - 32 = 168.
    const Case cases[] = {
        {"four", {"A", "B", "C", "D"}, 4 * 40 - 24, false},
        {"five", {"A", "B", "C", "D", "E"}, 5 * 40 - 32, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The calculated width and the one measured on the stage are held to the same number, so
        // the formula and the layout cannot drift apart.
        EXPECT_DOUBLE_EQ(iconStackWidth(row.groups.size(), 40), row.width);
        showCard(groupsNamed(row.groups), DashboardDensity::Standard, {400, 200}, true);
        EXPECT_DOUBLE_EQ(widestStack(), row.width);
        EXPECT_EQ(shows("+1"), row.badge);
    }
}

TEST_F(ProxyGroupsCardTest, TwoColumnsStartAtExactlyTwoTilesAndTheGap)
{
    // Two tiles of 172 * 1.25 = 215 and a gap of 8 need 438. Exactly that gives two columns, and
    // half a pixel less falls back to one.
    EXPECT_EQ(proxyGroupTileColumns(2 * 172 * 1.25 + 8, 1.25, 8), 2);
    EXPECT_EQ(proxyGroupTileColumns(2 * 172 * 1.25 + 7.5, 1.25, 8), 1);
}

TEST_F(ProxyGroupsCardTest, ATileOpensThePageOnItsGroupAndTheOldSearchComesBack)
{
    // As the proxies page of the navigation holds it.
    const reactive::Subscription held = container.listen(
        providers::queryProvider(models::QueryTag::Proxies), [](const auto*, const auto&) {});
    container.notifier(providers::queryProvider(models::QueryTag::Proxies))->setState("old");
    showCard(groupsNamed({"Proxy", "Auto"}), DashboardDensity::Standard);
    tapOn(*find<toolkit::Text>(
        [](const toolkit::Text& text) { return text.span().toPlainText() == "Auto"; }));
    view.advance(1s);
    ASSERT_TRUE(sheetShown());
    // The tap stores the tile's group in the profile, and the page starts with an empty search
    // although "old" was set before.
    EXPECT_EQ(storedProfile()->currentGroupName, "Auto");
    EXPECT_EQ(container.read(providers::queryProvider(models::QueryTag::Proxies)), "");

    // Text entered while the page is open belongs to that page: closing it must bring back "old"
    // and not keep "typed".
    container.notifier(providers::queryProvider(models::QueryTag::Proxies))->setState("typed");
    navigator().pop();
    view.advance(1s);
    EXPECT_FALSE(sheetShown());
    // The sheet's task resumes from the event loop.
    test_support::processUntil([&] {
        return container.read(providers::queryProvider(models::QueryTag::Proxies)) == "old";
    });
}

} // namespace
} // namespace views::dashboard
