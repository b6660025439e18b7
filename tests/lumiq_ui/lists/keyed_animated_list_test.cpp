/*
 * Tests an animated list that tells its rows apart by key, first the merging of old and new keys
 * as plain data and then the motion on screen. `syncKeyedRows` and `keyedRowsOf` are called
 * directly with key vectors, without a view. For the motion, `KeyedListScene` paints black rows on
 * white, so a test can read where a row is painted from the render tree and how far it has faded
 * from a pixel. A typical test shows one set of rows, pumps, shows another, and then advances the
 * time to look at the middle and the end of the transition. Several tests repeat this for each way
 * of supplying the keys, since all of them must look alike.
 */
#include "lumiq_ui/lists/keyed_animated_list.h"

#include "tests/lumiq_ui/lists/row_tag.h"

#include "toolkit/animation/curves.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_controller.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <map>
#include <string>

namespace lumiq {
namespace {

using namespace std::chrono_literals;
using testing::paintedTops;
using testing::RowTag;

// The height is not part of the key, so a row can change its height and still be the same row.
struct Row {
    std::string key;
    double height = 40.0;
};
using Rows = std::shared_ptr<const std::vector<Row>>;

Rows rowsOf(std::initializer_list<const char*> keys, double height = 40.0)
{
    auto rows = std::make_shared<std::vector<Row>>();
    for (const char* key : keys)
        rows->push_back({key, height});
    return rows;
}

// Makes the keys "k<from>" up to but not including "k<to>". Overlapping ranges share keys, so
// `numbered(30, 40, 8)` names the last ten rows of `numbered(0, 40, 8)`.
Rows numbered(int from, int to, double height)
{
    auto rows = std::make_shared<std::vector<Row>>();
    for (int i = from; i < to; ++i)
        rows->push_back({"k" + std::to_string(i), height});
    return rows;
}

// Whether the list keys its rows or is handed their keys made beforehand, on their own or
// after the keys handed in last, as a worker that knows what the page shows makes them.
enum class Keying { ByTheList, Prepared, AfterTheShown };

// Black rows, 200 wide, on a white page 400 high.
class KeyedListScene {
public:
    // The settings must be stored before `show` runs, as it reads them to choose how the list gets
    // its keys.
    explicit KeyedListScene(Rows rows, Keying keying = Keying::ByTheList,
                            KeyedItemsChange itemsChange = KeyedItemsChange::InPlace)
        : m_keying(keying), m_itemsChange(itemsChange)
    {
        show(std::move(rows));
    }

    // Replaces the content with a new list component under the same view, so the list sees a
    // change from the rows shown before. Passing the same `Rows` pointer twice is a case of its
    // own, with a test below.
    void show(Rows rows)
    {
        KeyedAnimatedListOptions options;
        options.estimatedExtent = 40;
        options.controller = &controller;
        options.itemsChange = m_itemsChange;
        const auto keyOf = [](const Row& row) { return toolkit::Key::value(row.key); };
        const auto builder = [](toolkit::BuildContext&, const Row& row) -> toolkit::ComponentPtr {
            return std::make_shared<RowTag>(
                row.key,
                toolkit::ConstrainedBox::sized(
                    200, row.height, toolkit::DecoratedBox::colored(toolkit::Color{0xFF000000})));
        };
        toolkit::ComponentPtr list;
        if (m_keying != Keying::ByTheList) {
            std::vector<toolkit::Key> keys;
            for (const Row& row : *rows)
                keys.push_back(keyOf(row));
            // The old `m_keys` is read as an argument before the result replaces it, so each call
            // is made after the keys of the call before. On the first call it is null, and there
            // is nothing to compare with.
            m_keys =
                keyedRowsOf(std::move(keys), m_keying == Keying::AfterTheShown ? m_keys : nullptr);
            list =
                std::make_shared<KeyedAnimatedList<Row>>(std::move(rows), m_keys, builder, options);
        } else {
            list =
                std::make_shared<KeyedAnimatedList<Row>>(std::move(rows), keyOf, builder, options);
        }
        view.setContent(
            toolkit::DecoratedBox::colored(toolkit::Color{0xFFFFFFFF}, std::move(list)));
    }

    // Where each built row is painted (its top), by key.
    std::map<std::string, double> tops() { return paintedTops(view.root().renderView()); }

    // How opaque the row painted at that height is, from its pixels.
    double opacityAt(double y)
    {
        // Black on white makes the red channel a measure of opacity: a solid row gives 1, the bare
        // page 0. The row's height in the list is not considered, so `y` must fall inside the row
        // that is meant.
        const QImage image = view.render();
        return 1.0 - QColor(image.pixel(100, static_cast<int>(y))).redF();
    }

