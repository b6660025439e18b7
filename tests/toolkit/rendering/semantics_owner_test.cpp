/*
 * Checks that SemanticsOwner turns a render tree into the right nodes, leaves the tree unwalked
 * when nothing relevant changed, and ends up after partial updates with the same tree as a full
 * build. The first tests wire render objects by hand and count walks with a box placed in their
 * path. The last one drives two views from a single model and compares their trees as text. A
 * flush returns what changed since the one before, so tests flush once to settle, make a change,
 * and read the next update.
 */
#include "toolkit/rendering/semantics_owner.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/pipeline_owner.h"
#include "toolkit/rendering/render_exclude_semantics.h"
#include "toolkit/rendering/render_opacity.h"
#include "toolkit/rendering/render_padding.h"
#include "toolkit/rendering/render_semantics.h"

#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"

#include "tests/toolkit/rendering/fixed_box.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// Counts how often a flush walks into it.
class VisitCountingBox final : public RenderProxyBox {
public:
    // Counts and then passes the call on; without that the walk would end here and the boxes below
    // would lose their nodes.
    void visitChildrenForSemantics(const std::function<void(RenderObject&)>& visitor) override
    {
        ++visits;
        RenderProxyBox::visitChildrenForSemantics(visitor);
    }
    int visits = 0;
};

SemanticsData labelledData(const QString& label)
{
    SemanticsData data;
    data.label = label;
    return data;
}

// Attaches the tree below root, lays it out, paints it and builds its semantics once.
void layOutAndFlush(PipelineOwner& owner, RenderBox& root, SemanticsOwner& semantics)
{
    // The order matters: the root is set and attached before layout, and layout and paint are
    // flushed before semantics, which then build on settled sizes.
    owner.setRoot(&root);
    root.attach(owner);
    root.layout(BoxConstraints::tight({100, 100}));
    owner.flushLayout();
    owner.flushPaint();
    (void)semantics.flush(root);
}

// root > exclusion > fade > counter > annotation > leaf, laid out and flushed once.
struct AnnotatedTree {
    PipelineOwner owner;
    testing::FixedBox leaf{QSizeF(20, 20)};
    RenderSemantics annotation{labelledData("Before")};
    VisitCountingBox counter;
    RenderOpacity fade;
    RenderExcludeSemantics exclusion{Excluding::No};
    RenderPadding root{EdgeInsets::all(0)};
    SemanticsOwner semantics;

    AnnotatedTree()
    {
        annotation.setChild(&leaf);
        counter.setChild(&annotation);
        fade.setChild(&counter);
        exclusion.setChild(&fade);
        root.setChild(&exclusion);
        layOutAndFlush(owner, root, semantics);
        // The first build has to walk the whole tree. Starting again from zero makes a later count
        // show walks caused by the test alone.
        counter.visits = 0;
    }
};

TEST(SemanticsOwner, AFrameThatChangedNothingLeavesTheTreeUnwalked)
{
    AnnotatedTree tree;
    EXPECT_TRUE(tree.semantics.flush(tree.root).isEmpty());
    EXPECT_EQ(tree.counter.visits, 0);
    ASSERT_EQ(tree.semantics.roots().size(), 1u);
    // The node from the first build is still there, so an empty update means unchanged and not
    // emptied.
    EXPECT_EQ(tree.semantics.roots()[0]->data.label, "Before");
}

TEST(SemanticsOwner, ARepaintThatNoNodeTakesLeavesTheTreeUnwalked)
{
    // A page's one node over a spinner kept from assistive technology: every frame of its turn
    // repaints it, and the nearest node is the root's.
    PipelineOwner owner;
    testing::FixedBox spinner{QSizeF(20, 20)};
    RenderExcludeSemantics exclusion{Excluding::Yes};
    VisitCountingBox counter;
    RenderSemantics root{labelledData("Connecting")};
    exclusion.setChild(&spinner);
    counter.setChild(&exclusion);
    root.setChild(&counter);
    SemanticsOwner semantics;
    layOutAndFlush(owner, root, semantics);
    counter.visits = 0;

    // The spinner repaints but has no node of its own, and the counter sits between it and the
    // root's node, so a walk down from that node would be counted.
    spinner.markNeedsPaint();
    owner.flushPaint();
    EXPECT_TRUE(semantics.flush(root).isEmpty());
    EXPECT_EQ(counter.visits, 0);
    ASSERT_EQ(semantics.roots().size(), 1u);
    EXPECT_EQ(semantics.roots()[0]->data.label, "Connecting");
}

