/*
 * Builds small layer trees, replays them up to a chosen stop layer and checks what comes out:
 * pixels, the list of pictures drawn, or a cover colour still pending. Two tests go through
 * replayBeneath, which returns an image; the others use the local replay helper, which records
 * into a display list and keeps the state the replay leaves behind. Some tests change their tree
 * between replays, so the order of their steps matters.
 */
#include "toolkit/painting/layer_replay.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/picture_layer.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

std::shared_ptr<PictureLayer> fill(const QRectF& rect, quint32 argb)
{
    DisplayList list;
    Canvas(list).fillRect(rect, Color(argb));
    return std::make_shared<PictureLayer>(std::move(list));
}

std::shared_ptr<OffsetLayer> offset(QPointF by)
{
    auto layer = std::make_shared<OffsetLayer>();
    layer->setOffset(by);
    return layer;
}

// A layer that tints everything beneath it, which a replay may fold into a colour.
class CoverLayer final : public ContainerLayer {
public:
    explicit CoverLayer(QColor color) : m_color(color) {}
    QColor color() const { return m_color; }

private:
    QColor m_color;
};

// The stop layer is the first child of a nested offset, so the replay has to end inside that
// container: neither its green, nor the sibling after it, nor the root's last child may appear.
// The area of 20 by 10 at scale 2 gives 40 by 20 pixels, and pixel x lies at 10 + x / 2: pixel 5
// is at 12.5, over red alone, and pixel 30 at 25, under the blue group.
TEST(LayerReplay, DrawsOnlyWhatLiesBeneathTheLayerAtTheScale)
{
    auto root = offset({0, 0});
    root->append(fill({0, 0, 40, 40}, 0xFFFF0000));
    auto group = std::make_shared<OpacityLayer>(0.5);
    group->append(fill({20, 0, 20, 40}, 0xFF0000FF));
    root->append(group);
    auto moved = offset({10, 10});
    auto stop = fill({0, 0, 5, 5}, 0xFF00FF00);
    moved->append(stop);
    moved->append(fill({0, 0, 40, 40}, 0xFF00FF00));
    root->append(moved);
    root->append(fill({0, 0, 40, 40}, 0xFF00FF00));

    const QImage image = replayBeneath(root, *stop, QRectF(10, 0, 20, 10), 2.0);
    ASSERT_EQ(image.size(), QSize(40, 20));
    // Left of x = 20 plain red; right of it the half-opaque blue group over red; no green at all.
    EXPECT_EQ(image.pixel(5, 10), 0xFFFF0000u);
    const QRgb mixed = image.pixel(30, 10);
    EXPECT_NEAR(qRed(mixed), 127, 2);
    EXPECT_NEAR(qBlue(mixed), 128, 2);
    EXPECT_EQ(qGreen(mixed), 0);
}

// The offset of 10.3 is placed at 10, so the square fills pixels 10 to 14 and leaves 15 empty;
// unrounded, its right edge would lie at 15.3.
TEST(LayerReplay, PlacesPicturesOnWholeTargetPixels)
{
    auto root = offset({0, 0});
    auto moved = offset({10.3, 0});
    moved->append(fill({0, 0, 5, 5}, 0xFF000000));
    root->append(moved);
    auto stop = fill({0, 0, 1, 1}, 0xFF000000);
    root->append(stop);
    const QImage image = replayBeneath(root, *stop, QRectF(0, 0, 20, 5), 1.0);
    EXPECT_EQ(qAlpha(image.pixel(10, 2)), 255);
    EXPECT_EQ(qAlpha(image.pixel(15, 2)), 0);
}

struct Replayed {
    DisplayList list;
    std::vector<LayerReplay::Drawn> drawn;
    QColor pending;
};

Replayed replay(const std::shared_ptr<ContainerLayer>& root, const Layer* stop, QRectF area,
                LayerReplay::Intercept intercept = {})
{
    Replayed out;
    Canvas canvas(out.list);
    LayerReplay::Scope scope;
    scope.root = root;
    scope.stop = stop;
    scope.area = area;
    // The replay writes into out through the canvas and the drawn list, and the pending cover is
    // read only after run has finished.
    LayerReplay replay(canvas, out.drawn, std::move(scope), std::move(intercept));
    replay.run();
    out.pending = replay.pendingCover();
    return out;
}