    // Declared before the view and so destroyed after it, since the list in the view holds a plain
    // pointer to this controller.
    toolkit::ScrollController controller;
    toolkit::HeadlessView view{{300, 400}};

private:
    Keying m_keying;
    KeyedItemsChange m_itemsChange;
    // Stays null when the list makes the keys itself.
    std::shared_ptr<const KeyedRows> m_keys;
};

constexpr Keying kKeyings[] = {Keying::ByTheList, Keying::Prepared, Keying::AfterTheShown};

const char* nameOf(Keying keying)
{
    switch (keying) {
    case Keying::ByTheList:
        return "keyed by the list";
    case Keying::Prepared:
        return "prepared keys";
    case Keying::AfterTheShown:
        return "keys prepared after the shown ones";
    }
    return "";
}

// How much of a leaving row is left after the fraction `t` of the transition: 1 at the start and 0
// at the end. The curve runs backwards, so the row shrinks quickly at first; half way through, far
// less than half of it remains.
double leavingPresence(double t)
{
    return toolkit::curves::easeInCubic().transform(1.0 - t);
}

// Checks the merged order that the list lays out during a transition: the next rows in their new
// order, with the leaving ones fitted in between.
TEST(KeyedRowSync, MergesLeavingRowsBeforeTheirOldSuccessors)
{
    const auto keys = [](std::initializer_list<const char*> names) {
        std::vector<toolkit::Key> out;
        for (const char* name : names)
            out.push_back(toolkit::Key::value(std::string(name)));
        return out;
    };
    struct Case {
        const char* name;
        std::vector<toolkit::Key> shown;
        std::vector<toolkit::Key> next;
        // Each pair is the row's index in `shown` and its index in `next`, with −1 where it is
        // missing. So {1, −1} leaves, {−1, 1} is new, and {2, 1} stays but moves from place 2 to
        // place 1. The indices count repeated keys too: going from A B to A A B, the row B is {1,
        // 2}, although it is the second row on show.
        std::vector<KeyedRow> rows;
    };
    const Case cases[] = {
        {"a removed row stays between its neighbours",
         keys({"A", "B", "C"}),
         keys({"A", "C"}),
         {{0, 0}, {1, -1}, {2, 1}}},
        {"a removed row follows its old successor when that moves",
         keys({"A", "B", "C"}),
         keys({"C", "A"}),
         {{1, -1}, {2, 0}, {0, 1}}},
        {"removed rows after the last survivor stay at the end",
         keys({"A", "B", "C"}),
         keys({"A"}),
         {{0, 0}, {1, -1}, {2, -1}}},
        {"new rows take their places",
         keys({"A", "C"}),
         keys({"A", "B", "C", "D"}),
         {{0, 0}, {-1, 1}, {1, 2}, {-1, 3}}},
        {"a repeated key keeps its first place",
         keys({"A"}),
         keys({"B", "A", "B", "A"}),
         {{-1, 0}, {0, 1}}},
        {"a row moved to the front shifts the others by one",
         keys({"A", "B", "C", "D"}),
         keys({"D", "A", "B", "C"}),
         {{3, 0}, {0, 1}, {1, 2}, {2, 3}}},
        {"a key repeated where the next shown key stands keeps its first place",
         keys({"A", "B"}),
         keys({"A", "A", "B"}),
         {{0, 0}, {1, 2}}},
        {"a key shown twice is the row of its first place",
         keys({"A", "B", "A"}),
         keys({"B", "A"}),
         {{1, 0}, {0, 1}, {2, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyedRowSync sync = syncKeyedRows(c.shown, c.next);
        EXPECT_FALSE(sync.reset);
        EXPECT_EQ(sync.rows, c.rows);
    }
}

// Pins the limit at 50 rows coming and going together. Beyond it the result is marked as a reset
// and the leaving rows are dropped from it.
TEST(KeyedRowSync, MoreThanFiftyRowsComingAndGoingReset)
{
    std::vector<toolkit::Key> shown;
    for (int i = 0; i < 40; ++i)
        shown.push_back(toolkit::Key::value(i));
    const auto nextWith = [&](int fresh) {
        // Keeps rows 30 to 39 (30 leave) and adds `fresh` new ones.
        std::vector<toolkit::Key> next(shown.begin() + 30, shown.end());
        for (int i = 0; i < fresh; ++i)
            next.push_back(toolkit::Key::value(1000 + i));
        return next;
    };
    // 30 rows leave and 20 come, which is exactly 50. The merged list holds 30 leaving, 10 kept
    // and 20 new rows, 60 in all.
    const KeyedRowSync fifty = syncKeyedRows(shown, nextWith(20));
    EXPECT_FALSE(fifty.reset);
    EXPECT_EQ(fifty.rows.size(), 60u);

    const KeyedRowSync fiftyOne = syncKeyedRows(shown, nextWith(21));
    EXPECT_TRUE(fiftyOne.reset);
    // After a reset only the 10 kept and 21 new rows remain. The kept ones still carry their old
    // index, as {30, 0} shows, so they can slide from where they were.
    ASSERT_EQ(fiftyOne.rows.size(), 31u);
    EXPECT_EQ(fiftyOne.rows.front(), (KeyedRow{30, 0}));
    EXPECT_EQ(fiftyOne.rows.back(), (KeyedRow{-1, 30}));
}

TEST(KeyedRowSync, RowsMadeAfterOthersNameThemOnlyForTheSameKeysInTheSameOrder)
{
    const auto keys = [](std::initializer_list<const char*> names) {
        std::vector<toolkit::Key> out;
        for (const char* name : names)
            out.push_back(toolkit::Key::value(std::string(name)));
        return out;
    };
    // Kept in a variable on purpose: `sameKeysAs` is a weak pointer, and it would lock to null if
    // nothing else held these rows.
    const std::shared_ptr<const KeyedRows> before = keyedRowsOf(keys({"A", "B", "C"}));
    struct Case {
        const char* name;
        std::vector<toolkit::Key> next;
        bool same;
    };
    const Case cases[] = {
        {"the same keys", keys({"A", "B", "C"}), true},
        {"moved", keys({"B", "A", "C"}), false},
        {"one more", keys({"A", "B", "C", "D"}), false},
        {"one fewer", keys({"A", "B"}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = keyedRowsOf(c.next, before);
        // The link is set only when both sequences are equal in content, order and length; a
        // matching beginning, as in "one fewer", is not enough.
        EXPECT_EQ(rows->sameKeysAs.lock() == before, c.same);
        EXPECT_EQ(rows->keys, c.next);
    }
    // Equal keys alone make no link; the earlier rows have to be passed in.
    EXPECT_EQ(keyedRowsOf(keys({"A", "B", "C"}))->sameKeysAs.lock(), nullptr);
}

TEST(KeyedAnimatedList, AFirstDisplayAnimatesNothing)
{
    KeyedListScene scene(rowsOf({"A", "B", "C"}));
    scene.view.pump();
    EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"B", 40}, {"C", 80}}));
    // 60 is the middle of B, which spans 40 to 80. It is solid in the very first frame, so nothing
    // faded in.
    EXPECT_NEAR(scene.opacityAt(60), 1.0, 0.01);
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(KeyedAnimatedList, ARemovedRowFoldsAwayWhileTheNextFollowsThroughLayout)
{
    for (const Keying keying : kKeyings) {
        SCOPED_TRACE(nameOf(keying));
        KeyedListScene scene(rowsOf({"A", "B", "C"}), keying);
        scene.view.pump();
        scene.show(rowsOf({"A", "C"}));
        scene.view.pump();
        // The first frame after the change looks just like the one before it, so the motion starts
        // without a jump.
        EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"B", 40}, {"C", 80}}));

