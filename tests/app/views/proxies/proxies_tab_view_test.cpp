/*
 * Drives the tab layout and the page around it through real providers, a SQLite profile and
 * simulated touches. A test puts groups into the provider, shows the view and advances the stage's
 * clock, then reads back the tab state, the drawn cards or the stored profile. Time moves only
 * when a test advances it, so animations and after-frame storing need an explicit advance before
 * they can be checked.
 */
#include "app/views/proxies/proxies_tab_view.h"

#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/view_mode.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/proxies/proxies_view.h"
#include "app/widgets/group_tabs/group_tabs.h"
#include "app/widgets/group_tabs/tab_extents.h"
#include "tests/app/views/proxies/proxies_page_stage.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/media_facts.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace views::proxies {
namespace {

using namespace std::chrono_literals;

// The tab layout over the real state layer, the current profile's current group in SQLite.
class ProxiesTabViewTest : public ProxiesPageStage {
protected:
    // The same size goes to the media facts, the view size provider and the stage, so every reader
    // of it sees one width. Groups are set before the view is shown, so its first build already
    // has them.
    void showTabs(std::vector<models::Group> groups, QSizeF size = {640, 600})
    {
        toolkit::MediaFacts facts;
        facts.size = size;
        view.setMediaFacts(facts);
        container.notifier(providers::viewSizeProvider)->setState({size.width(), size.height()});
        container.notifier(providers::groupsProvider)->setState(std::move(groups));
        show(std::make_shared<ProxiesTabView>(container, std::nullopt, tabsKey.key()),
             dashboard::DashboardDensity::Mobile, size);
        view.advance(100ms);
    }
    void setGroups(std::vector<models::Group> groups)
    {
        container.notifier(providers::groupsProvider)->setState(std::move(groups));
        view.advance(1s);
    }
    ProxiesTabViewState& tabs() { return *tabsKey.currentState<ProxiesTabViewState>(); }
    // Reads the row back from the database, so it proves that the name was written and not merely
    // held in a provider.
    std::optional<std::string> storedGroup() { return storedProfile()->currentGroupName; }
    toolkit::Element* strip() { return find<widgets::GroupTabs>(); }
    // The pill of a group in the strip.
    toolkit::Element* pillOf(const QString& name)
    {
        return find<toolkit::Text>(
            [&](const toolkit::Text& shown) { return shown.span().toPlainText() == name; });
    }
    // The grid of the page shown.
    toolkit::ScrollPosition& grid()
    {
        // Works outward from a built card to the scrollable around it, so the page shown must have
        // at least one card.
        toolkit::ScrollPosition* found = nullptr;
        auto* inside = dynamic_cast<toolkit::BuildContext*>(find<ProxyCard>());
        toolkit::EnclosingScrollable::visitEnclosing(*inside, [&](auto& scrollable) {
            found = scrollable.scrollPosition();
            return false;
        });
        return *found;
    }
    // Until the pages have come to rest and nothing is pending.
    void settle()
    {
        // Gives up after 100 steps, ten seconds of stage time, so an animation that never ends
        // cannot hang the test. It reports nothing in that case; a test that depends on rest
        // checks isIdle itself.
        for (int step = 0; step < 100 && !view.isIdle(); ++step)
            view.advance(100ms);
    }
    // A negative distance moves the finger left, towards the next group. The way is split into ten
    // moves 16 ms apart, so -360 becomes 36 to the left per step, and the finger lifts where the
    // last move ended.
    void swipe(double by)
    {
        // Over the page's cards.
        const QPointF from(380, 180);
        view.pointerDown(from, toolkit::PointerDeviceKind::Touch);
        for (int step = 1; step <= 10; ++step) {
            view.advance(16ms);
            view.pointerMove(from + QPointF(by * step / 10, 0), toolkit::PointerDeviceKind::Touch);
        }
        view.pointerUp(from + QPointF(by, 0), toolkit::PointerDeviceKind::Touch);
    }

