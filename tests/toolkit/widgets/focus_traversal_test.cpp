/*
 * Drives keyboard focus through headless scenes and checks which node holds it after a key, a tap
 * or a rebuild. Most tests place labelled Focus components at fixed rectangles, mount them in a
 * view, put focus on a label, press a key and read the label of the primary node back. Labels are
 * the link between a scene and its expectations, so one scene must not use the same label twice.
 * Position matters as much as the label, because traversal orders nodes by where they lie. BareRow
 * leaves the components out and drives a FocusManager directly, to test how a kept order is
 * renewed.
 */
#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/rendering/render_padding.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/focus_render_component.h"
#include "toolkit/widgets/focus_traversal_policy.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/global_key.h"

#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using testing::filled;
using testing::layers;
using testing::placed;
using testing::viewOf;

// The label argument replaces whatever debugLabel the options carry, so callers set only the other
// fields. The options come by value because they are changed here and then moved into the
// component.
ComponentPtr focusable(const std::string& label, QRectF rect, FocusOptions options = {})
{
    options.debugLabel = label;
    return placed(rect, std::make_shared<Focus>(std::move(options), filled()));
}

// Gives an empty string when no node is primary. A primary node without a label reads the same, so
// a test that must tell them apart has to label its nodes.
std::string focused(HeadlessView& view)
{
    const FocusNode* primary = view.root().focusManager().primaryFocus();
    return primary ? primary->debugLabel() : "";
}

FocusNode* nodeLabelled(HeadlessView& view, const std::string& label)
{
    // The search calls itself, which a plain auto lambda cannot do by name, hence the
    // std::function. It goes depth first and tests a node before its children, so the outermost
    // match on the first matching branch wins. The result is null when no node carries the label.
    std::function<FocusNode*(FocusNode&)> find = [&](FocusNode& node) -> FocusNode* {
        if (node.debugLabel() == label)
            return &node;
        for (FocusNode* child : node.children()) {
            if (FocusNode* found = find(*child))
                return found;
        }
        return nullptr;
    };
    return find(view.root().focusManager().rootScope());
}

// A failed ASSERT returns from this helper only: the calling test is marked as failed but goes on
// to its next line. The label in the message tells which lookup missed.
void focusLabel(HeadlessView& view, const std::string& label)
{
    FocusNode* node = nodeLabelled(view, label);
    ASSERT_TRUE(node) << label;
    node->requestFocus();
}

// Nine 50×50 nodes, 60 apart, named by row and column.
ComponentPtr grid()
{
    // Row and column give both the name and the place: "12" lies at x = 10 + 2 * 60 = 130 and y =
    // 10 + 1 * 60 = 70. Neighbours are 10 apart and line up exactly, so an arrow has one obvious
    // target.
    std::vector<ComponentPtr> cells;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            cells.push_back(focusable(std::to_string(row) + std::to_string(column),
                                      QRectF(10 + column * 60, 10 + row * 60, 50, 50)));
    }
    return layers(std::move(cells));
}

TEST(FocusTraversal, ArrowsOnAGridReachTheNeighbourOrNothing)
{
    struct Case {
        const char* from;
        int key;
        const char* to;
    };
    // A case whose two labels are equal stands at an edge: the arrow has nowhere to go and focus
    // must stay, without wrapping round to the far side.
    const Case cases[] = {
        {"11", Qt::Key_Up, "01"},    {"11", Qt::Key_Down, "21"},  {"11", Qt::Key_Left, "10"},
        {"11", Qt::Key_Right, "12"}, {"00", Qt::Key_Up, "00"},    {"00", Qt::Key_Left, "00"},
        {"22", Qt::Key_Down, "22"},  {"22", Qt::Key_Right, "22"}, {"02", Qt::Key_Left, "01"},
        {"20", Qt::Key_Up, "10"},
    };
    auto view = viewOf(grid());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(c.key));
        // The cases share one view, so each sets its own start instead of relying on where the
        // previous one ended.
        focusLabel(*view, c.from);
        const bool moved = view->pressKey(c.key);
        EXPECT_EQ(focused(*view), c.to);
        // The result of pressKey must agree with the movement: true for "11" to "01", false for
        // "00" with Up, where the key finds no neighbour and is left unhandled.
        EXPECT_EQ(moved, std::string(c.from) != c.to);
    }
}

