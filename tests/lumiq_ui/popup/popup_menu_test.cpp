/*
 * Checks how a popup menu stacks its submenu cards and how it answers touch, pointer and key
 * input. The first tests call the level and motion functions directly with tables of numbers. The
 * others push a menu on a headless stage, let its opening settle, send input at positions measured
 * from the render tree, and settle again before they check. Rows and cards are looked up anew for
 * each query, because folding and unfolding change the tree. Callbacks write into counters owned
 * by the test, so the counters are declared before the stage that can call them.
 */
#include "lumiq_ui/popup/popup_menu.h"

#include "lumiq_ui/popup/anchored_popup_route.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/popup/popup_menu_card.h"
#include "lumiq_ui/popup/popup_menu_levels.h"
#include "lumiq_ui/popup/popup_menu_row.h"
#include "lumiq_ui/press/press_region.h"

#include "tests/lumiq_ui/popup/popup_stage.h"

#include "toolkit/rendering/render_decorated_box.h"
#include "toolkit/rendering/render_opacity.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/render_semantics.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using toolkit::PointerDeviceKind;

// Walks depth first and lists a parent before its children. A match does not stop the descent, so
// nested matches are found too, and the order of the result follows the tree, which is what lets
// cards be numbered from the root up.
template <typename T>
void collectRenders(toolkit::RenderObject& node, std::vector<T*>& found)
{
    // The dynamic cast also accepts classes derived from T.
    if (auto* typed = dynamic_cast<T*>(&node))
        found.push_back(typed);
    node.visitChildren([&found](toolkit::RenderObject& child) { collectRenders(child, found); });
}

// The starting node itself is included when it matches. The pointers are borrowed from the render
// tree, so use them before the next pump can rebuild it.
template <typename T>
[[nodiscard]] std::vector<T*> allBelow(toolkit::RenderObject& node)
{
    std::vector<T*> found;
    collectRenders(node, found);
    return found;
}

// Gives the nearest match. The search begins at the parent, so the node never finds itself, and it
// yields null once the root is passed.
template <typename T>
[[nodiscard]] T* ancestorOf(const toolkit::RenderObject& node)
{
    for (toolkit::RenderObject* at = node.parent(); at; at = at->parent()) {
        if (auto* typed = dynamic_cast<T*>(at))
            return typed;
    }
    return nullptr;
}

