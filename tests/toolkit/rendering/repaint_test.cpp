/*
 * Checks how far a change spreads through the render tree: which boxes are marked for layout or
 * paint, which layers are recorded again, and which areas flushPaint reports. The pattern is to
 * bring a tree to a settled state, make one change, look at the marks, then flush and look at the
 * result. Repaint boundaries stop paint marks on their way up, and tight constraints stop layout
 * marks. Marks must be read before the flush that clears them.
 */
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/pipeline_owner.h"
#include "toolkit/rendering/render_align.h"
#include "toolkit/rendering/render_clip_path.h"
#include "toolkit/rendering/render_constrained_box.h"
#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/rendering/render_padding.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/render_repaint_boundary.h"

#include "tests/support/toolkit/counting_painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace toolkit {
namespace {

// Nested as root, padding, boundary, painter, with 10 of padding inside 100x100, so the inner
// boundary covers 80x80 at (10, 10). The order of the members matters: requests, color and paints
// come before the members that use them, and the owner outlives the boxes attached to it.
struct Tree {
    int requests = 0;
    PipelineOwner owner{[this] { ++requests; }};
    ValueNotifier<Color> color{Color(0xFFFF0000)};
    int paints = 0;
    RenderCustomPaint painter{std::make_shared<testing::CountingPainter>(color, paints), nullptr,
                              QSizeF(20, 20)};
    RenderRepaintBoundary boundary;
    RenderPadding padding{EdgeInsets::all(10)};
    RenderRepaintBoundary root;

    // Lays out but does not paint, so a test has to flush paint itself before it can count
    // repaints.
    Tree()
    {
        boundary.setChild(&painter);
        padding.setChild(&boundary);
        root.setChild(&padding);
        owner.setRoot(&root);
        root.attach(owner);
        root.layout(BoxConstraints::tight({100, 100}));
    }
};

TEST(Repaint, ListenableRepaintsOnlyItsBoundaryAndReportsItsArea)
{
    Tree tree;
    tree.owner.flushLayout();
    tree.owner.flushPaint();
    EXPECT_EQ(tree.paints, 1);
    const auto rootLayer = tree.root.layer();

    // Building the tree may have asked for frames already; from here the count covers the colour
    // change alone.
    tree.requests = 0;
    tree.color.setValue(Color(0xFF00FF00));
    EXPECT_EQ(tree.requests, 1);
    // The mark stopped at the inner boundary, which is why the root's layer can be kept below.
    EXPECT_FALSE(tree.root.needsPaint());
    const std::vector<QRectF> areas = tree.owner.flushPaint();
    EXPECT_EQ(tree.paints, 2);
    // The boundary re-recorded its own layer; the root's recording was kept as it was.
    ASSERT_EQ(areas.size(), 1u);
    // The area is given in the root's coordinates: offset by the padding of 10, and 100 - 2 * 10 =
    // 80 on each side.
    EXPECT_EQ(areas[0], QRectF(10, 10, 80, 80));
    EXPECT_EQ(tree.root.layer(), rootLayer);
    const auto& picture = static_cast<const PictureLayer&>(*tree.boundary.layer()->children()[0]);
    // Two commands precede the fill in this picture. std::get throws if the third is of another
    // kind.
    const auto& fill = std::get<DisplayList::FillPath>(picture.displayList().commands()[2]);
    EXPECT_EQ(fill.brush.color(), QColor(0, 255, 0));
}

TEST(Repaint, LayoutChangeOfATightlyConstrainedBoxStaysWithIt)
{
    Tree tree;
    tree.owner.flushPaint();
    // Under tight constraints the painter's size cannot change, so nothing above relays out.
    tree.painter.setPreferredSize({30, 30});
    EXPECT_TRUE(tree.painter.needsLayout());
    EXPECT_FALSE(tree.boundary.needsLayout());
    EXPECT_FALSE(tree.padding.needsLayout());
    tree.owner.flushLayout();
    EXPECT_FALSE(tree.painter.needsLayout());
    // The new preference of 30x30 gives way to the tight 80x80 handed down through the boundary.
    EXPECT_EQ(tree.painter.size(), QSizeF(80, 80));
}

} // namespace
} // namespace toolkit