TEST(FocusTraversal, TabFollowsReadingOrderSkipsSkippedNodesAndLeavesHandingOverScopes)
{
    // Owned by the test rather than by a component, so that the tap handler can ask this very node
    // for focus. It is declared before the views that use it and therefore outlives each of them.
    FocusNode clickable("skipped");
    const auto scene = [&](TraversalEdgeBehavior edge) {
        FocusOptions skipped;
        skipped.node = &clickable;
        skipped.skipTraversal = true;
        GestureCallbacks click;
        // Focus on click is asked for explicitly, which skipTraversal does not prevent: that flag
        // only takes the node out of the Tab order.
        click.onTap = [&clickable] { clickable.requestFocus(); };
        FocusOptions scope;
        scope.kind = FocusKind::Scope;
        scope.edgeBehavior = edge;
        scope.debugLabel = "scope";
        // Listed out of reading order on purpose: the order comes from the positions.
        return layers({
            focusable("c", QRectF(250, 10, 50, 50)),
            focusable("a", QRectF(10, 10, 50, 50)),
            placed(QRectF(130, 10, 50, 50),
                   std::make_shared<Focus>(skipped,
                                           std::make_shared<GestureDetector>(click, filled()))),
            placed(QRectF(10, 100, 300, 60),
                   std::make_shared<Focus>(scope, layers({focusable("s2", QRectF(160, 0, 50, 50)),
                                                          focusable("s1", QRectF(0, 0, 50, 50))}))),
            focusable("d", QRectF(10, 200, 50, 50)),
        });
    };
    struct Case {
        const char* name;
        TraversalEdgeBehavior edge;
        const char* from;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> expected;
    };
    // By position the order is a, the skipped node, c, then the scope with s1 before s2, then d.
    // Going forward from "a" gives c, s1, s2, d and wraps to a; going backward from "d" gives the
    // reverse. A closed loop never reaches d: from s1 it alternates between s2 and s1.
    const Case cases[] = {
        {"forward, handing over",
         TraversalEdgeBehavior::ParentScope,
         "a",
         {},
         {"c", "s1", "s2", "d", "a"}},
        {"backward, handing over",
         TraversalEdgeBehavior::ParentScope,
         "d",
         Qt::ShiftModifier,
         {"s2", "s1", "c", "a", "d"}},
        {"closed loop", TraversalEdgeBehavior::ClosedLoop, "s1", {}, {"s2", "s1", "s2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = viewOf(scene(c.edge));
        focusLabel(*view, c.from);
        std::vector<std::string> visited;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Qt reports Shift+Tab as Key_Backtab, so a backward case needs the other key code as
            // well as the modifier.
            view->pressKey(c.modifiers ? Qt::Key_Backtab : Qt::Key_Tab, c.modifiers);
            visited.push_back(focused(*view));
        }
        EXPECT_EQ(visited, c.expected);
        // Tab skips it, a click still focuses it.
        view->tap({155, 35});
        view->advance(std::chrono::milliseconds(200));
        EXPECT_EQ(focused(*view), "skipped");
    }
}

TEST(FocusTraversal, DirectionalMemoryReturnsWhereTheMoveCameFrom)
{
    // "wide" spans 10 to 180, so its centre is x = 95, the same as the centre of "middle". "right"
    // has its centre at 155, so geometry alone would not choose it on the way down.
    auto view = viewOf(layers({
        focusable("wide", QRectF(10, 10, 170, 50)),
        focusable("left", QRectF(10, 100, 50, 50)),
        focusable("middle", QRectF(70, 100, 50, 50)),
        focusable("right", QRectF(130, 100, 50, 50)),
    }));
    focusLabel(*view, "right");
    view->pressKey(Qt::Key_Up);
    EXPECT_EQ(focused(*view), "wide");
    view->pressKey(Qt::Key_Down);
    EXPECT_EQ(focused(*view), "right");
    // Without the memory, geometry picks the best aligned.
    focusLabel(*view, "wide");
    // Focus was set by request this time, not by an arrow, so the earlier move up from "right" no
    // longer counts and Down goes to the aligned node.
    view->pressKey(Qt::Key_Down);
    EXPECT_EQ(focused(*view), "middle");
}

TEST(FocusTraversal, FocusReturnsToTheLastHolderWhenTheFocusedNodeGoesAway)
{
    const auto scene = [](bool withPopup) {
        std::vector<ComponentPtr> children{focusable("button", QRectF(10, 10, 50, 50))};
        if (withPopup) {
            FocusOptions scope;
            scope.kind = FocusKind::Scope;
            scope.debugLabel = "popup";
            children.push_back(placed(
                QRectF(100, 100, 100, 100),
                std::make_shared<Focus>(scope, layers({focusable("item", QRectF(0, 0, 50, 50))}))));
        }
        return layers(std::move(children));
    };
    auto view = viewOf(scene(true));
    // The order of these two requests is the history under test: "button" must have held focus
    // before "item" for there to be a holder to return to.
    focusLabel(*view, "button");
    focusLabel(*view, "item");
    EXPECT_EQ(focused(*view), "item");
    // The popup's scope and the focused item leave together. The tree changes only in the pump
    // that follows, so focus is read after it.
    view->setContent(scene(false));
    view->pump();
    EXPECT_EQ(focused(*view), "button");
}

TEST(FocusTree, ANodeFollowsItsFocusMovedByAGlobalKeyAndANodeSwappedAboveIt)
{
    // Both nodes are handed to the tree from outside and must outlive the view, which is why they
    // are declared before it.
    FocusNode first("first");
    FocusNode second("second");
    const GlobalKey moved;
    const auto tree = [&](bool underA, FocusNode* bNode) {
        FocusOptions inner;
        inner.debugLabel = "inner";
        // The global key lets the element move between the two boxes instead of being destroyed in
        // one and created in the other. Each call makes a new component, so the key is what
        // identifies it.
        const ComponentPtr leaf = std::make_shared<Focus>(inner, filled(), moved.key());
        FocusOptions a;
        a.debugLabel = "a";
        FocusOptions b;
        b.node = bNode;
        return layers(
            {placed(QRectF(0, 0, 50, 50), std::make_shared<Focus>(a, underA ? leaf : filled())),
             placed(QRectF(60, 0, 50, 50), std::make_shared<Focus>(b, underA ? filled() : leaf))});
    };
    auto view = viewOf(tree(true, &first));
    // This pointer is kept across the rebuilds below. It stays usable only because the keyed
    // element, and with it the node, survives the move.
    FocusNode* inner = nodeLabelled(*view, "inner");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->parent(), nodeLabelled(*view, "a"));

    view->setContent(tree(false, &first));
    view->pump();
    EXPECT_EQ(nodeLabelled(*view, "inner"), inner) << "the move keeps the element and its node";
    EXPECT_EQ(inner->parent(), &first);

    // Now the leaf stays where it is and only the node above it is exchanged, so the parent link
    // has to change although the inner element did not move.
    view->setContent(tree(false, &second));
    view->pump();
    EXPECT_EQ(inner->parent(), &second);
}

