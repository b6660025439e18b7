/*
 * Builds small layer trees and asks opensWithOpaqueCover whether the first thing they draw hides a
 * fixed area completely. One test runs a table of recorded pictures, some placed under offsets,
 * against the expected answers; the other puts a covering picture under an opacity and under a
 * clip. The answer rests on what is recorded first, not on how the finished pixels look: an area
 * that ends up opaque can still be refused.
 */
#include "toolkit/painting/opaque_cover.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/picture_layer.h"

#include <QLinearGradient>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace toolkit {
namespace {

const QRectF kArea(0, 0, 40, 30);

std::shared_ptr<PictureLayer> coverPicture(const std::function<void(Canvas&)>& paint)
{
    DisplayList list;
    Canvas canvas(list);
    paint(canvas);
    return std::make_shared<PictureLayer>(std::move(list));
}

// The layer tree of a view: the picture placed under two offsets, as a page's background is.
std::shared_ptr<Layer> underOffsets(std::shared_ptr<Layer> content, QPointF offset)
{
    auto inner = std::make_shared<OffsetLayer>();
    inner->setOffset(offset);
    inner->append(std::move(content));
    // The root keeps its default offset, so the shift of the content is the inner layer's alone.
    auto root = std::make_shared<OffsetLayer>();
    root->append(std::move(inner));
    return root;
}

QPainterPath rectPath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

TEST(OpaqueCover, OnlyASolidOpaqueFirstFillHoldingTheAreaCoversIt)
{
    const auto fill = [](QRectF rect, Color color) {
        return coverPicture([=](Canvas& canvas) { canvas.fillRect(rect, color); });
    };
    QLinearGradient gradient(0, 0, 0, 30);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::white);
    // Offsets count before the area is compared: a fill at (-3, -4) moved by (3, 4) spans exactly
    // 0 to 40 and 0 to 30, while kArea moved down by 1 leaves the strip from y 0 to 1 bare. An
    // alpha of 0xFE, 254 of 255, already fails.
    const struct {
        const char* name;
        std::shared_ptr<Layer> layer;
        bool covers;
    } cases[] = {
        {"opaque fill of the area", fill(kArea, Color(0xFF102030)), true},
        {"larger opaque fill", fill(kArea.adjusted(-5, -5, 5, 5), Color(0xFF102030)), true},
        {"through offsets", underOffsets(fill(kArea.translated(-3, -4), Color(0xFF102030)), {3, 4}),
         true},
        {"offset off the area", underOffsets(fill(kArea, Color(0xFF102030)), {0, 1}), false},
        {"half a pixel short", fill(kArea.adjusted(0, 0, -0.5, 0), Color(0xFF102030)), false},
        {"translucent", fill(kArea, Color(0xFE102030)), false},
        {"gradient",
         coverPicture([&](Canvas& canvas) { canvas.fillPath(rectPath(kArea), QBrush(gradient)); }),
         false},
        {"clearing blend", coverPicture([](Canvas& canvas) {
             // Clear erases whatever the source colour is, so even an opaque brush leaves
             // transparent pixels.
             canvas.fillPath(rectPath(kArea), QBrush(Qt::black), QPainter::CompositionMode_Clear);
         }),
         false},
        {"something drawn first", coverPicture([](Canvas& canvas) {
             // The second fill hides this one entirely, yet the answer is false because the cover
             // is not the first fill.
             canvas.fillRect(QRectF(0, 0, 4, 4), Color(0x80FF0000));
             canvas.fillRect(kArea, Color(0xFF102030));
         }),
         false},
        {"drawn after a save", coverPicture([](Canvas& canvas) {
             canvas.save();
             canvas.fillRect(kArea, Color(0xFF102030));
             canvas.restore();
         }),
         false},
        {"empty picture", coverPicture([](Canvas&) {}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(opensWithOpaqueCover(*c.layer, kArea), c.covers);
    }
}

TEST(OpaqueCover, ALayerThatMayChangeItsChildrenHidesTheirCover)
{
    const auto cover = [] {
        return coverPicture([](Canvas& canvas) { canvas.fillRect(kArea, Color(0xFF102030)); });
    };
    auto faded = std::make_shared<OpacityLayer>(0.5);
    faded->append(cover());
    // The clip leaves 10 × 10 of the 40 × 30 area; the rest of the child's fill is cut away.
    auto clipped =
        std::make_shared<ClipPathLayer>(rectPath(QRectF(0, 0, 10, 10)), ClipBehavior::HardEdge);
    clipped->append(cover());
    EXPECT_FALSE(opensWithOpaqueCover(*faded, kArea));
    EXPECT_FALSE(opensWithOpaqueCover(*clipped, kArea));
}

} // namespace
} // namespace toolkit
