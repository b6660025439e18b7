/*
 * Checks how elements, their states and their render boxes live through content changes: kept,
 * moved, rebuilt or disposed. Most tests show one tree after another through the fixture and read
 * the shared log, in which probes note init, build and dispose in the order they happen. Where
 * identity matters, a key gives access to the current state and render box, which are compared
 * with those of an earlier frame. Further tests cover layout builders, lazy lists and semantics
 * data.
 */
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"

#include "tests/toolkit/widgets/probes.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using testing::LifeProbe;
using testing::LifeProbeState;

// Holds one 200 by 200 view and the log that the probes write to.
class ElementTreeTest : public ::testing::Test {
protected:
    // Runs a frame after setting the content, so builds, layout and disposals have happened when a
    // test looks at the result.
    void show(ComponentPtr content)
    {
        view.setContent(std::move(content));
        view.pump();
    }
    // Without a key the probe is matched by its place in the tree; with one it can be followed
    // when it moves.
    ComponentPtr probe(const std::string& name, Key key = {})
    {
        return std::make_shared<LifeProbe>(name, log, std::move(key));
    }

    // Declared before the view: tearing the view down disposes states, which still log.
    std::vector<std::string> log;
    HeadlessView view{{200, 200}};
};

TEST_F(ElementTreeTest, GlobalKeyMovesASubtreeWithItsStateToAnotherParent)
{
    GlobalKey key;
    // The padding and the align are there in both variants and just the keyed probe changes sides,
    // so the key is used once per tree and both parents stay.
    const auto inLeft = [&](bool left) {
        return Flex::row({
            std::make_shared<Padding>(EdgeInsets::all(1),
                                      left ? probe("moving", key.key()) : nullptr),
            std::make_shared<Align>(left ? nullptr : probe("moving", key.key())),
        });
    };
    show(inLeft(true));
    auto* before = key.currentState<LifeProbeState>();
    ASSERT_NE(before, nullptr);
    // The serial is kept apart from the pointer, because a new state could by chance be created at
    // the address of an old one.
    const int serial = before->serial();

    show(inLeft(false));
    auto* after = key.currentState<LifeProbeState>();
    EXPECT_EQ(after, before);
    EXPECT_EQ(after->serial(), serial);
    // One init, no dispose, and a second build because the second tree brings a new probe
    // component.
    EXPECT_EQ(log, (std::vector<std::string>{"init moving", "build moving", "build moving"}));
    // Its render box moved along and sits in the new parent, laid out there.
    RenderBox* box = key.currentRenderBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->needsLayout());
    // The empty padding still takes 1 + 1 = 2 in width, which gives x. The box is 10 high and
    // centred in 200, so y is (200 - 10) / 2 = 95.
    EXPECT_EQ(box->transformTo(nullptr).map(QPointF()), QPointF(2, 95));

    // Moving back, before the old parent is updated, works the same way.
    show(inLeft(true));
    EXPECT_EQ(key.currentState<LifeProbeState>(), before);
    EXPECT_EQ(std::count(log.begin(), log.end(), "init moving"), 1);
}

TEST_F(ElementTreeTest, GlobalKeyKeepsTheSubtreeWhenItsParentIsReplacedByAnother)
{
    // Each step replaces the parent above the keyed subtree by one of another type (or by none),
    // so the subtree is taken back from the inactive elements while its render box still hangs
    // under the parent being replaced.
    GlobalKey key;
    const auto keyed = [&] { return probe("moving", key.key()); };
    const auto padded = [](ComponentPtr child) {
        return std::make_shared<Padding>(EdgeInsets::all(2), std::move(child));
    };
    // The transform is the identity: it adds a parent of another type without moving anything.
    const auto turned = [](ComponentPtr child) {
        return std::make_shared<Transform>(QTransform(), std::move(child));
    };
    show(turned(keyed()));
    auto* state = key.currentState<LifeProbeState>();
    ASSERT_NE(state, nullptr);
    // Each step starts from the tree the one before left behind, so the order decides which parent
    // gives way to which. The first step, for example, takes the transform away and leaves the
    // keyed probe at the top.
    const std::vector<std::function<ComponentPtr()>> steps{
        [&] { return keyed(); },
        [&] { return turned(keyed()); },
        [&] { return padded(turned(keyed())); },
        [&] { return padded(keyed()); },
        [&] { return std::make_shared<Align>(keyed()); },
        [&] { return Flex::row({std::make_shared<Align>(keyed())}); },
        [&] { return std::make_shared<Stack>(std::vector<ComponentPtr>{padded(keyed())}); },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        show(steps[i]());
        EXPECT_EQ(key.currentState<LifeProbeState>(), state);
        ASSERT_NE(key.currentRenderBox(), nullptr);
        // A box that was moved but not laid out under its new parent would still be marked here.
        EXPECT_FALSE(key.currentRenderBox()->needsLayout());
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "init moving"), 1);
}