// A padded box whose element holds the focus node of its subtree.
class FocusHoldingPadding final : public FocusRenderComponent {
public:
    // A null focus means that the element holds no node, and the nodes below then attach to the
    // next one above.
    FocusHoldingPadding(const FocusOptions* focus, ComponentPtr child)
        : FocusRenderComponent(focus, onlyChild(std::move(child)))
    {}
    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext&) const override
    {
        return std::make_unique<RenderPadding>(EdgeInsets::all(10));
    }
};

TEST(FocusTree, ARenderElementHoldsANodeAsAFocusAroundItsChildWould)
{
    int activations = 0;
    std::vector<bool> changes;
    FocusOptions held;
    held.debugLabel = "held";
    held.actions = std::make_shared<const ActionMap>(
        ActionMap{actionFor<ActivateIntent>([&activations] { ++activations; })});
    // Records each change in order, so a repeated or missing notification shows up as well as a
    // wrong final state.
    held.onFocusChange = [&changes](bool focused) { changes.push_back(focused); };
    enum class Holder { WithNode, WithoutNode, Gone };
    const auto scene = [&](Holder holder) {
        std::vector<ComponentPtr> children{focusable("a", QRectF(10, 10, 50, 50))};
        // WithoutNode keeps the padded box and takes away only its options, while Gone drops the
        // box and everything in it. The first tests a node leaving a surviving element, the second
        // an element leaving the tree.
        if (holder != Holder::Gone) {
            children.push_back(placed(QRectF(100, 10, 120, 70),
                                      std::make_shared<FocusHoldingPadding>(
                                          holder == Holder::WithNode ? &held : nullptr,
                                          layers({focusable("inner", QRectF(50, 10, 30, 30))}))));
        }
        return layers(std::move(children));
    };
    auto view = viewOf(scene(Holder::WithNode));
    FocusNode* node = nodeLabelled(*view, "held");
    ASSERT_TRUE(node);
    EXPECT_EQ(nodeLabelled(*view, "inner")->parent(), node);
    // The node covers the whole padded box, 120 by 70, and not the 100 by 50 that the padding of
    // 10 leaves for the child.
    EXPECT_EQ(node->rect(), QRectF(100, 10, 120, 70));

    focusLabel(*view, "a");
    std::vector<std::string> visited;
    for (int i = 0; i < 2; ++i) {
        view->pressKey(Qt::Key_Tab);
        visited.push_back(focused(*view));
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"held", "a"}));

    // Focus inside counts as the node's; an intent raised inside finds the node's actions.
    focusLabel(*view, "inner");
    // Focus is on "inner", which has no actions of its own, so the activation must be looked up
    // through its ancestors to reach the map on "held".
    view->pressKey(Qt::Key_Return);
    EXPECT_EQ(activations, 1);
    // The first true comes from Tab landing on "held", the false from Tab going on to "a", and the
    // last true from focusing "inner" below it. Return changes no focus and adds nothing.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));

    // The node comes and goes with the component's options; the nodes below and their focus
    // follow.
    FocusNode* inner = nodeLabelled(*view, "inner");
    view->setContent(scene(Holder::WithoutNode));
    view->pump();
    EXPECT_EQ(nodeLabelled(*view, "held"), nullptr);
    // With its holder's node gone, "inner" hangs straight under the root scope and must not keep a
    // link to the old parent.
    EXPECT_EQ(inner->parent(), &view->root().focusManager().rootScope());
    EXPECT_EQ(focused(*view), "inner");
    view->setContent(scene(Holder::WithNode));
    view->pump();
    // The node is looked up by label again, since the one found at the start went away with the
    // options.
    ASSERT_TRUE(nodeLabelled(*view, "held"));
    EXPECT_EQ(inner->parent(), nodeLabelled(*view, "held"));
    EXPECT_EQ(focused(*view), "inner");

    view->setContent(scene(Holder::Gone));
    view->pump();
    EXPECT_EQ(nodeLabelled(*view, "held"), nullptr);
    // The focused "inner" left with the box, so focus falls back to "a", which held it earlier.
    EXPECT_EQ(focused(*view), "a");
}

