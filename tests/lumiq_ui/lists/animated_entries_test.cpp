/*
 * Checks how list entries and bars move in and out: the layout during a change, the tree after it,
 * and the presses and positions seen on the way. `EntriesScene` turns a list of names into keyed
 * rows, so a later list is matched to the rows already there. The visibility tests wrap a
 * two-coloured child in a tagged box and read its size and its pixels. Time passes only through
 * the headless view, so each test shows new content, advances by fixed steps and then compares.
 */
#include "lumiq_ui/lists/animated_entries.h"
#include "lumiq_ui/lists/animated_visibility.h"
#include "lumiq_ui/lists/entry_transitions.h"
#include "lumiq_ui/lists/item_position.h"

#include "tests/lumiq_ui/lists/row_tag.h"
#include "tests/support/build_probe.h"

#include "toolkit/animation/curves.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_facts.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"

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
using testing::rowTagsUnder;

// Entries 40 high that record their place in the group and their presses.
class EntriesScene {
public:
    // Members are ready before the constructor body runs, so `show` can use `view` although it is
    // declared further down.
    explicit EntriesScene(std::vector<std::string> names) { show(std::move(names)); }

    void show(std::vector<std::string> names)
    {
        std::vector<toolkit::ComponentPtr> children;
        for (const std::string& name : names) {
            toolkit::PointerListenerCallbacks callbacks;
            // The name is captured by value because the list it comes from is gone when `show`
            // returns, while the callback lives on in the view.
            callbacks.onDown = [this, name](const toolkit::PointerEvent&) {
                presses.push_back(name);
            };
            children.push_back(std::make_shared<toolkit::Listener>(
                callbacks,
                std::make_shared<RowTag>(
                    name, toolkit::ConstrainedBox::sized(
                              200, 40,
                              pelaxon::testing::probe([this, name](toolkit::BuildContext& context) {
                                  // Records are overwritten but never erased, so a name that has
                                  // left keeps the last place it was built with.
                                  if (const auto position = ItemPositionProvider::maybeOf(context))
                                      positions[name] = *position;
                              }))),
                toolkit::HitTestBehavior::Opaque, toolkit::Key::value(name)));
        }
        // Aligned to the top left, the group starts at 0, so the tops below are plain multiples of
        // 40.
        view.setContent(std::make_shared<toolkit::Align>(
            std::make_shared<AnimatedEntries>(std::move(children),
                                              AnimatedEntries::Positioned::Yes),
            toolkit::Alignment::topLeft));
    }

    std::map<std::string, double> tops() { return paintedTops(view.root().renderView()); }

    toolkit::HeadlessView view{{300, 400}};
    std::map<std::string, ItemPosition> positions;
    std::vector<std::string> presses;
};