TEST_F(ElementTreeTest, KeyedChildrenKeepTheirStatesWhenReordered)
{
    GlobalKey a;
    GlobalKey b;
    // The third probe has no key and no counterpart in the next tree, so its state is disposed
    // while the keyed two swap places.
    show(Flex::column({probe("a", a.key()), probe("b", b.key()), probe("plain")}));
    auto* stateA = a.currentState<LifeProbeState>();
    auto* stateB = b.currentState<LifeProbeState>();
    show(Flex::column({probe("b", b.key()), probe("a", a.key())}));
    EXPECT_EQ(a.currentState<LifeProbeState>(), stateA);
    EXPECT_EQ(b.currentState<LifeProbeState>(), stateB);
    EXPECT_EQ(b.currentRenderBox()->transformTo(nullptr).map(QPointF()).y(), 0);
    // b now comes first and is 10 high, so a starts at y = 10.
    EXPECT_EQ(a.currentRenderBox()->transformTo(nullptr).map(QPointF()).y(), 10);
    EXPECT_NE(std::find(log.begin(), log.end(), "dispose plain"), log.end());
}

TEST_F(ElementTreeTest, ValueKeysMatchAmongSiblingsAndAChangedKeyReplacesTheState)
{
    show(Flex::column({probe("x", Key::value(1)), probe("y", Key::value(2))}));
    // The swapped order must not create states: keys 1 and 2 are found again among the siblings.
    show(Flex::column({probe("y", Key::value(2)), probe("x", Key::value(1))}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "init x"), 1);
    // Type, name and position of x stay the same, but its key goes from 1 to 3. That alone ends
    // the old state and starts a new one, hence two inits and one dispose.
    show(Flex::column({probe("y", Key::value(2)), probe("x", Key::value(3))}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "init x"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "dispose x"), 1);
}

TEST_F(ElementTreeTest, LayoutBuilderRebuildsWhenItsConstraintsChange)
{
    std::vector<double> widths;
    const auto content = std::make_shared<LayoutBuilder>(
        [&](BuildContext&, const BoxConstraints& constraints) -> ComponentPtr {
            // Records one entry per call of the builder, so the list shows both how often it ran
            // and with which width.
            widths.push_back(constraints.maxWidth);
            return ConstrainedBox::sized(constraints.maxWidth / 2, 20);
        });
    show(std::make_shared<Align>(content, Alignment::topLeft));
    // A new align around the same builder object under unchanged constraints: the builder must not
    // run again.
    show(std::make_shared<Align>(content, Alignment::topLeft));
    EXPECT_EQ(widths, (std::vector<double>{200}));

    MediaFacts facts = view.root().mediaFacts();
    facts.size = {300, 200};
    // Resizes the view without setting content, so the second entry, 300, comes from the changed
    // constraints.
    view.setMediaFacts(facts);
    view.pump();
    EXPECT_EQ(widths, (std::vector<double>{200, 300}));
    EXPECT_EQ(view.root().renderView().size(), QSizeF(300, 200));
}