        scene.view.advance(150ms);
        // B fades and shrinks by the same amount, about half way through its curve; C sits right
        // under B's box: it is laid out there, never slid.
        const double presence = scene.opacityAt(41);
        const auto mid = scene.tops();
        ASSERT_TRUE(mid.contains("B"));
        EXPECT_EQ(mid.at("B"), 40);
        EXPECT_NEAR(presence, leavingPresence(0.5), 0.05);
        // B's height is 40 times its presence. At a presence of 0.1, for instance, B is 4 high and
        // C stands at 44.
        EXPECT_NEAR(mid.at("C"), 40 + 40 * presence, 0.5);

        scene.view.advance(200ms);
        EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"C", 40}}));
        EXPECT_TRUE(scene.view.isIdle());
        // Settled, the rows are the last ones handed in: a row removed next folds from there.
        scene.show(rowsOf({"C"}));
        scene.view.pump();
        EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"C", 40}}));
        scene.view.advance(400ms);
        EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"C", 0}}));
    }
}

TEST(KeyedAnimatedList, ReorderedRowsSlideFromWhereTheyWerePainted)
{
    // B leaves while A and C change places, so one transition both folds and slides.
    KeyedListScene scene(rowsOf({"A", "B", "C"}));
    scene.view.pump();
    scene.show(rowsOf({"C", "A"}));
    scene.view.pump();
    // Laid out as [B, C, A] already, but painted where each row was.
    EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"B", 40}, {"C", 80}}));

    scene.view.advance(100ms);
    const auto mid = scene.tops();
    // A is on its way down to 40, while B and C move up from the places where they were painted.
    EXPECT_GT(mid.at("A"), 0);
    EXPECT_LT(mid.at("B"), 40);
    EXPECT_LT(mid.at("C"), 80);
    // B fades at the same time as it slides.
    EXPECT_LT(scene.opacityAt(mid.at("B") + 1), 0.99);

    scene.view.advance(400ms);
    EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 40}, {"C", 0}}));
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(KeyedAnimatedList, FiftyChangesFadeAndFiftyOneApplyAtOnce)
{
    struct Case {
        const char* name;
        int fresh;
        bool fades;
    };
    for (const Case& c : {Case{"fifty", 20, true}, Case{"fifty-one", 21, false}}) {
        SCOPED_TRACE(c.name);
        // 40 rows of 8 all show; the change keeps k30..k39 and adds new ones at the end.
        KeyedListScene scene(numbered(0, 40, 8));
        scene.view.pump();
        // 30 rows leave in both cases, so 20 new ones make 50 changes and 21 make 51. The new keys
        // start at k100 to stay clear of the old ones.
        auto next = std::make_shared<std::vector<Row>>(*numbered(30, 40, 8));
        const Rows fresh = numbered(100, 100 + c.fresh, 8);
        next->insert(next->end(), fresh->begin(), fresh->end());
        scene.show(next);
        scene.view.pump();
        const auto tops = scene.tops();
        // k0 is among the leaving rows: still in the tree when they fade, gone in the first frame
        // when the change applies at once.
        EXPECT_EQ(tops.contains("k0"), c.fades);
        // Survivors slide either way: k30 is still painted where it was.
        EXPECT_EQ(tops.at("k30"), 240);
        if (!c.fades) {
            // The ten kept rows take up 0 to 80 in the layout, so 84 is the middle of the first
            // new row. It must be solid straight away.
            EXPECT_NEAR(scene.opacityAt(10 * 8 + 4), 1.0, 0.01);
        }
        scene.view.advance(500ms);
        EXPECT_EQ(scene.tops().at("k30"), 0);
        EXPECT_FALSE(scene.tops().contains("k0"));
    }
}