[[nodiscard]] QRectF rectOnScreen(const toolkit::RenderBox& box)
{
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

PopupMenuItemPtr menuItem(PopupMenuItem item)
{
    return std::make_shared<const PopupMenuItem>(std::move(item));
}

// Items that count how often each was chosen.
struct Counted {
    // The callbacks capture this object's address, so a copied or moved Counted would hand out
    // items that still count in the first one. Each index is captured by value and stays right
    // after the loop ends.
    explicit Counted(int count) : taps(std::size_t(count), 0)
    {
        for (int i = 0; i < count; ++i) {
            items.push_back(menuItem(
                {.label = "Item " + QString::number(i + 1), .onTap = [this, i] { ++taps[i]; }}));
        }
    }
    PopupMenuItems items;
    std::vector<int> taps;
};

// A popup menu over the stage's source, opened without a picture of it.
class MenuStage {
public:
    // Settling here means each test starts with a fully open menu and with positions that no
    // longer move.
    explicit MenuStage(PopupMenuItems items, std::optional<int> visibleRows = std::nullopt)
    {
        // The builder keeps its own copy of the items and the row limit, since it can run after
        // this constructor has returned.
        m_route = std::make_shared<AnchoredPopupRoute>(
            [] { return std::optional<QRectF>(testing::kPopupSource); }, "Close",
            [items, visibleRows](toolkit::BuildContext&) {
                return std::make_shared<PopupMenu>(items, visibleRows);
            },
            PopupPlacement::OverAnchorEnd);
        (void)stage.navigator().push(m_route);
        stage.tester->pumpAndSettle();
    }

    [[nodiscard]] toolkit::HeadlessView& view() const { return stage.view(); }
    [[nodiscard]] AnchoredPopupRoute& route() const { return *m_route; }
    [[nodiscard]] bool isOpen() const { return m_route->isActive(); }
    [[nodiscard]] std::vector<RenderPopupMenuCard*> cards() const
    {
        return allBelow<RenderPopupMenuCard>(view().root().renderView());
    }
    // The row of a card (the root is 0) by its index; -1 is a submenu's header row.
    [[nodiscard]] RenderMenuRowTag* row(int index, std::size_t card = 0) const
    {
        // Fetched on each call, because a stored list would go stale when a submenu opens or
        // folds.
        const std::vector<RenderPopupMenuCard*> shown = cards();
        if (card >= shown.size())
            return nullptr;
        // Matches the index that the row carries, not its position in the tree, so the header can
        // be asked for as -1.
        for (RenderMenuRowTag* tag : allBelow<RenderMenuRowTag>(*shown[card])) {
            if (tag->row().index == index)
                return tag;
        }
        return nullptr;
    }
    // The row must exist: the lookup's null result is dereferenced here without a check.
    [[nodiscard]] QPointF centreOf(int index, std::size_t card = 0) const
    {
        return rectOnScreen(*row(index, card)).center();
    }
    [[nodiscard]] int haptics() const
    {
        // Counts one kind of feedback only, summed over the life of the stage, so a test that
        // needs zero must not have caused a click earlier.
        return view().root().gestures().haptics().count(toolkit::HapticKind::SelectionClick);
    }
    // How many boxes paint under a row: its press highlight adds one.
    [[nodiscard]] std::size_t paintedBoxes(int index) const
    {
        // A row may have boxes of its own, so the number means something only against a count
        // taken from an unpressed row.
        return allBelow<toolkit::RenderDecoratedBox>(*row(index)).size();
    }
    testing::PopupStage stage;

private:
    std::shared_ptr<AnchoredPopupRoute> m_route;
};

// Each step names the row opened on a card, with that row's top and width, and yields one more
// level than there are steps.
TEST(PopupMenuLevels, SubmenusStackAboveTheirRowsAndWidenFromTheirParents)
{
    const auto leaf = menuItem({.label = "Leaf"});
    const auto inner = menuItem({.label = "Inner", .children = {leaf}});
    const PopupMenuItems root{menuItem({.label = "A"}), menuItem({.label = "B"}),
                              menuItem({.label = "More", .children = {leaf, inner}})};

    // For a row 200 wide at 100, the new level starts at 100 - 8 = 92, is at least 200 wide, and
    // prefers 1.12 × 200 = 224.
    const std::vector<MenuLevel> two = menuLevels(root, {{.index = 2, .top = 100, .width = 200}});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].parentItem, nullptr);
    // Compares pointers, so the level has to refer to the very item of the list and not to an
    // equal copy.
    EXPECT_EQ(two[1].parentItem, root[2]);
    EXPECT_EQ(two[1].top, 92) << "8 above the row, for its own padding";
    EXPECT_EQ(two[1].minWidth, 200);
    EXPECT_DOUBLE_EQ(two[1].width, 224);
    EXPECT_EQ(two[1].maxWidth, 280);

    // A narrow row still gives 1.12 of the card below; a wide one may pass 280.
    const std::vector<MenuLevel> three = menuLevels(
        root, {{.index = 2, .top = 4, .width = 120}, {.index = 1, .top = 40, .width = 260}});
    ASSERT_EQ(three.size(), 3u);
    // 4 - 8 would be -4, so the top is held at 0 and the card cannot start above its parent's
    // origin.
    EXPECT_EQ(three[1].top, 0);
    // The row is 120 wide, yet the result is 1.12 × 160 = 179.2: widths below 160 count as 160.
    EXPECT_DOUBLE_EQ(three[1].width, 1.12 * 160);
    EXPECT_DOUBLE_EQ(three[2].width, 1.12 * 260);
    // 1.12 × 260 = 291.2 is more than 280, so the upper limit rises with the preferred width and
    // never falls below it.
    EXPECT_DOUBLE_EQ(three[2].maxWidth, 1.12 * 260);

    // A step that names no submenu item ends the levels there.
    EXPECT_EQ(menuLevels(root, {{.index = 1}}).size(), 1u);
    // Index 7 lies past the three items and is treated like the plain row at index 1: only the
    // root level remains.
    EXPECT_EQ(menuLevels(root, {{.index = 7}}).size(), 1u);
}