TEST(AnimatedEntries, AFirstListShowsFullyWithoutMoving)
{
    EntriesScene scene({"A", "B", "C"});
    scene.view.pump();
    EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"B", 40}, {"C", 80}}));
    EXPECT_EQ(scene.positions.at("A"), ItemPosition::Start);
    EXPECT_EQ(scene.positions.at("B"), ItemPosition::Middle);
    EXPECT_EQ(scene.positions.at("C"), ItemPosition::End);
    // Idle after a single frame: the first list starts no entrance animation.
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(AnimatedEntries, ALeavingEntryFoldsAwayIgnoringTapsWhileTheOthersTakeNewPlaces)
{
    EntriesScene scene({"A", "B", "C"});
    scene.view.pump();
    scene.show({"A", "C"});
    scene.view.pump();
    EXPECT_EQ(scene.positions.at("A"), ItemPosition::Start);
    EXPECT_EQ(scene.positions.at("C"), ItemPosition::End);
    // B was the middle one before it left and is still reported so, although A and C now form a
    // group of two.
    EXPECT_EQ(scene.positions.at("B"), ItemPosition::Middle);

    scene.view.advance(150ms);
    const auto mid = scene.tops();
    ASSERT_TRUE(mid.contains("B"));
    // C moves from 80 to 40 as B folds, so between 45 and 75 it is clearly under way. B's top is
    // at 40, so it still shows at least 5 of its height.
    EXPECT_GT(mid.at("C"), 45);
    EXPECT_LT(mid.at("C"), 75);
    // With C below 45 ruled out, y = 42 falls on the remaining strip of B and not on a neighbour.
    scene.view.tap({100, 42});
    EXPECT_TRUE(scene.presses.empty());

    scene.view.advance(200ms);
    // 350 ms after the change the exit is over, and B is gone from the tree, not just folded to
    // nothing.
    EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"C", 40}}));
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(AnimatedEntries, AnEntryComingBackWhileLeavingTurnsBackAndStays)
{
    EntriesScene scene({"A", "B", "C"});
    scene.view.pump();
    scene.show({"A", "C"});
    scene.view.advance(150ms);
    const double folded = scene.tops().at("C");
    // Makes sure the exit has really begun; otherwise the return below would prove nothing.
    ASSERT_LT(folded, 80);

    scene.show({"A", "B", "C"});
    scene.view.advance(50ms);
    const double reopening = scene.tops().at("C");
    // The row opens again from the height it had reached. A restart from zero would put C near 40,
    // and a jump to the end would put it at 80.
    EXPECT_GT(reopening, folded);
    EXPECT_LT(reopening, 80);

    // Well past the end of the exit it began: B is back for good.
    scene.view.advance(500ms);
    EXPECT_EQ(scene.tops(), (std::map<std::string, double>{{"A", 0}, {"B", 40}, {"C", 80}}));
    EXPECT_EQ(scene.positions.at("B"), ItemPosition::Middle);
    // y = 60 lies in the middle of B, between 40 and 80. The press arrives, so the block on taps
    // during the exit has been lifted.
    scene.view.tap({100, 60});
    EXPECT_EQ(scene.presses, std::vector<std::string>{"B"});
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(AnimatedEntries, UnderReducedMotionEveryChangeIsImmediate)
{
    EntriesScene scene({"A", "B", "C"});
    toolkit::MediaFacts facts = scene.view.root().mediaFacts();
    facts.disableAnimations = true;
    // Set before the first frame, so the entries are built under reduced motion from the start.
    scene.view.setMediaFacts(facts);
    scene.view.pump();
    scene.show({"A", "C", "D"});
    scene.view.pump();
    const auto tops = scene.tops();
    // C at 40 means B takes no height after one frame, and D at 80 means C has its full 40.
    // Whether B is still in the tree is left open until the next step.
    EXPECT_EQ(tops.at("C"), 40);
    EXPECT_EQ(tops.at("D"), 80);
    // Removed once the frame that ended its exit is over.
    scene.view.advance(20ms);
    EXPECT_FALSE(scene.tops().contains("B"));
    scene.view.advance(100ms);
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(EntryTransitions, PlacesEntriesAroundTrailingRowsAndKeepsALeavingOnesPlace)
{
    toolkit::HeadlessView view({100, 100});
    // Used without any components: the scheduler and a factory for animation controllers are
    // enough, and time does not advance in this test, so a leaving entry stays leaving.
    EntryTransitions<std::string> transitions(
        view.scheduler(),
        [&view](toolkit::AnimationControllerOptions options) {
            return std::make_unique<toolkit::AnimationController>(view.scheduler(), options);
        },
        {});
    transitions.assignPositions({"A", "B"});
    EXPECT_EQ(transitions.positionOf("A"), ItemPosition::Start);
    EXPECT_EQ(transitions.positionOf("B"), ItemPosition::End);
    // An entry that was never placed is answered with Middle instead of an error.
    EXPECT_EQ(transitions.positionOf("unknown"), ItemPosition::Middle);

    transitions.leave("A", 300ms);
    // The 1 counts a row after the entries, such as an add button. With A leaving, B is the only
    // entry that stays: first, but not last because of that row, hence Start. Without the row it
    // is both.
    transitions.assignPositions({"A", "B"}, 1);
    EXPECT_EQ(transitions.positionOf("A"), ItemPosition::Start) << "kept while it leaves";
    EXPECT_EQ(transitions.positionOf("B"), ItemPosition::Start) << "an add row follows it";
    transitions.assignPositions({"A", "B"});
    EXPECT_EQ(transitions.positionOf("B"), ItemPosition::StartAndEnd);

    // The merge keeps gone entries before their old successors, or at the end.
    const auto same = [](const std::string& entry) { return entry; };
    using Merge = EntryTransitions<std::string>;
    // B is gone and goes before C, its old successor, wherever C stands now. D had no successor,
    // so it goes to the end. The new order of C before A is kept.
    EXPECT_EQ(Merge::merge(same, std::vector<std::string>{"C", "A"},
                           std::vector<std::string>{"A", "B", "C", "D"}),
              (std::vector<std::string>{"B", "C", "A", "D"}));
}

// A child 100 × 40 whose halves differ: red and blue side by side for the side bar, above each
// other for the bottom bar.
toolkit::ComponentPtr halves(VisibilityMotion motion, const std::string& name = "child")
{
    const bool sideBySide = motion == VisibilityMotion::Sidebar;
    const QSizeF half = sideBySide ? QSizeF(50, 40) : QSizeF(100, 20);
    std::vector<toolkit::ComponentPtr> parts{
        toolkit::ConstrainedBox::sized(half.width(), half.height(),
                                       toolkit::DecoratedBox::colored(toolkit::Color{0xFFFF0000})),
        toolkit::ConstrainedBox::sized(half.width(), half.height(),
                                       toolkit::DecoratedBox::colored(toolkit::Color{0xFF0000FF}))};
    toolkit::FlexOptions options;
    // Takes only the length of the two parts, 50 + 50 across or 20 + 20 down, so the child is 100
    // by 40 whatever room it is given.
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    return std::make_shared<RowTag>(name, sideBySide
                                              ? toolkit::Flex::row(std::move(parts), options)
                                              : toolkit::Flex::column(std::move(parts), options));
}

// The visibility box, tagged, at the top left of a white page, loose both ways.
toolkit::ComponentPtr visibilityScene(bool visible, VisibilityMotion motion,
                                      toolkit::ComponentPtr child)
{
    // The white page is what the half-transparent child blends with; the expected colours below
    // are worked out over white.
    return toolkit::DecoratedBox::colored(
        toolkit::Color{0xFFFFFFFF},
        std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::Align>(
                std::make_shared<RowTag>(
                    "box", std::make_shared<AnimatedVisibility>(visible, motion, std::move(child))),
                toolkit::Alignment::topLeft, 1.0, 1.0),
            toolkit::Alignment::topLeft));
}

// The time at which the showing curve stands at one half.
std::chrono::milliseconds halfShown()
{
    double low = 0;
    double high = 1;
    for (int i = 0; i < 40; ++i) {
        // The conditional picks the variable to assign: a value still below one half moves `low`
        // up to the middle, any other moves `high` down.
        const double mid = (low + high) / 2;
        (toolkit::curves::standardDecelerate().transform(mid) < 0.5 ? low : high) = mid;
    }
    return std::chrono::milliseconds(static_cast<int>(low * 300));
}

TEST(AnimatedVisibility, HalfShownTheBoxShowsTheHalfOfTheChildNearestItsEdge)
{
    struct Case {
        const char* name;
        VisibilityMotion motion;
        // The colour that shows inside the half-shown box.
        QRgb shows;
    };
    const Case cases[] = {
        {"the side bar shows its right half", VisibilityMotion::Sidebar, qRgb(0, 0, 255)},
        {"the bottom bar shows its top half", VisibilityMotion::BottomNavigation, qRgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::HeadlessView view({300, 300});
        // Built hidden first, because the test needs the change from hidden to visible to run the
        // animation.
        view.setContent(visibilityScene(false, c.motion, halves(c.motion)));
        view.pump();
        view.setContent(visibilityScene(true, c.motion, halves(c.motion)));
        view.pump();
        view.advance(halfShown());
        const QImage image = view.render();
        const QSizeF box = rowTagsUnder(view.root().renderView()).at("box")->size();
        const bool sidebar = c.motion == VisibilityMotion::Sidebar;
        // The shown share is measured from the box, not assumed to be 0.5, since the time was cut
        // to whole milliseconds. The opacity is then checked against this same value.
        const double v = sidebar ? box.width() / 100 : box.height() / 40;
        EXPECT_NEAR(v, 0.5, 0.1);
        // Across its axis the box takes all the room it is given.
        EXPECT_EQ(sidebar ? box.height() : box.width(), 300);
        // Inside the box, near its start: the child's far half, at opacity v over white.
        const QColor probe(image.pixel(sidebar ? 2 : 50, sidebar ? 20 : 2));
        const QColor full(c.shows);
        // Blending over white: at v = 0.5 blue gives red 1 - 0.5 * 1 = 0.5 and blue 1. The 0.02
        // allows for about five steps of an 8-bit channel.
        EXPECT_NEAR(probe.redF(), 1 - v * (1 - full.redF()), 0.02);
        EXPECT_NEAR(probe.blueF(), 1 - v * (1 - full.blueF()), 0.02);
        // Outside the box nothing is painted.
        EXPECT_EQ(QColor(image.pixel(sidebar ? 80 : 50, sidebar ? 20 : 35)), QColor(Qt::white));
    }
}

TEST(AnimatedVisibility, FirstBuiltHiddenItIsAnEmptyBox)
{
    toolkit::HeadlessView view({300, 300});
    view.setContent(
        visibilityScene(false, VisibilityMotion::Sidebar, halves(VisibilityMotion::Sidebar)));
    view.pump();
    const auto tags = rowTagsUnder(view.root().renderView());
    // Even across its axis, where the half-shown box takes all 300, nothing is taken when hidden.
    // The child is not in the tree at all, rather than there at size zero.
    EXPECT_EQ(tags.at("box")->size(), QSizeF(0, 0));
    EXPECT_FALSE(tags.contains("child"));
    EXPECT_TRUE(view.isIdle());
}

TEST(AnimatedVisibility, HidingKeepsItsChildUntilShownAgain)
{
    const VisibilityMotion motion = VisibilityMotion::BottomNavigation;
    toolkit::HeadlessView view({300, 300});
    view.setContent(visibilityScene(true, motion, halves(motion, "first")));
    view.pump();
    // The render object's address stands for the child's identity: the same address later means
    // the child was kept and not replaced.
    const toolkit::RenderObject* first = rowTagsUnder(view.root().renderView()).at("first");

    // Hidden half way, then shown again: the same child turns back without being rebuilt.
    view.setContent(visibilityScene(false, motion, halves(motion, "first")));
    view.advance(150ms);
    // Checks that hiding is under way, so that showing again really reverses a running animation.
    EXPECT_LT(rowTagsUnder(view.root().renderView()).at("box")->size().height(), 40);
    view.setContent(visibilityScene(true, motion, halves(motion, "first")));
    view.advance(400ms);
    auto tags = rowTagsUnder(view.root().renderView());
    EXPECT_EQ(tags.at("first"), first);
    // Fully shown, it has the child's 40 in height and all 300 across.
    EXPECT_EQ(tags.at("box")->size(), QSizeF(300, 40));

    // A child handed over while hiding shows only once visible again.
    view.setContent(visibilityScene(false, motion, halves(motion, "first")));
    view.advance(100ms);
    view.setContent(visibilityScene(false, motion, halves(motion, "second")));
    view.pump();
    tags = rowTagsUnder(view.root().renderView());
    // The box keeps the outgoing child while it shrinks, so the content does not switch to
    // "second" in view of the user.
    EXPECT_TRUE(tags.contains("first"));
    EXPECT_FALSE(tags.contains("second"));
    view.advance(400ms);
    // Once hidden, the child is dropped as well, and "second" is not built in its place until the
    // box is shown.
    EXPECT_TRUE(rowTagsUnder(view.root().renderView()).size() == 1) << "only the box is left";
    view.setContent(visibilityScene(true, motion, halves(motion, "second")));
    view.advance(400ms);
    EXPECT_TRUE(rowTagsUnder(view.root().renderView()).contains("second"));
    EXPECT_TRUE(view.isIdle());
}

} // namespace
} // namespace lumiq