TEST(KeyedAnimatedList, ClearingFortyRowsFadesThemAllAndSixtyGoAtOnce)
{
    // The limit on changes also holds when nothing remains: 40 leaving rows are within 50, and 60
    // are over it.
    for (int count : {40, 60}) {
        SCOPED_TRACE(count);
        KeyedListScene scene(numbered(0, count, 8));
        scene.view.pump();
        scene.show(std::make_shared<std::vector<Row>>());
        scene.view.advance(150ms);
        const std::size_t built = scene.tops().size();
        if (count == 40) {
            EXPECT_EQ(built, 40u);
            // By now each row is only a small part of its 8 pixels high, so this point lies
            // somewhere in the stack and not surely in the first row. Any row will do, as they all
            // fade together.
            EXPECT_GT(scene.opacityAt(2), 0.05);
            EXPECT_LT(scene.opacityAt(2), 0.95);
        } else {
            EXPECT_EQ(built, 0u);
        }
        scene.view.advance(200ms);
        EXPECT_TRUE(scene.tops().empty());
    }
}

TEST(KeyedAnimatedList, TheSameKeysSlideOnlyRowsThatMovedAPixelOrMore)
{
    struct Case {
        const char* name;
        double firstHeight;
        double paintedTopOfB;
    };
    // Only A's height changes, and that moves B from 40 to 60 or to 40.5. The first move is
    // painted from the old place; the second is under a pixel, so B is painted at 40.5 at once.
    const Case cases[] = {
        {"a row that moved 20 starts where it was", 60, 40},
        {"a row that moved half a pixel goes straight there", 40.5, 40.5},
    };
    for (const Keying keying : kKeyings) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(keying)) + ": " + c.name);
            KeyedListScene scene(rowsOf({"A", "B"}), keying);
            scene.view.pump();
            auto next = std::make_shared<std::vector<Row>>(*rowsOf({"A", "B"}));
            (*next)[0].height = c.firstHeight;
            scene.show(next);
            scene.view.pump();
            EXPECT_DOUBLE_EQ(scene.tops().at("B"), c.paintedTopOfB);
            scene.view.advance(400ms);
            EXPECT_DOUBLE_EQ(scene.tops().at("B"), c.firstHeight);
            EXPECT_TRUE(scene.view.isIdle());
        }
    }
}