namespace toolkit {
namespace {

// A painter whose output depends on one number.
class LevelPainter final : public CustomPainter {
public:
    explicit LevelPainter(int level) : m_level(level) {}

    void paint(Canvas& canvas, QSizeF size) const override
    {
        // The level is merged into the low bits of opaque black, so levels from 0 to 255 change
        // just the blue part.
        canvas.fillRect(QRectF(QPointF(), size), Color(0xFF000000u | std::uint32_t(m_level)));
    }
    bool shouldRepaint(const CustomPainter& old) const override
    {
        // The cast is unchecked and needs the old painter to be a LevelPainter too, which holds as
        // long as a box is given no other kind.
        return static_cast<const LevelPainter&>(old).m_level != m_level;
    }

private:
    int m_level;
};

TEST(Repaint, NewPainterRepaintsOnlyWhenItSaysSo)
{
    PipelineOwner owner;
    RenderCustomPaint paint(std::make_shared<LevelPainter>(1), nullptr, QSizeF(10, 10));
    owner.setRoot(&paint);
    paint.attach(owner);
    paint.layout(BoxConstraints::loose({50, 50}));
    owner.flushPaint();
    ASSERT_FALSE(paint.needsPaint());

    // A different object with an equal level leaves the box unmarked: the painter's own answer
    // decides, not the pointer.
    paint.setPainter(std::make_shared<LevelPainter>(1));
    EXPECT_FALSE(paint.needsPaint());
    paint.setPainter(std::make_shared<LevelPainter>(2));
    EXPECT_TRUE(paint.needsPaint());
}

// Makes a new object on each call, so two calls with one radius give shapes that are equal but not
// identical.
std::shared_ptr<const ShapeBorder> rounded(double radius)
{
    return std::make_shared<RoundedRectangleBorder>(BorderRadius::circular(radius));
}

TEST(Repaint, ClipToAShapeRepaintsOnlyWhenTheOutlineChanges)
{
    struct Case {
        const char* name;
        std::function<void(RenderClipPath&)> change;
        bool repaints;
    };
    // Each change starts from a radius of 8, left to right. Turning the direction counts as a
    // change even though a circular radius is alike at all corners. A clipper is a function that
    // cannot be compared with the old clip, so setting one marks a repaint.
    const std::vector<Case> cases = {
        {"an equal shape made anew",
         [](RenderClipPath& clip) { clip.setShape(rounded(8), TextDirection::LeftToRight); },
         false},
        {"another radius",
         [](RenderClipPath& clip) { clip.setShape(rounded(9), TextDirection::LeftToRight); }, true},
        {"the other direction",
         [](RenderClipPath& clip) { clip.setShape(rounded(8), TextDirection::RightToLeft); }, true},
        {"a clipper",
         [](RenderClipPath& clip) {
             clip.setClipper([](QSizeF size) {
                 QPainterPath path;
                 path.addEllipse(QRectF(QPointF(), size));
                 return path;
             });
         },
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        PipelineOwner owner;
        RenderCustomPaint paint(std::make_shared<LevelPainter>(1), nullptr, QSizeF(10, 10));
        RenderClipPath clip;
        clip.setShape(rounded(8), TextDirection::LeftToRight);
        clip.setChild(&paint);
        owner.setRoot(&clip);
        clip.attach(owner);
        clip.layout(BoxConstraints::tight({40, 40}));
        owner.flushPaint();
        // A mark left over from building the tree would make the cases that expect a repaint pass
        // for nothing.
        ASSERT_FALSE(clip.needsPaint());

        each.change(clip);
        EXPECT_EQ(clip.needsPaint(), each.repaints);
    }
    // Back from a clipper, the same shape clips by its outline again, and repaints.
    RenderClipPath clip;
    clip.setShape(rounded(8), TextDirection::LeftToRight);
    clip.layout(BoxConstraints::tight({40, 40}));
    // Taken before the clipper replaces it. The shape set afterwards equals the earlier one, so a
    // setShape that compared shapes alone and returned early would leave the clipper's empty path
    // in force.
    const QPainterPath outline = clip.clipPath();
    clip.setClipper([](QSizeF) { return QPainterPath(); });
    clip.setShape(rounded(8), TextDirection::LeftToRight);
    EXPECT_EQ(clip.clipPath(), outline);
}

TEST(Repaint, AppendedLeafLayerSitsBetweenWhatIsPaintedBeforeAndAfterIt)
{
    OffsetLayer root;
    const auto leaf = std::make_shared<OffsetLayer>();
    PaintingContext::record(root, [&](PaintingContext& context, QPointF) {
        context.canvas().fillRect(QRectF(0, 0, 1, 1), Color(0xFF000000));
        context.appendLayer(leaf);
        // The canvas is asked for again after the leaf, because this fill belongs to a new picture
        // above it.
        context.canvas().fillRect(QRectF(0, 0, 2, 2), Color(0xFF000000));
    });
    ASSERT_EQ(root.children().size(), 3u);
    EXPECT_EQ(root.children()[1], leaf);
    const auto& after = static_cast<const PictureLayer&>(*root.children()[2]);
    // The bounds are those of the second fill, so this picture is the one recorded after the leaf.
    EXPECT_EQ(after.displayList().bounds(), QRectF(0, 0, 2, 2));
}

} // namespace
} // namespace toolkit

namespace toolkit {
namespace {

// A rate text in a tile of fixed width that repaints on its own, under boxes that size
// themselves by what they hold, so that a new text relays out up to the root.
struct RateTile {
    PipelineOwner owner;
    RenderParagraph text{{"1.0 KB/s", {}, {}}, {}};
    RenderRepaintBoundary tile;
    // Fixes the width at 120 and leaves the height open, so a text can change the tile's size only
    // by taking another number of lines.
    RenderConstrainedBox width{BoxConstraints::tightFor(120, std::nullopt)};
    RenderPadding padding{EdgeInsets::all(10)};
    RenderAlign align{Alignment::topLeft};
    RenderRepaintBoundary root;