// Each of these changes only what a box means, with no layout or repaint, and must still reach
// the tree.
// barrier > route > title > leaf: a route's content keeps to itself whatever lies around it.
TEST(SemanticsOwner, ARouteScopeMergesNeitherWithWhatHoldsItNorWithItsOnlyChild)
{
    PipelineOwner owner;
    testing::FixedBox leaf{QSizeF(20, 20)};
    RenderSemantics title{labelledData("Title")};
    SemanticsData scope;
    // This flag is the sole thing set on the route's data. Without a scope, data this bare would
    // be free to merge with its neighbours.
    scope.scopesRoute = true;
    RenderSemantics route{scope};
    RenderSemantics barrier{labelledData("Dismiss")};
    RenderPadding root{EdgeInsets::all(0)};
    SemanticsOwner semantics;
    title.setChild(&leaf);
    route.setChild(&title);
    barrier.setChild(&route);
    root.setChild(&barrier);
    layOutAndFlush(owner, root, semantics);

    ASSERT_EQ(semantics.roots().size(), 1u);
    const SemanticsNode& outer = *semantics.roots().front();
    EXPECT_EQ(outer.data.label, "Dismiss");
    // The barrier keeps its label and does not pick up the flag from the route inside it.
    EXPECT_FALSE(outer.data.scopesRoute);
    ASSERT_EQ(outer.children.size(), 1u);
    const SemanticsNode& screen = *outer.children.front();
    EXPECT_TRUE(screen.data.scopesRoute);
    // The title stays in a node of its own below, although it is the route's single child and the
    // route has no label.
    EXPECT_TRUE(screen.data.label.isEmpty());
    ASSERT_EQ(screen.children.size(), 1u);
    EXPECT_EQ(screen.children.front()->data.label, "Title");
}