TEST(LayerReplay, PassesOverWhatCannotReachTheArea)
{
    auto root = offset({0, 0});
    // Three ways to miss an area that ends at 40: a group of opacity zero, a clip whose path
    // starts at 100, and an offset of 300.
    auto hidden = std::make_shared<OpacityLayer>(0.0);
    hidden->append(fill({0, 0, 40, 40}, 0xFFFF0000));
    QPainterPath far;
    far.addRect(QRectF(100, 100, 10, 10));
    auto clipped = std::make_shared<ClipPathLayer>(far, ClipBehavior::HardEdge);
    clipped->append(fill({0, 0, 200, 200}, 0xFFFF0000));
    auto distant = offset({300, 0});
    distant->append(fill({0, 0, 10, 10}, 0xFFFF0000));
    for (const auto& layer : {std::shared_ptr<Layer>(hidden), std::shared_ptr<Layer>(clipped),
                              std::shared_ptr<Layer>(distant)})
        root->append(layer);

    const Replayed out = replay(root, nullptr, QRectF(0, 0, 40, 40));
    // Nothing was drawn, so not even the containers' transforms reached the canvas.
    EXPECT_TRUE(out.list.isEmpty());
    EXPECT_TRUE(out.drawn.empty());

    // The way down to the stop layer is entered even through a clip that misses the area.
    auto stop = fill({0, 0, 1, 1}, 0xFF000000);
    // The 200-unit fill already inside the clip comes before the stop layer, so it is what the
    // drawn list holds.
    clipped->append(stop);
    clipped->append(fill({0, 0, 1, 1}, 0xFF000000));
    EXPECT_FALSE(replay(root, stop.get(), QRectF(0, 0, 40, 40)).drawn.empty());
}

TEST(LayerReplay, DrawnListsAreEqualExactlyWhileTheSamePicturesAreDrawnTheSameWay)
{
    auto root = offset({0, 0});
    auto moved = offset({2, 3});
    moved->append(fill({0, 0, 10, 10}, 0xFFFF0000));
    root->append(moved);
    const QRectF area(0, 0, 20, 20);

    const auto first = replay(root, nullptr, area).drawn;
    EXPECT_EQ(replay(root, nullptr, area).drawn, first);

    // Position is part of the comparison: the same picture object one unit lower counts as another
    // drawing.
    moved->setOffset({2, 4});
    const auto shifted = replay(root, nullptr, area).drawn;
    EXPECT_NE(shifted, first);

    // The same commands in a new picture are a different picture.
    moved->removeAllChildren();
    moved->append(fill({0, 0, 10, 10}, 0xFFFF0000));
    EXPECT_NE(replay(root, nullptr, area).drawn, shifted);
}

TEST(LayerReplay, FoldsACoverIntoAColourUntilSomethingIsDrawnAfterIt)
{
    const QColor veil(0, 0, 0, 128);
    // Returning true reports the layer as dealt with; false leaves it to the replay. The rectangle
    // is far larger than the 20-unit area, so its size is no obstacle to folding.
    const auto fold = [](const std::shared_ptr<Layer>& layer, LayerReplay& replay) {
        const auto* cover = dynamic_cast<const CoverLayer*>(layer.get());
        if (!cover || !replay.canFoldCover(QRectF(-1000, -1000, 2000, 2000)))
            return false;
        replay.foldCover(cover->color());
        return true;
    };
    auto root = offset({0, 0});
    root->append(fill({0, 0, 20, 20}, 0xFFFFFFFF));
    root->append(std::make_shared<CoverLayer>(veil));
    auto stop = fill({0, 0, 1, 1}, 0xFF000000);
    root->append(stop);
    const QRectF area(0, 0, 20, 20);

    const Replayed clean = replay(root, stop.get(), area, fold);
    EXPECT_EQ(clean.pending, veil);

    // Two covers blend into one.
    root->removeAllChildren();
    root->append(fill({0, 0, 20, 20}, 0xFFFFFFFF));
    root->append(std::make_shared<CoverLayer>(veil));
    root->append(std::make_shared<CoverLayer>(veil));
    root->append(stop);
    // Each veil lets about half through, so two leave 0.5 * 0.5 = 0.25 and the alpha comes to
    // 0.75.
    EXPECT_NEAR(replay(root, stop.get(), area, fold).pending.alphaF(), 0.75, 0.01);

    // A picture after the cover bakes it in.
    root->removeAllChildren();
    root->append(fill({0, 0, 20, 20}, 0xFFFFFFFF));
    root->append(std::make_shared<CoverLayer>(veil));
    root->append(fill({0, 0, 10, 20}, 0xFFFFFFFF));
    root->append(stop);
    const Replayed baked = replay(root, stop.get(), area, fold);
    EXPECT_EQ(baked.pending.alpha(), 0);
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        baked.list.replay(painter);
    }
    // The later white picture spans x 0 to 10 only: pixel 5 is white above the veil, while pixel
    // 15 is white darkened to about 255 - 128 = 127.
    EXPECT_EQ(image.pixel(5, 5), 0xFFFFFFFFu);
    EXPECT_NEAR(qRed(image.pixel(15, 5)), 127, 2);

    // Under a group effect a cover cannot be folded.
    auto group = std::make_shared<OpacityLayer>(0.5);
    group->append(std::make_shared<CoverLayer>(veil));
    root->removeAllChildren();
    root->append(group);
    root->append(stop);
    // Starts as true, so the test also fails if the cover is not handed to the intercept.
    bool folded = true;
    replay(root, stop.get(), area, [&](const std::shared_ptr<Layer>& layer, LayerReplay& r) {
        if (dynamic_cast<const CoverLayer*>(layer.get()))
            folded = r.canFoldCover(QRectF(-1000, -1000, 2000, 2000));
        return false;
    });
    EXPECT_FALSE(folded);
}

} // namespace
} // namespace toolkit