// Three nodes in a row, straight under a manager's root, each where its rectangle says.
struct BareRow {
    // The rectangle providers capture this, so a BareRow must stay where it was built and must not
    // be copied or moved.
    BareRow()
    {
        for (int i = 0; i < 3; ++i) {
            // The provider reads the array at each call, so a test can move a node by writing to
            // rects. Nothing announces such a write; the manager has to be told separately.
            nodes[i].setRectProvider([this, i] { return rects[i]; });
            nodes[i].attach(manager.rootScope());
        }
        nodes[0].requestFocus();
    }

    // Calls the policy directly instead of sending keys. It reads the label after each step, so
    // some node must be primary then; when the children are closed, that is the root itself.
    std::vector<std::string> tabs(int count)
    {
        std::vector<std::string> visited;
        for (int i = 0; i < count; ++i) {
            manager.traversalPolicy().next(manager);
            visited.push_back(manager.primaryFocus()->debugLabel());
        }
        return visited;
    }

    // Declared before the nodes because members are destroyed in reverse order: the nodes go while
    // the manager they are attached to still exists.
    FocusManager manager;
    QRectF rects[3] = {{0, 0, 10, 10}, {20, 0, 10, 10}, {40, 0, 10, 10}};
    FocusNode nodes[3] = {FocusNode("a"), FocusNode("b"), FocusNode("c")};
    // Stays unattached, and so out of the order, until the "joined" case adds it.
    FocusNode late{"late"};
};