    toolkit::GlobalKey tabsKey;
};

TEST_F(ProxiesTabViewTest, OpensOnTheStoredGroupAndStoresTheGroupSwipedTo)
{
    // Stored before the view is shown, since the tabs choose their starting group when they are
    // made.
    proxies.updateCurrentGroupName("B");
    showTabs({groupOf("A", 3), groupOf("B", 3), groupOf("C", 3)});
    EXPECT_EQ(tabs().currentGroup(), "B");
    EXPECT_EQ(cards().count("B-0"), 1u);

    // 360 of the 640 wide page is just over half of it.
    swipe(-360);
    settle();
    EXPECT_EQ(tabs().currentGroup(), "C");
    EXPECT_EQ(storedGroup(), "C") << "the profile keeps the tab";
    EXPECT_TRUE(view.isIdle());
}

TEST_F(ProxiesTabViewTest, TheStripMovesItsHighlightOncePastHalfADrag)
{
    showTabs({groupOf("A", 3), groupOf("B", 3), groupOf("C", 3)});
    // The group whose pill is drawn selected.
    const auto highlighted = [&] {
        // The selected card carries no group name, so it is matched by place: the group whose
        // label centre lies inside it. An empty string means that no pill is selected or none of
        // the labels is in it.
        toolkit::Element* pill =
            find<lumiq::Card>([](const lumiq::Card& card) { return card.options().selected; });
        for (const char* name : {"A", "B", "C"})
            if (pill && boundsOf(*pill).contains(boundsOf(*pillOf(name)).center()))
                return std::string(name);
        return std::string();
    };
    ASSERT_EQ(highlighted(), "A");
    const QPointF from(380, 180);
    view.pointerDown(from, toolkit::PointerDeviceKind::Touch);
    // The fraction of a page already dragged, kept between calls so the next drag goes on from
    // there. From 0.3 to 0.7 the steps land on 0.38, 0.46, 0.54, 0.62 and 0.7.
    double dragged = 0;
    const auto dragTo = [&](double fraction) {
        for (int step = 1; step <= 5; ++step) {
            view.advance(16ms);
            const double at = dragged + (fraction - dragged) * step / 5;
            view.pointerMove(from - QPointF(640 * at, 0), toolkit::PointerDeviceKind::Touch);
        }
        dragged = fraction;
        view.advance(16ms);
    };
    dragTo(0.3);
    EXPECT_EQ(highlighted(), "A") << "short of half a page";
    dragTo(0.7);
    // Read while the pointer is still down, so the highlight must follow the drag itself and not
    // the tab settled on after release.
    EXPECT_EQ(highlighted(), "B") << "past half a page, before the finger lifts";
    view.pointerUp(from - QPointF(640 * 0.7, 0), toolkit::PointerDeviceKind::Touch);
    settle();
    EXPECT_EQ(tabs().currentGroup(), "B");
}

TEST_F(ProxiesTabViewTest, NewOrderOrMembersMakeNewTabsOnTheStoredGroupAndSelectionsDoNot)
{
    proxies.updateCurrentGroupName("B");
    showTabs({groupOf("A", 3), groupOf("B", 3), groupOf("C", 3)});
    // Kept only to compare identity: the same element means the tabs were kept, another one that
    // they were made anew.
    const toolkit::Element* first = strip();

    setGroups({groupOf("A", 3, "A-2"), groupOf("B", 3, "B-1"), groupOf("C", 3)});
    EXPECT_EQ(strip(), first) << "a new selection keeps the tabs";

    // B moves from index 1 to index 2, so the tab has to follow the name and not the position.
    setGroups({groupOf("C", 3), groupOf("A", 3), groupOf("B", 3)});
    EXPECT_NE(strip(), first) << "a new order makes new tabs";
    EXPECT_EQ(tabs().currentGroup(), "B");

    setGroups({groupOf("C", 3), groupOf("A", 3)});
    EXPECT_EQ(tabs().currentGroup(), "C") << "the first group once the stored one is gone";
    // The fallback is written to the profile as well, replacing "B".
    EXPECT_EQ(storedGroup(), "C");
}

TEST_F(ProxiesTabViewTest, ScrollToSelectedPutsTheSelectedRowAtTheTop)
{
    // 640 wide gives 3 columns; the 10th proxy sits in the 4th row.
    showTabs({groupOf("Many", 60, "Many-9")});
    const std::map<std::string, QRectF> shown = cards();
    // Measured from the drawn cards, so it takes in the card height and the gap between rows
    // whatever they are.
    const double pitch = shown.at("Many-3").top() - shown.at("Many-0").top();
    ASSERT_DOUBLE_EQ(shown.at("Many-2").top(), shown.at("Many-0").top()) << "3 columns";

    tabs().scrollToGroupSelected();
    view.advance(1s);
    // Index 9 over 3 columns is row 3 counted from zero, so three row pitches lie above it.
    EXPECT_DOUBLE_EQ(grid().pixels(), 3 * pitch);

    // The group's proxies are named Many-0 to Many-59, so this selection matches none. Jumping
    // back to 0 first clears the offset left by the scroll above.
    setGroups({groupOf("Many", 60, "Elsewhere")});
    grid().jumpTo(0);
    tabs().scrollToGroupSelected();
    view.advance(1s);
    EXPECT_DOUBLE_EQ(grid().pixels(), 0) << "a selection outside the group moves nothing";
}

TEST_F(ProxiesTabViewTest, AGroupThatLeavesAndComesBackKeepsWhereItsGridWasLeft)
{
    showTabs({groupOf("A", 60), groupOf("B", 60)});
    grid().jumpTo(300);
    view.advance(100ms);

    // Without A the view falls to B, and B stays current when A returns, which is why A has to be
    // tapped.
    setGroups({groupOf("B", 60)});
    EXPECT_EQ(tabs().currentGroup(), "B");
    setGroups({groupOf("A", 60), groupOf("B", 60)});
    tapOn(*pillOf("A"));
    view.advance(1s);
    // The grid is found through a card on the page shown, so its offset means something only once
    // A is that page.
    ASSERT_EQ(tabs().currentGroup(), "A");
    EXPECT_DOUBLE_EQ(grid().pixels(), 300);
}

TEST_F(ProxiesTabViewTest, ASearchThatMatchesNothingSaysSoAndNoGroupsSayNoProxiesYet)
{
    showTabs({});
    EXPECT_TRUE(shows("No Proxies yet"));
    setGroups({groupOf("A", 3)});
    EXPECT_EQ(cards().count("A-0"), 1u);
    container.notifier(providers::queryProvider(models::QueryTag::Proxies))->setState("zzz");
    view.advance(1s);
    EXPECT_TRUE(shows("No matching results"));
    // Clearing the query must bring the cards back without the groups being set again.
    container.notifier(providers::queryProvider(models::QueryTag::Proxies))->setState("");
    view.advance(1s);
    EXPECT_EQ(cards().count("A-0"), 1u);
}

TEST_F(ProxiesTabViewTest, AShortGroupNameGetsTheLeastTabWidth)
{
    showTabs({groupOf("A", 3), groupOf("B", 3), groupOf("C", 3)});
    const widgets::TabExtentsKey key =
        widgets::TabExtents::keyOf(*dynamic_cast<toolkit::BuildContext*>(strip()), {"A"});
    // The least width comes to 56. Neighbouring tabs are equally wide, so their label centres lie
    // one tab, its two tap margins and the gap apart: 64 plus both margins.
    EXPECT_DOUBLE_EQ(key.minWidth, 64 - 8) << "the kit's least button width, compact";
    // The labels sit centred in their tabs, which stand 8 apart.
    EXPECT_DOUBLE_EQ(boundsOf(*pillOf("B")).center().x() - boundsOf(*pillOf("A")).center().x(),
                     key.minWidth + 2 * key.tapMargin + 8);
}

// The page around the layouts: which actions it offers for which style and place.
class ProxiesPageTest : public ProxiesPageStage {
protected:
    void showPage(ProxiesPlace place)
    {
        container.notifier(providers::groupsProvider)->setState({groupOf("A", 3)});
        show(std::make_shared<ProxiesView>(container, place), dashboard::DashboardDensity::Mobile,
             {400, 400});
    }
    // Refers to the options of the scaffold as built now, so the tests call it again after each
    // change of style instead of keeping the reference.
    const ui::ScaffoldOptions& frame()
    {
        return static_cast<const ui::Scaffold&>(find<ui::Scaffold>()->component()).options();
    }
    void setType(models::ProxiesType type)
    {
        // Changes the type in a copy of the current style, leaving the other fields as they were,
        // and then advances so the page rebuilds before the next check.
        container.notifier(providers::proxiesStyleSettingProvider)
            ->update([&](models::ProxiesStyleProps style) {
                style.type = type;
                return style;
            });
        view.advance(100ms);
    }
    bool menuOffers(const QString& label)
    {
        return std::ranges::any_of(frame().menuItems, [&](const lumiq::PopupMenuItemPtr& item) {
            return item->label == label;
        });
    }
};

TEST_F(ProxiesPageTest, OnlyTheTabLayoutHasThePagesDelayTestAndLocateAndOnlyTheListIconStyle)
{
    // No type is set first, so this checks the default style, the list.
    showPage(ProxiesPlace::Page);
    EXPECT_FALSE(frame().primary);
    EXPECT_TRUE(frame().actions.empty());
    EXPECT_TRUE(menuOffers("Icon style"));

    setType(models::ProxiesType::Tab);
    // Asserted rather than expected because the lines below dereference it; the same goes for the
    // size of the actions before the first is read.
    ASSERT_TRUE(frame().primary);
    EXPECT_EQ(frame().primary->tooltip, QString("Delay test"));
    ASSERT_EQ(frame().searchActions.size(), 1u) << "the delay test stays while searching";
    ASSERT_EQ(frame().actions.size(), 1u);
    EXPECT_EQ(frame().actions[0].tooltip, QString("Scroll to selected"));
    EXPECT_FALSE(menuOffers("Icon style"));
    EXPECT_NE(find<ProxiesTabView>(), nullptr);

    (*frame().primary->onPressed)();
    view.advance(100ms);
    EXPECT_TRUE(container.read(providers::currentGroupDelayTestingProvider))
        << "the current group is under test";
}

TEST_F(ProxiesPageTest, InTheDashboardsSheetTheTabLayoutHasOnlyTheDelayTest)
{
    // Same tab style as in the page test, so the missing locate action and menu come from the
    // place alone.
    showPage(ProxiesPlace::Sheet);
    setType(models::ProxiesType::Tab);
    EXPECT_TRUE(frame().primary);
    EXPECT_TRUE(frame().actions.empty());
    EXPECT_TRUE(frame().menuItems.empty());
}

} // namespace
} // namespace views::proxies