    // Ends laid out and painted, so the next flushPaint reports just what a test changed.
    RateTile()
    {
        tile.setChild(&text);
        width.setChild(&tile);
        padding.setChild(&width);
        align.setChild(&padding);
        root.setChild(&align);
        owner.setRoot(&root);
        root.attach(owner);
        root.layout(BoxConstraints::tight({300, 100}));
        owner.flushLayout();
        owner.flushPaint();
    }
};

TEST(Repaint, NewTextRepaintsTheBoundariesAboveOnlyWhereItsBoxMoved)
{
    struct Case {
        const char* name;
        QString text;
        bool rootRepaints;
    };
    // Digits that stay on one line keep the tile's size, so its own repaint is enough. The longer
    // text wraps at 120, the tile grows, and the root has to record again.
    const std::vector<Case> cases = {
        {"other digits on the same line", "987.6 MB/s", false},
        {"a text that wraps to a second line", "987.6 MB/s over the last five seconds", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RateTile stage;
        ASSERT_FALSE(stage.root.needsPaint());
        // Read before the text changes, since the flush below gives the tile its new size.
        const QSizeF before = stage.tile.size();

        stage.text.setText({each.text, {}, {}});
        // Layout is marked up to here in both cases, because whether the tile's size changes is
        // known only once the text is laid out again.
        EXPECT_TRUE(stage.align.needsLayout());
        stage.owner.flushLayout();
        EXPECT_EQ(stage.tile.size() != before, each.rootRepaints);
        EXPECT_EQ(stage.root.needsPaint(), each.rootRepaints);
        const std::vector<QRectF> areas = stage.owner.flushPaint();

        // The comparison is ordered: the tile's area, at the padding's offset of 10, comes before
        // the root's whole 300x100.
        std::vector<QRectF> expected{QRectF(QPointF(10, 10), stage.tile.size())};
        if (each.rootRepaints)
            expected.push_back(QRectF(0, 0, 300, 100));
        EXPECT_EQ(areas, expected);
        EXPECT_FALSE(stage.tile.needsPaint());
    }
}

} // namespace
} // namespace toolkit