TEST(SemanticsOwner, ChangesOfMeaningAloneAreStillReported)
{
    struct Case {
        const char* name;
        std::function<void(AnnotatedTree&)> change;
        std::function<void(const SemanticsUpdate&, const SemanticsOwner&)> check;
    };
    const Case cases[] = {
        {"new label", [](AnnotatedTree& tree) { tree.annotation.setData(labelledData("After")); },
         [](const SemanticsUpdate& update, const SemanticsOwner& semantics) {
             EXPECT_EQ(update.labelChanged.size(), 1u);
             EXPECT_EQ(semantics.roots()[0]->data.label, "After");
         }},
        {"excluded", [](AnnotatedTree& tree) { tree.exclusion.setExcluding(Excluding::Yes); },
         [](const SemanticsUpdate& update, const SemanticsOwner& semantics) {
             EXPECT_EQ(update.removed.size(), 1u);
             EXPECT_TRUE(semantics.roots().empty());
         }},
        {"transparent, then kept",
         [](AnnotatedTree& tree) {
             // The node is dropped first, and the flush here uses up that update. What the check
             // sees is then just the effect of the new setting, which brings the node back at an
             // opacity that is still 0.
             tree.fade.setOpacity(0.0);
             tree.owner.flushPaint();
             (void)tree.semantics.flush(tree.root);
             tree.fade.setSemanticsWhenTransparent(SemanticsWhenTransparent::Kept);
         },
         [](const SemanticsUpdate& update, const SemanticsOwner& semantics) {
             EXPECT_TRUE(update.structureChanged);
             EXPECT_EQ(semantics.roots().size(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnnotatedTree tree;
        c.change(tree);
        // The change left no layout or paint to do, so the update below comes from the semantics
        // marks alone.
        EXPECT_FALSE(tree.owner.hasPendingWork());
        const SemanticsUpdate update = tree.semantics.flush(tree.root);
        c.check(update, tree.semantics);
    }
}

// A page of rows as a list screen builds it, from a model the steps below change.
struct PageModel {
    struct Row {
        // Stays with the row while others are added or removed around it, so a row is matched by
        // its key and not by its position.
        int key;
        QString label;
        int cells = 3;
        // The index of the selected cell. If it is not below cells, no cell of the row is
        // selected.
        int selected = 0;
        bool excluded = false;
        // A hint around the row's first cell: it merges into the cell unless the cell has one.
        bool wrapped = false;
        bool cellHinted = false;
    };
    std::vector<Row> rows;
    double inset = 0;
};

ComponentPtr cellOf(const PageModel::Row& row, int cell)
{
    SemanticsData data;
    data.label = QStringLiteral("%1 cell %2").arg(row.label).arg(cell);
    data.isButton = true;
    data.isSelected = cell == row.selected;
    // Does nothing when called; its presence is what makes the cell count as tappable.
    data.onTap = [] {};
    if (cell == 0 && row.cellHinted)
        data.hint = QStringLiteral("inner");
    ComponentPtr box = std::make_shared<Semantics>(
        data, DecoratedBox::colored(Color(0xFF808080), ConstrainedBox::sized({}, 8)));
    if (cell == 0 && row.wrapped) {
        // Carries a hint and nothing else, so it can merge into a cell without one. When the cell
        // says "inner" itself, the two hints clash and the wrapper becomes a separate node.
        SemanticsData wrapper;
        wrapper.hint = QStringLiteral("outer");
        box = std::make_shared<Semantics>(wrapper, box);
    }
    return Flexible::expanded(box);
}

ComponentPtr pageOf(const PageModel& model)
{
    std::vector<ComponentPtr> rows;
    for (const PageModel::Row& row : model.rows) {
        std::vector<ComponentPtr> cells;
        for (int cell = 0; cell < row.cells; ++cell)
            cells.push_back(cellOf(row, cell));
        SemanticsData group;
        group.label = row.label;
        // Keeps the row as a node of its own around its cells, which is why a row of three cells
        // counts four nodes.
        group.isContainer = true;
        ComponentPtr built =
            std::make_shared<Semantics>(group, Flex::row(std::move(cells)), Key::value(row.key));
        // The wrapper is there for shown rows too, so excluding a row changes one property and
        // leaves the shape of the component tree alone.
        rows.push_back(std::make_shared<ExcludeSemantics>(
            built, row.excluded ? Excluding::Yes : Excluding::No, Key::value(row.key)));
    }
    return std::make_shared<Padding>(EdgeInsets::all(model.inset), Flex::column(std::move(rows)));
}

// Everything a node tells assistive technology, with its subtree; ids are left out, as two
// trees number their nodes apart.
void describe(const SemanticsNode& node, QString& into)
{
    const SemanticsData& d = node.data;
    // Label and hint are filled in together, so a percent sign in one cannot catch the other. An
    // unset button or selected flag reads the same as false.
    into += QStringLiteral("[%1|%2|%3%4%5%6|%7,%8,%9,%10")
                .arg(d.label, d.hint)
                .arg(d.isButton.value_or(false))
                .arg(d.isSelected.value_or(false))
                .arg(d.isContainer)
                .arg(bool(d.onTap))
                .arg(node.rect.x())
                .arg(node.rect.y())
                .arg(node.rect.width())
                .arg(node.rect.height());
    for (const SemanticsNode* child : node.children) {
        // The comparison of texts would not notice a wrong parent link, so it is checked on the
        // way down.
        EXPECT_EQ(child->parent, &node);
        describe(*child, into);
    }
    // Closed after the children, so nesting shows in the text: a child gives [a[b]] and a sibling
    // gives [a][b].
    into += u']';
}

QString describe(const SemanticsOwner& owner)
{
    QString text;
    for (const SemanticsNode* root : owner.roots())
        describe(*root, text);
    return text;
}

// One view keeps its tree from frame to frame and rebuilds only around what changed; the other
// builds its tree afresh at every step. After every change the two must tell the same.
TEST(SemanticsOwner, RebuildingAroundChangesGivesTheTreeAFullRebuildGives)
{
    PageModel model;
    for (int row = 0; row < 8; ++row)
        model.rows.push_back({row, QStringLiteral("Row %1").arg(row)});
    // Wrapped from the first frame on; the later steps that part and merge the hints rely on this
    // row staying at index 6.
    model.rows[6].wrapped = true;

    HeadlessView kept({400, 300});
    HeadlessView fresh({400, 300});
    std::vector<SemanticsUpdate> updates;
    // Semantics are enabled for this view alone. The other view's tree is built by hand at each
    // step.
    kept.root().enableSemantics(
        [&updates](const SemanticsUpdate& update) { updates.push_back(update); });
    const auto show = [&] {
        kept.setContent(pageOf(model));
        fresh.setContent(pageOf(model));
        kept.pump();
        fresh.pump();
    };
    show();
    const auto nodeCount = [&] { return kept.root().semantics()->nodeCount(); };
    // 8 rows of 3 cells; the wrapper merges into its cell.
    EXPECT_EQ(nodeCount(), 32u);

    struct Step {
        const char* name;
        std::function<void()> change;
        std::function<void(const SemanticsUpdate&)> check;
    };
    // The steps build on one another, so their order and indexes matter. Moving a selection
    // changes two cells, the old and the new. Renaming a row changes four labels, as each cell's
    // label contains the row's. Removing index 2 and then adding a row in front brings the later
    // rows back to their old indexes.
    const Step steps[] = {
        {"another cell selected", [&] { model.rows[3].selected = 2; },
         [](const SemanticsUpdate& update) {
             EXPECT_FALSE(update.structureChanged);
             EXPECT_EQ(update.factsChanged.size(), 2u);
         }},
        {"a row renamed", [&] { model.rows[5].label = QStringLiteral("Renamed"); },
         [](const SemanticsUpdate& update) { EXPECT_EQ(update.labelChanged.size(), 4u); }},
        {"a row removed", [&] { model.rows.erase(model.rows.begin() + 2); },
         [](const SemanticsUpdate& update) {
             EXPECT_TRUE(update.structureChanged);
             EXPECT_EQ(update.removed.size(), 4u);
         }},
        {"a row added first",
         [&] {
             model.rows.insert(model.rows.begin(), PageModel::Row{99, QStringLiteral("New")});
         },
         {}},
        {"a cell added", [&] { model.rows[4].cells = 4; }, {}},
        {"the wrapped cell's own hint parts the two", [&] { model.rows[6].cellHinted = true; },
         [](const SemanticsUpdate& update) { EXPECT_TRUE(update.structureChanged); }},
        {"and merges them again once gone", [&] { model.rows[6].cellHinted = false; }, {}},
        {"a row excluded", [&] { model.rows[1].excluded = true; }, {}},
        {"and shown again", [&] { model.rows[1].excluded = false; }, {}},
        {"everything moved", [&] { model.inset = 7; }, {}},
        {"several rows at once",
         [&] {
             // Three rows change within one frame and must still arrive as a single update. Row 3
             // still has its selection at 2 from the first step, so with one cell left it has none
             // selected.
             model.rows[0].selected = 1;
             model.rows[7].label = QStringLiteral("Last");
             model.rows[3].cells = 1;
         },
         {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Drops the updates of earlier frames, so the count below belongs to this step.
        updates.clear();
        step.change();
        show();
        // New for each step and without earlier nodes, so its flush has to build the whole tree.
        SemanticsOwner rebuilt;
        (void)rebuilt.flush(fresh.root().renderView());
        EXPECT_EQ(describe(*kept.root().semantics()), describe(rebuilt));
        EXPECT_EQ(nodeCount(), rebuilt.nodeCount());
        // Fatal, because front() below needs an update to be there. Steps with an empty check are
        // held to the comparison with the full build alone.
        ASSERT_EQ(updates.size(), 1u);
        if (step.check)
            step.check(updates.front());
    }
}

} // namespace
} // namespace toolkit