TEST(PopupMenuLevels, CardsBelowAnUnfoldStepBackDimAndLoseTheirShadow)
{
    struct Case {
        const char* name;
        // How many cards lie on top of this one.
        int depth;
        // True for the card that is itself opening, as opposed to one being covered.
        bool unfolding;
        // Progress of the topmost unfold from 0 to 1. A card under one that is half open counts as
        // half a step back, so its scale is 1 - 0.05 × 0.5 = 0.975.
        double u;
        bool platter;
        MenuCardMotion motion;
    };
    // One full step takes 0.05 off the scale and a third off the shadow, and adds 0.2 of veil.
    // Three steps would give a shadow of 0 and a veil of 0.6, but these stop at 1/6 and 0.4 while
    // the scale goes on to 0.85. Fields left out of a row keep the struct's defaults, which
    // describe a card at rest.
    const Case cases[] = {
        {"root alone", 0, false, 1, false, {}},
        {"under one submenu",
         1,
         false,
         1,
         false,
         {.scale = 0.95, .shadowStrength = 2.0 / 3, .veilAlpha = 0.2}},
        {"under two",
         2,
         false,
         1,
         false,
         {.scale = 0.90, .shadowStrength = 1.0 / 3, .veilAlpha = 0.4}},
        {"under three, veil and shadow at their limits",
         3,
         false,
         1,
         false,
         {.scale = 0.85, .shadowStrength = 1.0 / 6, .veilAlpha = 0.4}},
        {"half way under an opening one",
         1,
         false,
         0.5,
         false,
         {.scale = 0.975, .shadowStrength = 1 - 0.5 / 3, .veilAlpha = 0.1}},
        {"a new card early in its unfold",
         0,
         true,
         0.15,
         false,
         {.shadowStrength = 0.15, .widen = 0.5, .progress = 0.15, .glass = 0.15 / 0.35}},
        {"a covered card while the route draws the platter",
         1,
         false,
         1,
         true,
         {.scale = 0.95, .shadowStrength = 2.0 / 3, .veilAlpha = 0.2, .opacity = 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MenuCardMotion got = menuCardMotion(c.depth, c.unfolding, c.u, c.platter);
        EXPECT_NEAR(got.scale, c.motion.scale, 1e-9);
        EXPECT_NEAR(got.shadowStrength, c.motion.shadowStrength, 1e-9);
        EXPECT_NEAR(got.veilAlpha, c.motion.veilAlpha, 1e-9);
        EXPECT_NEAR(got.widen, c.motion.widen, 1e-9);
        EXPECT_NEAR(got.progress, c.motion.progress, 1e-9);
        EXPECT_NEAR(got.glass, c.motion.glass, 1e-9);
        // Compared exactly, because the table holds only 0 or the default here and no computed
        // fraction.
        EXPECT_EQ(got.opacity, c.motion.opacity);
    }
}

// An item with neither callback nor children counts as disabled, and this has to hold for its
// look, its semantics, the pointer and the keyboard alike.
TEST(PopupMenu, ALoneItemWithoutAnActionIsFadedAndChoosesNothing)
{
    MenuStage menu({menuItem({.label = "Off"})});
    const auto* label = testing::findRender<toolkit::RenderParagraph>(*menu.row(0));
    ASSERT_NE(label, nullptr);
    const toolkit::TextSpan& text = label->text();
    // The colour may sit on the span itself or on its first child, so the outer style is tried
    // first.
    const toolkit::Color color =
        text.style.color ? *text.style.color : *text.children.front().style.color;
    EXPECT_NEAR(color.opacity(), 0.3, 0.01);
    EXPECT_EQ(testing::findRender<toolkit::RenderSemantics>(*menu.row(0))->semantics()->isEnabled,
              false);

    // Taken before the press, as the baseline for the highlight check.
    const std::size_t plain = menu.paintedBoxes(0);
    menu.view().pointerDown(menu.centreOf(0), PointerDeviceKind::Touch);
    // Long enough for a highlight to appear: an enabled row in the scroll test shows one after 30
    // ms.
    menu.view().advance(milliseconds(50));
    EXPECT_EQ(menu.paintedBoxes(0), plain) << "no press highlight";
    menu.view().pointerUp(menu.centreOf(0), PointerDeviceKind::Touch);
    // Return is tried as well, since a key choice does not pass through the pointer handling.
    menu.view().pressKey(Qt::Key_Return);
    menu.stage.tester->pumpAndSettle();
    EXPECT_TRUE(menu.isOpen());
    EXPECT_EQ(menu.haptics(), 0);
}

// The item is shared as const and goes on saying it is unchecked, so the flipped mark must come
// from state the menu keeps while it is open.
TEST(PopupMenu, AKeepOpenItemFlipsItsMarkAndTheMenuStays)
{
    int taps = 0;
    MenuStage menu({menuItem(
        {.label = "Filter", .onTap = [&taps] { ++taps; }, .checked = false, .keepOpen = true})});
    // Looks the row up on each call, because a flip can rebuild it.
    const auto checked = [&menu] {
        return testing::findRender<toolkit::RenderSemantics>(*menu.row(0))->semantics()->isChecked;
    };
    EXPECT_EQ(checked(), false);
    menu.view().tap(menu.centreOf(0));
    menu.stage.tester->pumpAndSettle();
    EXPECT_EQ(checked(), true);
    menu.view().tap(menu.centreOf(0));
    menu.stage.tester->pumpAndSettle();
    EXPECT_EQ(checked(), false) << "flipped twice shows the first mark again";
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(menu.isOpen());
}

// The row under the release decides, not the one under the press. A release off the cards or on a
// disabled row runs nothing and leaves the menu open.
TEST(PopupMenu, APressPicksTheRowItIsReleasedOn)
{
    struct Case {
        const char* name;
        int from;
        // Where the press is released: a row, or -1 for outside every card.
        int to;
        std::vector<int> taps;
        // One click for each enabled row that the press slides onto: from row 1 to row 3 it enters
        // rows 2 and 3, which makes 2. The starting row and the disabled row give none.
        int haptics;
    };
    const Case cases[] = {
        {"released where it began", 1, 1, {0, 1, 0, 0}, 0},
        {"slid two rows on", 1, 3, {0, 0, 0, 1}, 2},
        {"slid off every row", 1, -1, {0, 0, 0, 0}, 0},
        {"slid onto a disabled row", 3, 4, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counted counted(4);
        // Becomes row 4. It has no callback, so the counters stay four long and still compare with
        // the table.
        counted.items.push_back(menuItem({.label = "Disabled"}));
        MenuStage menu(counted.items);
        const QPointF start = menu.centreOf(c.from);
        // Outside means x = 40 at the starting height, so the slide leaves sideways without
        // touching a neighbouring row.
        const QPointF end = c.to < 0 ? QPointF(40, start.y()) : menu.centreOf(c.to);
        menu.view().pointerDown(start);
        // Moving in eighths makes the press visit the rows in between. A single jump from row 1 to
        // row 3 would pass over row 2 and change the click count.
        for (int step = 1; step <= 8; ++step) {
            menu.view().pointerMove(start + (end - start) * step / 8.0);
            menu.view().advance(milliseconds(16));
        }
        menu.view().pointerUp(end);
        menu.stage.tester->pumpAndSettle();
        EXPECT_EQ(counted.taps, c.taps);
        EXPECT_EQ(menu.haptics(), c.haptics);
        // The menu closes exactly when some item ran; a table row with only zero counts expects it
        // to stay.
        EXPECT_EQ(menu.isOpen(), c.to == -1 || c.taps == std::vector<int>(4, 0));
    }
}

// The menu folds away for a while after its choice; taps that reach it then neither run an item
// again nor pop the page below it.
TEST(PopupMenu, AMenuOnItsWayOutTakesNoFurtherChoice)
{
    struct Case {
        const char* name;
        int again;
    };
    // The keep-open row matters because choosing it does not close a menu, so a guard placed only
    // on closing would let its callback run.
    const Case cases[] = {{"the same row", 0}, {"a keep-open row", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> taps(2, 0);
        const PopupMenuItems items{
            menuItem({.label = "Plain", .onTap = [&taps] { ++taps[0]; }}),
            menuItem({.label = "Kept", .onTap = [&taps] { ++taps[1]; }, .keepOpen = true})};
        MenuStage menu(items);
        const QPointF first = menu.centreOf(0);
        // Both positions are read while the menu is at rest, since the first tap starts it moving.
        const QPointF again = menu.centreOf(c.again);
        menu.view().tap(first);
        // Three taps 20 ms apart fall within the fold, well before the settle below.
        for (int tap = 0; tap < 3; ++tap) {
            menu.view().advance(milliseconds(20));
            menu.view().tap(again);
        }
        menu.stage.tester->pumpAndSettle();
        EXPECT_EQ(taps, (std::vector<int>{1, 0}));
        EXPECT_FALSE(menu.isOpen());
        // One entry is the stage's own page; a second pop would have removed it.
        EXPECT_EQ(menu.stage.navigator().history().size(), 1u) << "the page is still there";
    }
}

// A limit of seven shows half a row more as a hint that the list goes on. A shorter list is only
// as high as its rows.
TEST(PopupMenu, AFixedListShowsSevenAndAHalfRowsOpenedAtTheCheckedRow)
{
    struct Case {
        const char* name;
        int count;
        // Index of the checked row, or -1 for none; no index equals -1, so each item then starts
        // unchecked.
        int checked;
        double rowsHigh;
        double offsetRows;
    };
    // Row 19 is placed 3.5 rows below the top of the list, which gives an offset of 19 - 3.5 =
    // 15.5 rows. The view then ends at 15.5 + 7.5 = 23, still inside the 30 rows, so the end of
    // the list does not limit it.
    const Case cases[] = {
        {"the twentieth of thirty checked", 30, 19, 7.5, 19 - 3.5},
        {"nothing checked", 30, -1, 7.5, 0},
        {"five rows, no scrolling", 5, 4, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupMenuItems items;
        for (int i = 0; i < c.count; ++i)
            items.push_back(
                menuItem({.label = QString::number(i), .onTap = [] {}, .checked = i == c.checked}));
        MenuStage menu(items, 7);
        const RenderPopupMenuCard* card = menu.cards().front();
        // The checked row shows, and lies where the list's offset puts it, below the card's
        // padding.
        const int probe = c.checked < 0 ? 0 : c.checked;
        // Guards the lookups below, which dereference the row.
        ASSERT_NE(menu.row(probe), nullptr);
        // The row height is measured, so the checks hold for whatever height the theme gives.
        const double extent = rectOnScreen(*menu.row(probe)).height();
        // 16 is the card's padding of 8 above and 8 below.
        EXPECT_NEAR(card->size().height(), c.rowsHigh * extent + 16, 0.01);
        const double top = rectOnScreen(*menu.row(probe)).top() - rectOnScreen(*card).top() - 8;
        // A row's place in the whole list less its place in the view is the scroll offset: 19 rows
        // less 3.5 rows gives 15.5.
        EXPECT_NEAR(probe * extent - top, c.offsetRows * extent, 0.01);
    }
}

// Opens two levels one after the other, checks how far each covered card steps back, then folds
// them with one Escape per level.
TEST(PopupMenu, ASubmenuCoversItsRowWhileTheCardsBelowStepBackAndEscapeFoldsItFirst)
{
    const auto deepest = menuItem({.label = "Deepest", .onTap = [] {}});
    const PopupMenuItems items{
        menuItem({.label = "First", .onTap = [] {}}),
        menuItem({.label = "Second", .onTap = [] {}}),
        menuItem({.label = "Third",
                  .children = {menuItem({.label = "Inner", .onTap = [] {}}),
                               menuItem({.label = "Nested", .children = {deepest}})}}),
    };
    MenuStage menu(items);
    const auto theme = testing::kitTheme();
    const ColorScheme& scheme = theme->colorScheme();
    // Measured before the tap, because afterwards this row shrinks together with its card.
    const QRectF third = rectOnScreen(*menu.row(2));
    menu.view().tap(third.center());
    menu.stage.tester->pumpAndSettle();
    ASSERT_EQ(menu.cards().size(), 2u);

    // Reads the scale from the card's full transform to the screen, and compares the shadow with
    // what the theme gives at that strength, as its base opacity is not 1.
    const auto expectStep = [&](std::size_t card, double scale, double veil, double shadow) {
        SCOPED_TRACE(card);
        const RenderPopupMenuCard* shown = menu.cards()[card];
        EXPECT_NEAR(shown->transformTo(nullptr).m11(), scale, 1e-6);
        EXPECT_NEAR(shown->look().veil.opacity(), veil, 0.005);
        EXPECT_NEAR(shown->look().shadows.front().color.opacity(),
                    popupShadows(scheme, shadow).front().color.opacity(), 0.005);
    };
    expectStep(0, 0.95, 0.2, 2.0 / 3);
    const QRectF header = rectOnScreen(*menu.row(-1, 1));
    EXPECT_NEAR(header.top(), third.top(), 0.01) << "the header row lies over the row";
    EXPECT_NEAR(header.height(), third.height(), 0.01);
    // The covered row is hidden so that its label does not show twice, once through the header
    // lying over it.
    EXPECT_EQ(ancestorOf<toolkit::RenderOpacity>(*menu.row(2, 0))->opacity(), 0);
    // The morph folds back from the card that is open on top.
    const auto* frame = menu.stage.navigator().context().findRenderBox();
    EXPECT_EQ(menu.route().surface().innermostCard(*frame), rectOnScreen(*menu.cards()[1]));

    // Row 1 of the first submenu, the one with children of its own.
    menu.view().tap(menu.centreOf(1, 1));
    menu.stage.tester->pumpAndSettle();
    ASSERT_EQ(menu.cards().size(), 3u);
    // The step is taken from the number of cards above and not compounded: 0.95 × 0.95 would be
    // 0.9025, which the tolerance of 1e-6 rejects.
    expectStep(0, 0.90, 0.4, 1.0 / 3);
    expectStep(1, 0.95, 0.2, 2.0 / 3);

    // Each Escape folds only the top card, going from three cards to two and then to one, and the
    // menu stays open.
    for (const std::size_t cards : {2u, 1u}) {
        menu.view().pressKey(Qt::Key_Escape);
        menu.stage.tester->pumpAndSettle();
        EXPECT_EQ(menu.cards().size(), cards);
        EXPECT_TRUE(menu.isOpen());
    }
    // With just the root card left, Escape closes the menu itself.
    menu.view().pressKey(Qt::Key_Escape);
    menu.stage.tester->pumpAndSettle();
    EXPECT_FALSE(menu.isOpen());
}

TEST(PopupMenu, TappingACoveredCardOrTheHeaderFoldsAndASecondHeaderTapUnfoldsAgain)
{
    const PopupMenuItems items{
        menuItem({.label = "First", .onTap = [] {}}),
        menuItem({.label = "More", .children = {menuItem({.label = "Inner", .onTap = [] {}})}}),
    };
    MenuStage menu(items);
    menu.view().tap(menu.centreOf(1));
    menu.stage.tester->pumpAndSettle();
    ASSERT_EQ(menu.cards().size(), 2u);
    // The root's first row still shows above the submenu card; a tap there folds, not picks.
    menu.view().tap(menu.centreOf(0));
    menu.stage.tester->pumpAndSettle();
    ASSERT_EQ(menu.cards().size(), 1u);
    EXPECT_TRUE(menu.isOpen());

    menu.view().tap(menu.centreOf(1));
    menu.stage.tester->pumpAndSettle();
    ASSERT_EQ(menu.cards().size(), 2u);
    menu.view().tap(menu.centreOf(-1, 1));
    // 60 ms leaves the card part way through its fold, so its header is still in the tree for the
    // second tap.
    menu.view().advance(milliseconds(60));
    // Looked up again, since the fold may have moved the header.
    menu.view().tap(menu.centreOf(-1, 1));
    menu.stage.tester->pumpAndSettle();
    EXPECT_EQ(menu.cards().size(), 2u) << "tapped again half way, it unfolds once more";
}

// The hold takes effect at 400 ms, so the test stops at 399 and at 401 to pin both sides.
TEST(PopupMenu, HoldingASubmenuRowUnfoldsItUnderTheFinger)
{
    int inner = 0;
    const PopupMenuItems items{
        menuItem({.label = "First", .onTap = [] {}}),
        menuItem({.label = "More",
                  .children = {menuItem({.label = "Inner", .onTap = [&inner] { ++inner; }})}}),
    };
    MenuStage menu(items);
    const QPointF on = menu.centreOf(1);
    menu.view().pointerDown(on, PointerDeviceKind::Touch);
    menu.view().advance(milliseconds(399));
    EXPECT_EQ(menu.cards().size(), 1u);
    // The first advance crosses the limit and the next one gives the unfold time to run, with the
    // finger still down.
    menu.view().advance(milliseconds(2));
    menu.view().advance(milliseconds(500));
    EXPECT_EQ(menu.cards().size(), 2u);
    EXPECT_EQ(menu.haptics(), 1);
    // The finger now rests over the submenu's header, so a release taken as a tap would fold the
    // card again.
    menu.view().pointerUp(on, PointerDeviceKind::Touch);
    menu.stage.tester->pumpAndSettle();
    EXPECT_EQ(menu.cards().size(), 2u) << "the release after the hold chooses nothing";

    // Holding the header folds its card again, and the highlight moves to the row it stood for.
    const QPointF header = menu.centreOf(-1, 1);
    menu.view().pointerDown(header, PointerDeviceKind::Touch);
    menu.view().advance(milliseconds(401));
    menu.view().advance(milliseconds(1000));
    EXPECT_EQ(menu.cards().size(), 1u);
    // The unpressed row 0 serves as the baseline.
    EXPECT_EQ(menu.paintedBoxes(1), menu.paintedBoxes(0) + 1)
        << "the row the header stood for is highlighted";
    menu.view().pointerUp(header, PointerDeviceKind::Touch);
    menu.stage.tester->pumpAndSettle();
    EXPECT_EQ(inner, 0);
    EXPECT_TRUE(menu.isOpen());
}

TEST(PopupMenu, AScrollDragClearsTheHighlightAndChoosesNothing)
{
    // Twenty rows make the card taller than its view, so that there is something to scroll.
    Counted counted(20);
    MenuStage menu(counted.items);
    const std::size_t plain = menu.paintedBoxes(2);
    const QPointF start = menu.centreOf(2);
    menu.view().pointerDown(start, PointerDeviceKind::Touch);
    menu.view().advance(milliseconds(30));
    EXPECT_EQ(menu.paintedBoxes(2), plain + 1) << "highlighted while pressed";
    // Eight moves of 12 carry the finger 96 upwards, to the point where it is released below.
    for (int step = 1; step <= 8; ++step) {
        menu.view().pointerMove(start - QPointF(0, 12 * step), PointerDeviceKind::Touch);
        menu.view().advance(milliseconds(16));
    }
    EXPECT_EQ(menu.paintedBoxes(2), plain);
    // Asks for only 50 of the 96, so the test does not fix how much movement is spent before the
    // drag takes over.
    EXPECT_LT(menu.centreOf(2).y(), start.y() - 50) << "the card scrolled";
    menu.view().pointerUp(start - QPointF(0, 96), PointerDeviceKind::Touch);
    menu.stage.tester->pumpAndSettle();
    EXPECT_EQ(counted.taps, std::vector<int>(20, 0));
    EXPECT_TRUE(menu.isOpen());
}

// One unbroken press opens the popup and then chooses in it, so the pointer has to pass from the
// anchor to the menu without being lifted.
TEST(PopupMenu, APressCarriedFromItsAnchorPicksTheRowItIsReleasedOn)
{
    // Declared before the stage, because the menu builder refers to it for as long as the stage
    // lives.
    Counted counted(3);
    testing::PopupStage stage;
    auto anchor = std::make_shared<PopupAnchor>(
        [](std::function<void()> open) {
            // The anchor hands over the function that opens the popup, and the child decides which
            // gesture calls it.
            PressRegionOptions region;
            region.onTap = std::move(open);
            return std::make_shared<PressRegion>(std::move(region),
                                                 toolkit::ConstrainedBox::sized(40, 40));
        },
        [&counted](toolkit::BuildContext&) { return std::make_shared<PopupMenu>(counted.items); },
        PopupPlacement::OverAnchorEnd);
    auto page = std::make_shared<toolkit::PageRoute>([anchor](toolkit::BuildContext&) {
        return testing::onPage({300, 100}, anchor);
    });
    (void)stage.navigator().push(page);
    stage.tester->pumpAndSettle();

    // The centre of the anchor: it is 40 by 40 and placed at (300, 100).
    const QPointF press(320, 120);
    stage.view().pointerDown(press, PointerDeviceKind::Touch);
    // The popup has to be up after this hold alone, since its rows are looked up before the finger
    // moves.
    stage.view().advance(milliseconds(600));
    std::vector<RenderMenuRowTag*> rows =
        allBelow<RenderMenuRowTag>(stage.view().root().renderView());
    // Checked before rows[2] is used.
    ASSERT_EQ(rows.size(), 3u);
    const QPointF target = rectOnScreen(*rows[2]).center();
    for (int step = 1; step <= 6; ++step) {
        stage.view().pointerMove(press + (target - press) * step / 6.0, PointerDeviceKind::Touch);
        stage.view().advance(milliseconds(16));
    }
    stage.view().pointerUp(target, PointerDeviceKind::Touch);
    stage.tester->pumpAndSettle();
    EXPECT_EQ(counted.taps, (std::vector<int>{0, 0, 1}));
    // The stage's own page and the one pushed here make two; an open popup would be a third.
    EXPECT_EQ(stage.navigator().history().size(), 2u) << "the popup closed";
}

} // namespace
} // namespace lumiq