TEST_F(ElementTreeTest, AChildALayoutBuilderDropsIsDisposedBeforeThatFramesPostFrameCallbacks)
{
    // What a post-frame callback frees (a controller the dropped child still listens to) must
    // outlive the child's dispose.
    const auto content = std::make_shared<LayoutBuilder>(
        [&](BuildContext&, const BoxConstraints& constraints) -> ComponentPtr {
            const bool wide = constraints.maxWidth > 250;
            // The two widths, 200 and 300, lie on either side of 250. Differing keys make the
            // switch replace the child; with equal keys the probe would be updated and nothing
            // disposed.
            return probe(wide ? "wide" : "narrow", Key::value(wide ? 1 : 0));
        });
    show(content);
    MediaFacts facts = view.root().mediaFacts();
    facts.size = {300, 200};
    view.setMediaFacts(facts);
    // Registered before the pump, so it belongs to the same frame that drops the narrow child.
    view.scheduler().addPostFrameCallback([this](FrameTime) { log.push_back("post-frame"); });
    view.pump();
    // The new child is built before the old one is disposed, and both come before the callback.
    EXPECT_EQ(log, (std::vector<std::string>{"init narrow", "build narrow", "init wide",
                                             "build wide", "dispose narrow", "post-frame"}));
}

TEST_F(ElementTreeTest, RemovingAStatefulSubtreeDisposesItAfterItsChildren)
{
    show(probe("gone"));
    show(ConstrainedBox::sized(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"init gone", "build gone", "dispose gone"}));
    // The root keeps the size of the view, whatever its content asks for.
    EXPECT_EQ(view.root().renderView().size(), QSizeF(200, 200));
}

// A stateful parent that logs its dispose, around the child it is given.
class DisposeLogger final : public StatefulComponent {
public:
    // Keeps the address of the log, so the vector must outlive the component and its state.
    DisposeLogger(std::vector<std::string>& log, ComponentPtr child)
        : m_log(&log), m_child(std::move(child))
    {}
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    friend class DisposeLoggerState;
    std::vector<std::string>* m_log;
    ComponentPtr m_child;
};

// Passes the given child through unchanged and so adds just a state above it, whose dispose can be
// placed in the log relative to those of the rows.
class DisposeLoggerState final : public StateOf<DisposeLogger> {
public:
    ComponentPtr build(BuildContext&) override { return component().m_child; }

protected:
    // Reaches the log through the component, which must therefore still be attached when the state
    // is disposed.
    void dispose() override { component().m_log->push_back("dispose page"); }
};

std::unique_ptr<State> DisposeLogger::createState() const
{
    return std::make_unique<DisposeLoggerState>();
}

TEST_F(ElementTreeTest, RemovingALazyListDisposesItsRowsBeforeTheStatesAboveIt)
{
    SliverChildBuilderDelegate rows;
    // Two rows, each 10 high, fit into the view, so both are built and both have a state to
    // dispose.
    rows.childCount = 2;
    rows.builder = [this](BuildContext&, int index) {
        return probe("row" + std::to_string(index));
    };
    show(std::make_shared<DisposeLogger>(
        log, std::make_shared<ListView>(ScrollViewOptions{}, std::move(rows))));
    // Drops the init and build entries, so that what follows is the order of the removal alone.
    log.clear();
    show(ConstrainedBox::sized(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"dispose row0", "dispose row1", "dispose page"}));
}

TEST_F(ElementTreeTest, SemanticsStayAsDataOnTheRenderTree)
{
    SemanticsData data;
    data.label = "Save";
    data.isButton = true;
    show(std::make_shared<Semantics>(data, ConstrainedBox::sized(40, 20)));
    // The second tree differs in this one flag, so the check below also proves that an update
    // reaches the existing tree.
    data.isEnabled = false;
    show(std::make_shared<Semantics>(data, ConstrainedBox::sized(40, 20)));
    // Read after the second frame, from the render object directly below the root.
    const SemanticsData* annotated = view.root().renderView().child()->semantics();
    ASSERT_NE(annotated, nullptr);
    EXPECT_EQ(annotated->label, "Save");
    EXPECT_EQ(annotated->isButton, true);
    EXPECT_EQ(annotated->isEnabled, false);
}

} // namespace
} // namespace toolkit
