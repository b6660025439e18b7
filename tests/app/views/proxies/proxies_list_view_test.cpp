/*
 * Checks the proxies list as a user meets it: unfolding and its motion, pinned headers, lanes,
 * scrolling to the selection, search, styles and what survives a restart. Most tests put made-up
 * groups into the groups provider with showList(), change the state by a tap or with unfold(), and
 * let time pass on the view before they read positions from the element tree. The unfold set runs
 * through the proxies action into the profile's row, so it can be checked on screen and in the
 * database. Cards and headers exist as elements just while they are built, which is why many
 * lookups may come back null.
 */
#include "app/views/proxies/proxies_list_view.h"

#include "app/database/stores/profiles_dao.h"
#include "app/providers/config_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/view_mode.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/proxies/group_body.h"
#include "app/views/proxies/group_header.h"
#include "app/views/proxies/proxies_list_geometry.h"
#include "app/views/proxies/proxies_view.h"
#include "app/views/proxies/proxy_card.h"
#include "tests/app/views/proxies/proxies_page_stage.h"
#include "tests/support/drain_idle.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/tonal/tonal_button.h"
#include "toolkit/animation/curves.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/media_facts.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/transitions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace views::proxies {
namespace {

using namespace std::chrono_literals;

// The list layout over the real state layer: groups as the core reported them, the current
// profile's unfolded groups in SQLite, and the proxies action storing them.
class ProxiesListViewTest : public ProxiesPageStage {
protected:
    // Mounts the list with the given groups, bypassing the core. The size goes to the media facts,
    // to viewSizeProvider and to the stage; the three must agree, or the layout would be worked
    // out for another width than the one shown.
    void showList(std::vector<models::Group> groups, QSizeF size = {640, 600})
    {
        toolkit::MediaFacts facts;
        facts.size = size;
        facts.gestureSettings.doubleTapTimeout = 300ms;
        facts.gestureSettings.caretFlashTime = 1000ms;
        view.setMediaFacts(facts);
        container.notifier(providers::viewSizeProvider)->setState({size.width(), size.height()});
        container.notifier(providers::groupsProvider)->setState(std::move(groups));
        show(std::make_shared<ProxiesListView>(container), dashboard::DashboardDensity::Mobile,
             size);
    }
    // Replaces the whole unfold set rather than adding to it: a group left out of the names is
    // folded. It may be called before showList(), as the set goes by name. The 100ms it lets pass
    // are already part of the unfolding motion.
    void unfold(std::vector<std::string> names)
    {
        records::OrderedSet<std::string> set;
        for (std::string& name : names)
            set.insert(std::move(name));
        proxies.updateCurrentUnfoldSet(std::move(set));
        view.advance(100ms);
    }
    // Every place a text is shown, top first.
    std::vector<QRectF> placesOf(const QString& text)
    {
        std::vector<QRectF> places;
        dashboard_test::visitStageElements(element(), [&](toolkit::Element& found) {
            const auto* shown = dynamic_cast<const toolkit::Text*>(&found.component());
            if (shown && shown->span().toPlainText() == text)
                places.push_back(boundsOf(found));
        });
        // A pinned header can make a name appear more than once, so the tests use front() for the
        // highest place and back() for the lowest.
        std::ranges::sort(places, {}, &QRectF::top);
        return places;
    }
    // Null when no header of that name is built, which the tests also use to show that a group was
    // filtered out.
    toolkit::Element* headerOf(const std::string& name)
    {
        return find<GroupHeader>(
            [&](const GroupHeader& shown) { return shown.options().groupName == name; });
    }
    // The list's scroll position, found by walking outwards from some group header; returning
    // false stops at the innermost scrollable. At least one header must be built, or there is
    // nothing to start from.
    toolkit::ScrollPosition& position()
    {
        toolkit::ScrollPosition* found = nullptr;
        auto* inside = dynamic_cast<toolkit::BuildContext*>(find<GroupHeader>());
        toolkit::EnclosingScrollable::visitEnclosing(*inside, [&](auto& scrollable) {
            found = scrollable.scrollPosition();
            return false;
        });
        return *found;
    }
    // Where the user would have dragged the list to.
    // The group's name in its header, away from the header's buttons.
    toolkit::Element* nameOf(const QString& name)
    {
        return find<toolkit::Text>(
            [&](const toolkit::Text& shown) { return shown.span().toPlainText() == name; });
    }
    void scrollBy(double pixels)
    {
        toolkit::ScrollPosition& list = position();
        // The clamp lets a test pass 1e6 or -1e6 to reach the end or the start without knowing the
        // list's length.
        list.jumpTo(std::clamp(list.pixels() + pixels, 0.0, list.maxScrollExtent()));
        view.advance(100ms);
    }
};

TEST_F(ProxiesListViewTest, ATapOnAHeaderUnfoldsTheGroupIntoRowsAndStoresIt)
{
    showList({groupOf("Seven", 7)});
    EXPECT_TRUE(shows("Selector")) << "folded, the header names the type";
    EXPECT_FALSE(shows("Delay test"));
    EXPECT_TRUE(cards().empty());

    tapOn(*nameOf("Seven"));
    ASSERT_TRUE(storedProfile());
    EXPECT_TRUE(storedProfile()->unfoldSet.contains("Seven")) << "the profile keeps it";
    EXPECT_FALSE(shows("Selector"));
    EXPECT_TRUE(shows("Scroll to selected"));
    EXPECT_TRUE(shows("Delay test"));

    std::map<std::string, QRectF> shown = cards();
    // The map goes by proxy name. Its operator[] would add an empty rectangle for a missing card,
    // so the count is settled before the positions are compared.
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_DOUBLE_EQ(shown["Seven-3"].top(), shown["Seven-5"].top()) << "3 columns";
    EXPECT_GT(shown["Seven-3"].top(), shown["Seven-2"].top());
    EXPECT_GT(shown["Seven-6"].top(), shown["Seven-3"].top()) << "3 rows";
    EXPECT_DOUBLE_EQ(shown["Seven-6"].width(), shown["Seven-0"].width())
        << "a short last row keeps the width";
    EXPECT_DOUBLE_EQ(shown["Seven-6"].left(), shown["Seven-0"].left());
    EXPECT_NEAR(shown["Seven-1"].left() - shown["Seven-0"].right(), 8, 0.5);

    tapOn(*nameOf("Seven"));
    EXPECT_FALSE(storedProfile()->unfoldSet.contains("Seven"));
    EXPECT_TRUE(cards().empty());
}

TEST_F(ProxiesListViewTest, AnUnfoldingGroupGrowsWithTheRowsAScreenHoldsThenSettlesIntoItsRows)
{
    constexpr double kHeight = 600;
    showList({groupOf("First", 60), groupOf("Second", 3)}, {640, kHeight});
    // The gap between two folded headers. It is measured now because the check after the motion
    // needs it as a part of the distance to the second header.
    const double folded =
        boundsOf(*headerOf("Second")).top() - boundsOf(*headerOf("First")).bottom();

    // unfold() is not used here: the 100ms it advances would use up part of the motion that is to
    // be measured at its halfway point.
    records::OrderedSet<std::string> unfolded;
    unfolded.insert("First");
    proxies.updateCurrentUnfoldSet(unfolded);
    test_support::processUntil(
        [&] { return container.read(providers::unfoldSetProvider).contains("First"); });
    // The frame that starts the motion, then its first tick.
    view.pump();
    view.pump();
    view.advance(kGroupUnfoldMotion / 2);
    view.pump();
    // The transition is in the tree during the motion alone, so finding it proves that the group
    // is still growing. It must be gone after the motion.
    toolkit::Element* growing = find<toolkit::SizeTransition>();
    ASSERT_NE(growing, nullptr);
    const double halfway = boundsOf(*growing).height();
    const std::size_t cardsHalfway = cards().size();

    view.advance(kGroupUnfoldMotion);
    std::map<std::string, QRectF> shown = cards();
    // With 3 columns, cards 0 and 3 are in neighbouring rows of the same column, so the distance
    // between their tops is one row with its gap.
    const double pitch = shown["First-3"].top() - shown["First-0"].top();
    ASSERT_GT(pitch, 0);
    EXPECT_EQ(find<toolkit::SizeTransition>(), nullptr);
    EXPECT_NEAR(shown["First-0"].top(), boundsOf(*headerOf("First")).bottom(), 0.5);
    // The whole rows that fit into the height, plus one for the row cut at the bottom. With a
    // pitch of 88, for example, 600 / 88 gives 6, so 7 rows and 21 cards.
    const int screenRows = int(std::floor(kHeight / pitch)) + 1;
    // The group has 60 / 3 = 20 rows. If a screen held them all, the next check could not tell a
    // limited build from a full one.
    ASSERT_LT(screenRows, 20);
    EXPECT_EQ(cardsHalfway, std::size_t(screenRows) * 3) << "only the rows a screen holds";
    // During the motion the height grows towards the rows of one screen, not towards all 20; the
    // full extent appears once the motion is over.
    EXPECT_NEAR(halfway, toolkit::curves::easeOutCubic().transform(0.5) * screenRows * pitch, 0.5)
        << "half way through on the ease-out curve";
    EXPECT_TRUE(view.isIdle()) << "no frame after the motion";
    // Goes to the end, so that the last row and the second header are both built and can be
    // measured.
    scrollBy(1e6);
    // Card 59 is in the last row. From its top to the second header lie that row's pitch, the tail
    // below the rows and the gap measured while both were folded.
    EXPECT_NEAR(boundsOf(*headerOf("Second")).top() - cards()["First-59"].top(),
                pitch + kRowsTail + folded, 0.5)
        << "all 20 rows and the tail once unfolded";
    scrollBy(-1e6);

    // Unfolding the other group rebuilds the list; the first group's rows are kept as built.
    const toolkit::Component* card = &find<ProxyCard>([](const ProxyCard& shown) {
                                          return shown.options().proxy.name == "First-0";
                                      })->component();
    unfold({"First", "Second"});
    view.advance(kGroupUnfoldMotion);
    EXPECT_EQ(&find<ProxyCard>([](const ProxyCard& shown) {
                   return shown.options().proxy.name == "First-0";
               })->component(),
              card);

    // Leaving "First" out of the new set is what folds it.
    unfold({"Second"});
    view.advance(kGroupUnfoldMotion);
    EXPECT_FALSE(cards().contains("First-0")) << "folded again";
    // Long enough for the scroll bar shown by the scrolls above to fade.
    view.advance(1s);
    EXPECT_TRUE(view.isIdle());
}

TEST_F(ProxiesListViewTest, UnfoldedGroupsComeBackAfterARestart)
{
    showList({groupOf("Seven", 7), groupOf("Other", 2)});
    tapOn(*nameOf("Seven"));
    view.advance(kGroupUnfoldMotion);
    ASSERT_TRUE(storedProfile()->unfoldSet.contains("Seven"));
    // Takes the first list off the view before a second state layer is built, so that what is
    // shown later comes from the stored data.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    view.advance(100ms);

    // A new state layer over the same database, as the next start of the program builds it.
    database::Executor reopened{[path = dir.filePath("database.sqlite").toStdString()] {
        return database::Connection::open(path);
    }};
    // The order of these declarations matters: locals are destroyed in reverse, so the container
    // goes before the stores that feed it, and the stores before their executor.
    providers::DatabaseStoreFeeds stores{reopened, database::logOptimisticFailure};
    reactive::Container next(stores.overrides(), timers);
    next.notifier(providers::currentProfileIdProvider)->setState(kListProfile);
    test_support::processUntil([&] { return !next.read(providers::profilesProvider).empty(); });
    // The groups are handed over again because they come from the core; what has to come back from
    // the database is the unfold set.
    next.notifier(providers::groupsProvider)->setState({groupOf("Seven", 7), groupOf("Other", 2)});
    EXPECT_TRUE(next.read(providers::unfoldSetProvider).contains("Seven"));
    EXPECT_FALSE(next.read(providers::unfoldSetProvider).contains("Other"));

    show(std::make_shared<ProxiesListView>(next), dashboard::DashboardDensity::Mobile, {640, 600});
    EXPECT_EQ(cards().size(), 7u) << "unfolded from the first frame";
    // The list reads from the local container, so it has to leave the view before that container
    // is destroyed at the end of the test.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    view.advance(100ms);
    // The first reads of the new stores come back before the stores and their database go.
    test_support::drainIdle();
}

TEST_F(ProxiesListViewTest, AnUnfoldedGroupWithoutProxiesShowsItsHeaderAlone)
{
    // Unfolded before the list is mounted, so the group is shown open from its first frame and no
    // motion is involved.
    unfold({"Empty"});
    showList({groupOf("Empty", 0)});
    EXPECT_TRUE(shows("Delay test"));
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(find<lumiq::SurfaceScope>(), nullptr) << "no rows";
}

TEST_F(ProxiesListViewTest, WhileTheGroupIsTestedItsButtonSpinsAndIsGone)
{
    unfold({"Seven"});
    showList({groupOf("Seven", 7)});
    ASSERT_TRUE(shows("Delay test"));
    EXPECT_EQ(find<lumiq::ActivityIndicator>(), nullptr);
    // Puts the group into the testing state by hand. No delay test runs, so nothing takes the name
    // out again during the checks.
    ASSERT_TRUE(container.notifier(providers::delayTestingGroupsProvider)->tryAdd("Seven"));
    view.advance(100ms);
    EXPECT_NE(find<lumiq::ActivityIndicator>(), nullptr);
    EXPECT_FALSE(shows("Delay test")) << "nothing left to tap";
}

TEST_F(ProxiesListViewTest, AGroupOfTwoThousandBuildsOnlyTheRowsNearTheViewAndPinsItsHeader)
{
    unfold({"Big"});
    showList({groupOf("Big", 2000)});
    std::map<std::string, QRectF> shown = cards();
    ASSERT_TRUE(shown.contains("Big-0"));
    EXPECT_LT(shown.size(), 60u) << "a 600-high view and its cache, not 2,000 cards";
    const double pitch = shown["Big-3"].top() - shown["Big-0"].top();
    ASSERT_GT(pitch, 0);
    const double headerTop = placesOf("Big").front().top();

    // 300 rows of 3 columns are 900 proxies, which brings Big-900 to the start of the list and
    // leaves Big-0 far above it.
    scrollBy(pitch * 300);
    shown = cards();
    EXPECT_FALSE(shown.contains("Big-0")) << "rows scrolled far off are let go";
    EXPECT_TRUE(shown.contains("Big-900"));
    EXPECT_LT(shown.size(), 60u);
    const std::vector<QRectF> headers = placesOf("Big");
    ASSERT_FALSE(headers.empty());
    // Compared with the header's top before the scroll: pinned means that it has not moved,
    // although its rows have.
    EXPECT_NEAR(headers.back().top(), headerTop, 0.5)
        << "the header stays over the rows, pinned where the list starts";
}

TEST_F(ProxiesListViewTest, AListAtRestFoldedUnfoldedOrScrolledHasNothingPending)
{
    showList({groupOf("Big", 2000), groupOf("Small", 3)});
    view.advance(1s);
    EXPECT_TRUE(view.isIdle()) << "folded";
    unfold({"Big", "Small"});
    view.advance(1s);
    EXPECT_TRUE(view.isIdle()) << "unfolded";
    scrollBy(5000);
    // The scroll also shows the scroll bar, whose fade has to end before the view counts as idle.
    view.advance(5s);
    EXPECT_TRUE(view.isIdle()) << "scrolled, with a header pinned";
}

TEST_F(ProxiesListViewTest, TheNextGroupPushesAPinnedHeaderUpAndOut)
{
    unfold({"First"});
    showList({groupOf("First", 30), groupOf("Second", 3)});
    const double headerTop = placesOf("First").front().top();
    const double secondTop = headerOf("Second") ? boundsOf(*headerOf("Second")).top() : 0;
    const double firstTop = boundsOf(*headerOf("First")).top();
    // Just past where the second group's header meets the top, less half a header.
    const double headerHeight = boundsOf(*headerOf("First")).height();
    // A scroll by the distance between the headers would put the second one exactly at the top.
    // Stopping half a header short leaves the first one half its height: with 60, for example, it
    // is pushed up by 30, and the check asks for more than 15.
    scrollBy(secondTop - firstTop - headerHeight / 2);
    const std::vector<QRectF> pinned = placesOf("First");
    ASSERT_FALSE(pinned.empty());
    EXPECT_LT(pinned.front().top(), headerTop - headerHeight / 4) << "pushed up";
    EXPECT_LE(boundsOf(*headerOf("First")).bottom(), boundsOf(*headerOf("Second")).top() + 0.5)
        << "by the next group, never over it";
    // Now the second header's own place is half a header past the top, so the first has no room
    // left. It may be let go or still be built above the view; both pass.
    scrollBy(headerHeight);
    EXPECT_TRUE(placesOf("First").empty() || placesOf("First").front().bottom() <= headerTop)
        << "gone once the group has passed";
}

TEST_F(ProxiesListViewTest, WideLanesScrollAsOne)
{
    unfold({"A", "B"});
    // A width of 1100 gives two lanes, although the stage is shown with the Mobile density. Groups
    // are dealt out in turn, so A and C share the first lane and B has the second.
    showList({groupOf("A", 30), groupOf("B", 600), groupOf("C", 30)}, {1100, 600});
    const QRectF a = boundsOf(*headerOf("A"));
    const QRectF b = boundsOf(*headerOf("B"));
    EXPECT_DOUBLE_EQ(a.top(), b.top()) << "two lanes side by side";
    EXPECT_GT(b.left(), a.right());
    const QRectF c = boundsOf(*headerOf("C"));
    EXPECT_NEAR(c.left(), a.left(), 0.5) << "the third group goes back to the first lane";

    const QRectF before = cards()["B-3"];
    scrollBy(100);
    EXPECT_NEAR(cards()["B-3"].top(), before.top() - 100, 0.5) << "the second lane follows";
    // B's 600 proxies reach much further down than the 30 of A and the folded C. If the first lane
    // set the extent, the scroll would end before B-599.
    scrollBy(1e6);
    EXPECT_TRUE(cards().contains("B-599")) << "the longest lane, not the first, sets the extent";
}

TEST_F(ProxiesListViewTest, ScrollToSelectedBringsTheSelectedRowUnderThePinnedHeader)
{
    unfold({"Big"});
    // Big-600 has index 600, so it is the first card of the row that has 200 rows above it. It is
    // far outside what is built at the start, so the scroll target cannot come from an existing
    // card.
    showList({groupOf("Big", 2000, "Big-600")});
    const double pitch = cards()["Big-3"].top() - cards()["Big-0"].top();
    // Measured before the scroll. The header stays pinned at this place, so its bottom is where
    // the selected row has to end up.
    const QRectF header = boundsOf(*headerOf("Big"));
    tapOn(*find<toolkit::Text>([](const toolkit::Text& shown) {
        return shown.span().toPlainText() == "Scroll to selected";
    }));
    view.advance(400ms);
    std::map<std::string, QRectF> shown = cards();
    ASSERT_TRUE(shown.contains("Big-600"));
    EXPECT_NEAR(shown["Big-600"].top(), header.bottom(), 0.5);
    EXPECT_NEAR(shown["Big-603"].top() - shown["Big-600"].top(), pitch, 0.5);
}

TEST_F(ProxiesListViewTest, ScrollToSelectedDoesNothingForASelectionOutsideTheList)
{
    unfold({"Big"});
    // The group's selection names a proxy it does not hold, so there is no row to go to. The first
    // card must keep exactly the same bounds, without a tolerance.
    showList({groupOf("Big", 200, "elsewhere")});
    const QRectF first = cards()["Big-0"];
    tapOn(*find<toolkit::Text>([](const toolkit::Text& shown) {
        return shown.span().toPlainText() == "Scroll to selected";
    }));
    view.advance(400ms);
    EXPECT_EQ(cards()["Big-0"], first);
}

TEST_F(ProxiesListViewTest, UnfoldingAGroupAtTheBottomFirstBringsItsHeaderIntoView)
{
    constexpr double kHeight = 560;
    std::vector<models::Group> groups;
    for (int index = 0; index < 20; ++index)
        groups.push_back(groupOf("G" + std::to_string(index), 6));
    showList(groups, {640, kHeight});
    toolkit::Element* cut = nullptr;
    // Looks for a header that crosses the bottom edge with more than 12 pixels still visible,
    // enough for the tap 10 below its top to land inside the view. Whether there is one depends on
    // the height of 560 and on the header's size, so a change to either may call for another
    // height.
    for (int index = 0; index < 20 && !cut; ++index) {
        toolkit::Element* header = headerOf("G" + std::to_string(index));
        if (header && boundsOf(*header).bottom() > kHeight &&
            boundsOf(*header).top() + 12 < kHeight)
            cut = header;
    }
    ASSERT_NE(cut, nullptr) << "a header cut by the view's bottom";
    // The name is copied before the tap, because the list is rebuilt and this element may be gone
    // afterwards.
    const std::string name = static_cast<const GroupHeader&>(cut->component()).options().groupName;
    view.tap({boundsOf(*cut).left() + 40, boundsOf(*cut).top() + 10});
    view.advance(300ms);
    EXPECT_TRUE(storedProfile()->unfoldSet.contains(name));
    ASSERT_NE(headerOf(name), nullptr);
    // Both edges are checked, so a scroll that went too far and pushed the header out at the top
    // would fail as well.
    EXPECT_LE(boundsOf(*headerOf(name)).bottom(), kHeight);
    EXPECT_GE(boundsOf(*headerOf(name)).top(), 0);
}

TEST_F(ProxiesListViewTest, ASearchThatMatchesNothingSaysSoAndNoGroupsSayNoProxiesYet)
{
    showList({groupOf("Seven", 7)});
    container.notifier(providers::queryProvider(models::QueryTag::Proxies))->setState("zzz");
    view.advance(1s);
    EXPECT_TRUE(shows("No matching results"));
    EXPECT_EQ(headerOf("Seven"), nullptr);

    // The query is cleared before the mode changes, so that the second message can come from the
    // mode alone and not from the search.
    container.notifier(providers::queryProvider(models::QueryTag::Proxies))->setState("");
    view.advance(1s);
    EXPECT_NE(headerOf("Seven"), nullptr);

    models::PatchQueltConfig overlay = container.read(providers::patchQueltConfigProvider);
    overlay.mode = models::Mode::Direct;
    container.notifier(providers::patchQueltConfigProvider)->setState(overlay);
    view.advance(1s);
    EXPECT_TRUE(shows("No Proxies yet"));
    EXPECT_EQ(headerOf("Seven"), nullptr);
}

TEST_F(ProxiesListViewTest, ThePageSearchFiltersTheGroupsAndItsMenuStoresTheStyle)
{
    container.notifier(providers::groupsProvider)
        ->setState({groupOf("Seven", 7), groupOf("Other", 2)});
    show(std::make_shared<ProxiesView>(container), dashboard::DashboardDensity::Mobile, {400, 400});
    // Looks the scaffold up again at each call and returns a copy of its options, so the test
    // works with the callbacks and menu of the latest build.
    const auto frame = [&] {
        return static_cast<const ui::Scaffold&>(find<ui::Scaffold>()->component()).options();
    };
    ASSERT_TRUE(frame().searchState);
    // "Other-1" is the name of a proxy, not of a group. The group that holds it stays, and the one
    // without a match goes.
    frame().searchState->onSearch("Other-1");
    view.advance(1s);
    EXPECT_EQ(headerOf("Seven"), nullptr);
    EXPECT_NE(headerOf("Other"), nullptr);
    frame().searchState->onSearch("zzz");
    view.advance(1s);
    EXPECT_TRUE(shows("No matching results"));
    frame().searchState->onSearch("");
    view.advance(1s);
    EXPECT_NE(headerOf("Seven"), nullptr);

    // The item is found by its label and kept by pointer, so it can be tapped after the loop. If
    // the label is changed, the assertion below fails before a null item is used.
    lumiq::PopupMenuItemPtr hide;
    for (const lumiq::PopupMenuItemPtr& item : frame().menuItems)
        if (item->label == "Hide timed-out proxies")
            hide = item;
    ASSERT_TRUE(hide);
    hide->onTap();
    view.advance(100ms);
    EXPECT_TRUE(container.read(providers::configProvider).proxiesStyleProps.hideTimeoutProxies)
        << "the configuration the settings file is written from keeps it";
}

TEST_F(ProxiesListViewTest, InTheDashboardsSheetThePageHasNoStyleMenu)
{
    container.notifier(providers::groupsProvider)->setState({groupOf("Seven", 7)});
    // The same page as in the test before, but placed in the sheet: the style menu is dropped and
    // the search is kept.
    show(std::make_shared<ProxiesView>(container, ProxiesPlace::Sheet),
         dashboard::DashboardDensity::Mobile, {400, 400});
    const auto& frame = static_cast<const ui::Scaffold&>(find<ui::Scaffold>()->component());
    EXPECT_TRUE(frame.options().menuItems.empty());
    EXPECT_TRUE(frame.options().searchState) << "the search stays";
}

TEST_F(ProxiesListViewTest, TheIconStyleSetsWhatPrecedesTheGroupsName)
{
    showList({groupOf("Seven", 7)});
    // The icon is a square as high as the header less its inset of 4 and padding of 6 at the top
    // and bottom. A header 60 high, for example, leaves 40.
    const double side = boundsOf(*headerOf("Seven")).height() - 2 * (4 + 6);
    struct Case {
        const char* name;
        models::ProxiesIconStyle style;
        double nameInset;
    };
    // Past the header's inset and padding: a gap, or the icon with its margins.
    const Case cases[] = {
        {"hidden", models::ProxiesIconStyle::Hidden, 4 + 6 + 4},
        {"plain", models::ProxiesIconStyle::Plain, 4 + 6 + 2 + side + 10},
        {"filled", models::ProxiesIconStyle::Filled, 4 + 6 + side + 12},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The update works on a copy of the style, so the other style settings keep their values
        // from case to case.
        container.notifier(providers::proxiesStyleSettingProvider)
            ->update([&](models::ProxiesStyleProps style) {
                style.iconStyle = row.style;
                return style;
            });
        view.advance(100ms);
        EXPECT_NEAR(boundsOf(*nameOf("Seven")).left() - boundsOf(*headerOf("Seven")).left(),
                    row.nameInset, 0.5);
    }
}

TEST_F(ProxiesListViewTest, ANarrowLaneGivesTheActionsAsGlyphsWithTheirNamesInTooltips)
{
    unfold({"Seven"});
    // At 400 wide, against the 640 of most other tests, the label no longer appears as text. The
    // action is still there as an icon button, so the test looks for the name in the tooltip.
    showList({groupOf("Seven", 7)}, {400, 600});
    EXPECT_FALSE(shows("Delay test"));
    EXPECT_NE(find<lumiq::IconButton>([](const lumiq::IconButton& button) {
                  return button.options().tooltip == QString("Delay test");
              }),
              nullptr);
}

TEST_F(ProxiesListViewTest, InRuleModeAGroupWithoutAHiddenFlagIsLeftOut)
{
    models::Group unmarked = groupOf("Unmarked", 3);
    // Unset is not the same as false: groupOf() gives a group that is shown, and clearing its flag
    // is enough to hide it in this mode, just as setting it to true does.
    unmarked.hidden.reset();
    models::Group hidden = groupOf("Hidden", 3);
    hidden.hidden = true;
    showList({groupOf("Shown", 3), unmarked, hidden});
    EXPECT_NE(headerOf("Shown"), nullptr);
    EXPECT_EQ(headerOf("Unmarked"), nullptr);
    EXPECT_EQ(headerOf("Hidden"), nullptr);
}

} // namespace
} // namespace views::proxies