TEST(KeyedAnimatedList, TheSameListObjectChangedInPlaceChangesNothing)
{
    auto rows = std::make_shared<std::vector<Row>>(*rowsOf({"A", "B", "C"}));
    KeyedListScene scene(rows);
    scene.view.pump();
    // Changes the vector behind the list's back. The next `show` hands in the same pointer, which
    // the list takes as no change, so B stays on show.
    rows->erase(rows->begin() + 1);
    scene.show(rows);
    scene.view.advance(400ms);
    EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"B", 40}, {"C", 80}}));
}

TEST(KeyedAnimatedList, AListNeverChangedInPlaceIsKeptAsHandedIn)
{
    const auto heldAfterShowing = [](KeyedItemsChange change) {
        const Rows rows = rowsOf({"A", "B"});
        // Starts with other rows, so that `rows` arrives as a change to a list already on show and
        // not as its first display.
        KeyedListScene scene(rowsOf({"A"}), Keying::AfterTheShown, change);
        scene.view.pump();
        scene.show(rows);
        scene.view.pump();
        EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"B", 40}}));
        // The count is read while the scene is still alive, since the return value is formed
        // before the locals are destroyed. The two results are compared only with each other, so
        // the references held by the component and by this function cancel out.
        return rows.use_count();
    };
    // The list's state holds the very object besides the component that handed it in.
    EXPECT_EQ(heldAfterShowing(KeyedItemsChange::Never),
              heldAfterShowing(KeyedItemsChange::InPlace) + 1);
}

TEST(KeyedAnimatedList, ScrollingBetweenTwoChangesSlidesNothing)
{
    KeyedListScene scene(numbered(0, 40, 40));
    scene.view.pump();
    // A new object with the same keys, so the list goes through a change before the scroll; the
    // next one must not slide the rows from where they stood then.
    scene.show(numbered(0, 40, 40));
    scene.view.advance(400ms);
    scene.controller.jumpTo(200);
    scene.view.pump();
    const auto before = scene.tops();
    // Row 5 starts at 5 × 40 = 200, exactly the scroll offset, so it is painted at the top of the
    // view.
    ASSERT_EQ(before.at("k5"), 0);
    scene.show(numbered(0, 40, 40));
    scene.view.pump();
    // The scroll moved every row by 200 on screen, but none moved within the list, so none may
    // slide.
    EXPECT_EQ(scene.tops(), before);
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(KeyedAnimatedList, AChangeDuringATransitionFinishesItFirst)
{
    for (const Keying keying : kKeyings) {
        SCOPED_TRACE(nameOf(keying));
        KeyedListScene scene(rowsOf({"A", "B"}), keying);
        scene.view.pump();
        scene.show(rowsOf({"A", "C"}));
        scene.view.advance(100ms);
        ASSERT_TRUE(scene.tops().contains("B"));
        // Arrives while B is still leaving and C still entering. The running transition jumps to
        // its end, and the new one starts from A and C at rest.
        scene.show(rowsOf({"A", "C", "D"}));
        scene.view.pump();
        // B is gone at once and C stands at full size; only D enters.
        const auto tops = scene.tops();
        EXPECT_FALSE(tops.contains("B"));
        EXPECT_EQ(tops.at("C"), 40);
        EXPECT_EQ(tops.at("D"), 80);
        // 60 is the middle of C, already solid, while D at 80 has only just begun to appear.
        EXPECT_NEAR(scene.opacityAt(60), 1.0, 0.01);
        EXPECT_LT(scene.opacityAt(81), 0.05);
    }
}

TEST(KeyedAnimatedList, ARepeatedKeyShowsItsFirstItemOnce)
{
    for (const Keying keying : kKeyings) {
        SCOPED_TRACE(nameOf(keying));
        // The repeat of A has another height, 10, to set it apart from the first item, which is
        // the one to be shown.
        auto rows =
            std::make_shared<std::vector<Row>>(std::vector<Row>{{"A", 40}, {"B", 40}, {"A", 10}});
        KeyedListScene scene(rows, keying);
        scene.view.pump();
        EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"B", 40}}));
        // B leaves; the repeat stays dropped once the list has settled.
        scene.show(std::make_shared<std::vector<Row>>(std::vector<Row>{{"A", 40}, {"A", 10}}));
        // Runs past the end of the transition, because the settled list must leave out the repeat
        // just as the merged rows did.
        scene.view.advance(400ms);
        EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}}));
    }
}

} // namespace
} // namespace lumiq