TEST(FocusTraversal, AKeptOrderFollowsEveryChangeThatCanReorderIt)
{
    struct Case {
        const char* name;
        std::function<void(BareRow&)> change;
        std::vector<std::string> expected;
    };
    // Each list starts from "a" with b at x = 20 and c at x = 40. Taking out one of them leaves
    // two nodes that alternate, as in c, a, c.
    const Case cases[] = {
        {"nothing", [](BareRow&) {}, {"b", "c", "a"}},
        {"moved, and said so",
         [](BareRow& row) {
             // The swap puts c at 20 and b at 40, so the order from "a" becomes c, b, a. The call
             // after it is needed because an order already kept does not notice new rectangles by
             // itself.
             std::swap(row.rects[1], row.rects[2]);
             row.manager.traversalMayHaveChanged();
         },
         {"c", "b", "a"}},
        {"skipped", [](BareRow& row) { row.nodes[1].setSkipTraversal(true); }, {"c", "a", "c"}},
        {"refused", [](BareRow& row) { row.nodes[2].setCanRequestFocus(false); }, {"b", "a", "b"}},
        {"detached", [](BareRow& row) { row.nodes[1].detach(); }, {"c", "a", "c"}},
        {"joined",
         [](BareRow& row) {
             // At x = 30 the new node falls between b and c, so it must be inserted by position;
             // appended last, it would come after c.
             row.late.setRectProvider([] { return QRectF(30, 0, 5, 10); });
             row.late.attach(row.manager.rootScope());
         },
         {"b", "late", "c", "a"}},
        {"children closed",
         [](BareRow& row) { row.manager.rootScope().setDescendantsAreFocusable(false); },
         {"root", "root"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BareRow row;
        // The first move puts the scope in order; the change comes after it.
        EXPECT_EQ(row.tabs(1), std::vector<std::string>{"b"});
        // Focus goes back to "a" before the change, so that every case counts from the same node
        // and b is not primary when it is skipped or detached.
        row.nodes[0].requestFocus();
        c.change(row);
        EXPECT_EQ(row.tabs(int(c.expected.size())), c.expected);
    }
}

TEST(FocusTraversal, AFrameThatMovesNodesReordersTab)
{
    // The same focus components each time: only where they are placed changes, so nothing but
    // the frame's layout tells traversal that they moved.
    const auto labelled = [](const char* label) -> ComponentPtr {
        FocusOptions options;
        options.debugLabel = label;
        return std::make_shared<Focus>(std::move(options), filled());
    };
    const ComponentPtr a = labelled("a");
    const ComponentPtr b = labelled("b");
    const ComponentPtr c = labelled("c");
    const auto scene = [&](bool swapped) {
        return layers({placed(QRectF(10, 10, 50, 50), a),
                       placed(QRectF(swapped ? 250 : 130, 10, 50, 50), b),
                       placed(QRectF(swapped ? 130 : 250, 10, 50, 50), c)});
    };
    auto view = viewOf(scene(false));
    focusLabel(*view, "a");
    // This Tab makes traversal settle on an order with b at 130 before c at 250. Without it the
    // second half would compute its first order after the swap and prove nothing.
    view->pressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(*view), "b");
    view->setContent(scene(true));
    view->pump();
    focusLabel(*view, "a");
    view->pressKey(Qt::Key_Tab);
    // After the swap c lies at 130 and b at 250, so a kept order would wrongly lead to "b" again.
    EXPECT_EQ(focused(*view), "c");
}

TEST(FocusManager, HighlightFollowsTheLastInputAndListenersSeePrimaryChanges)
{
    auto view = viewOf(grid());
    FocusManager& focus = view->root().focusManager();
    int changes = 0;
    // Added before the first focus request, so that request is the first change counted.
    const ListenerId id = focus.addPrimaryFocusListener([&changes] { ++changes; });
    focusLabel(*view, "00");
    view->pressKey(Qt::Key_Tab);
    EXPECT_EQ(focus.highlightMode(), FocusHighlightMode::Keyboard);
    // The grid ends at x = y = 180, so this tap meets no node. It switches the highlight to the
    // pointer yet adds no primary change: the two counted are the focus on "00" and the Tab.
    view->tap({300, 300});
    EXPECT_EQ(focus.highlightMode(), FocusHighlightMode::Pointer);
    EXPECT_EQ(changes, 2);
    // The listener refers to a local counter that is destroyed before the view, so it is taken off
    // while both still exist.
    focus.removePrimaryFocusListener(id);
}

} // namespace
} // namespace toolkit
