#include "toolkit/rendering/semantics_owner.h"

#include "toolkit/rendering/pipeline_owner.h"
#include "toolkit/rendering/render_exclude_semantics.h"
#include "toolkit/rendering/render_opacity.h"
#include "toolkit/rendering/render_padding.h"
#include "toolkit/rendering/render_semantics.h"

#include "tests/toolkit/rendering/fixed_box.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// Counts how often a flush walks into it.
class VisitCountingBox final : public RenderProxyBox {
public:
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
        owner.setRoot(&root);
        root.attach(owner);
        root.layout(BoxConstraints::tight({100, 100}));
        owner.flushLayout();
        owner.flushPaint();
        (void)semantics.flush(root);
        counter.visits = 0;
    }
};

TEST(SemanticsOwner, AFrameThatChangedNothingLeavesTheTreeUnwalked)
{
    AnnotatedTree tree;
    EXPECT_TRUE(tree.semantics.flush(tree.root).isEmpty());
    EXPECT_EQ(tree.counter.visits, 0);
    ASSERT_EQ(tree.semantics.roots().size(), 1u);
    EXPECT_EQ(tree.semantics.roots()[0]->data.label, "Before");
}

// Each of these changes only what a box means, with no layout or repaint, and must still reach
// the tree.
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
        EXPECT_FALSE(tree.owner.hasPendingWork());
        const SemanticsUpdate update = tree.semantics.flush(tree.root);
        c.check(update, tree.semantics);
    }
}

} // namespace
} // namespace toolkit
