/*
 * Checks which device pixels laterCover finds opaquely filled by a display list and layerCover by
 * a tree of layers, then that composing with this knowledge leaves the image unchanged. The
 * helpers record small pictures and place them in layers. The expected regions lean one way: a
 * pixel may be left out of the cover at the cost of extra painting, but one wrongly included would
 * lose what lies beneath it.
 */
#include "toolkit/painting/later_cover.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/picture_layer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace toolkit {
namespace {

// The canvas records into the list, so the list may be moved into the layer only after paint has
// returned.
std::shared_ptr<PictureLayer> picture(const std::function<void(Canvas&)>& paint)
{
    DisplayList list;
    Canvas canvas(list);
    paint(canvas);
    return std::make_shared<PictureLayer>(std::move(list));
}

std::shared_ptr<OffsetLayer> placed(QPointF offset, std::shared_ptr<Layer> child)
{
    auto layer = std::make_shared<OffsetLayer>();
    layer->setOffset(offset);
    layer->append(std::move(child));
    return layer;
}

QPainterPath rectPath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// The corners have a radius of 12, which the tests of rounded shapes below rely on.
QPainterPath card(const QSizeF& size)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(), size), 12, 12);
    return path;
}

TEST(LaterCover, HoldsTheWholePixelsOfOpaqueFillsOnly)
{
    const QTransform device = QTransform::fromScale(2, 2);
    // The first fill spans 20.5 to 100.5 across and 20.5 to 80.5 down once scaled by 2. Pixels
    // only partly under it do not count, which leaves 21 up to 100 and 21 up to 80, or 79 by 59.
    const struct {
        const char* name;
        std::function<void(Canvas&)> paint;
        QRegion cover;
    } cases[] = {
        {"a rectangle, its whole pixels",
         [](Canvas& canvas) { canvas.fillRect(QRectF(10.25, 10.25, 40, 30), Color(0xFF336699)); },
         QRegion(21, 21, 79, 59)},
        {"a translucent fill",
         [](Canvas& canvas) { canvas.fillRect(QRectF(0, 0, 40, 30), Color(0xF0336699)); },
         QRegion()},
        {"a fill after a clip of the level",
         [](Canvas& canvas) {
             // This clip lasts for the rest of the list, and a fill under it adds nothing, not
             // even the part inside the clip.
             canvas.clipRect(QRectF(0, 0, 10, 10));
             canvas.fillRect(QRectF(0, 0, 40, 30), Color(0xFF336699));
         },
         QRegion()},
        {"a fill in a group",
         [](Canvas& canvas) {
             // Even at full opacity a group's fills are not counted.
             canvas.saveLayer(QRectF(0, 0, 40, 30), 1.0);
             canvas.fillRect(QRectF(0, 0, 40, 30), Color(0xFF336699));
             canvas.restore();
         },
         QRegion()},
        {"a turned fill",
         [](Canvas& canvas) {
             canvas.save();
             canvas.transform(QTransform().rotate(10));
             canvas.fillRect(QRectF(0, 0, 40, 30), Color(0xFF336699));
             canvas.restore();
         },
         QRegion()},
        {"a fill clipped in a nested level, then one after it",
         [](Canvas& canvas) {
             canvas.save();
             canvas.clipRect(QRectF(0, 0, 10, 10));
             canvas.fillRect(QRectF(0, 0, 40, 30), Color(0xFF336699));
             // Restoring ends the nested clip, so the next fill counts again: 20×20 moved by 50
             // becomes 40×40 at x = 100 in device pixels.
             canvas.restore();
             canvas.translate(QPointF(50, 0));
             canvas.fillRect(QRectF(0, 0, 20, 20), Color(0xFF336699));
         },
         QRegion(100, 0, 40, 40)},
    };
    for (const auto& each : cases) {
        DisplayList list;
        Canvas canvas(list);
        each.paint(canvas);
        // The area is in device pixels, like the cover. For the first case, 21 to 99 across and 21
        // to 79 down, cut to 30 to 119 and 10 to 34, leaves 70 by 14 pixels at (30, 21).
        EXPECT_EQ(laterCover(list, 0, device, 256), each.cover) << each.name;
        // Asked within an area, the same cover cut to it.
        const QRect within(30, 10, 90, 25);
        EXPECT_EQ(laterCover(list, 0, device, 256, within), each.cover & within) << each.name;
    }
}

TEST(LaterCover, OfARoundedCardLeavesItsCornersOut)
{
    DisplayList list;
    Canvas canvas(list);
    canvas.fillPath(card(QSizeF(100, 60)), Color(0xFF336699));
    const QRegion cover = laterCover(list, 0, QTransform(), 256);
    EXPECT_TRUE(cover.contains(QRect(0, 20, 100, 20)));
    EXPECT_TRUE(cover.contains(QRect(20, 0, 60, 60)));
    // The innermost point of this 3×3 square, (3, 3), is about 12.7 from the corner's centre at
    // (12, 12), beyond the radius of 12. No pixel of it is touched by the card, and the opposite
    // corner mirrors it.
    EXPECT_FALSE(cover.intersects(QRect(0, 0, 3, 3)));
    EXPECT_FALSE(cover.intersects(QRect(97, 57, 3, 3)));
}

TEST(LaterCover, OfLayersKeepsWhatARectangularClipHoldsAndNothingAFadeHolds)
{
    const auto fill =
        picture([](Canvas& canvas) { canvas.fillRect(QRectF(0, 0, 40, 30), Color(0xFF336699)); });
    auto clipped =
        std::make_shared<ClipPathLayer>(rectPath(QRectF(10, 0, 100, 20)), ClipBehavior::HardEdge);
    clipped->append(placed(QPointF(5, 5), fill));
    // The fill, moved by 5, spans 5 to 45 and 5 to 35; the clip spans 10 to 110 and 0 to 20. What
    // they share is 35 by 15 at (10, 5).
    EXPECT_EQ(layerCover(*clipped, QTransform()), QRegion(10, 5, 35, 15));
    auto faded = std::make_shared<OpacityLayer>(0.5);
    faded->append(fill);
    // At half opacity the opaque fill lets through what lies beneath, so nothing of it may count.
    EXPECT_TRUE(layerCover(*faded, QTransform()).isEmpty());
    auto round = std::make_shared<ClipPathLayer>(card(QSizeF(100, 100)), ClipBehavior::AntiAlias);
    round->append(fill);
    // A clip that is not a rectangle gives up the whole subtree, including the middle, where its
    // edge plays no part.
    EXPECT_TRUE(layerCover(*round, QTransform()).isEmpty());
}

TEST(LaterCover, OfLayersUnitesWhatIsAlreadyKnownToBeCovered)
{
    // A page: its background, then a clipped list whose row paints over part of it and past it.
    auto row =
        std::make_shared<ClipPathLayer>(rectPath(QRectF(0, 40, 60, 20)), ClipBehavior::HardEdge);
    row->append(
        picture([](Canvas& canvas) { canvas.fillRect(QRectF(0, 40, 80, 20), Color(0xFF336699)); }));
    auto page = std::make_shared<ContainerLayer>();
    page->append(
        picture([](Canvas& canvas) { canvas.fillRect(QRectF(0, 0, 100, 50), Color(0xFFEEEEEE)); }));
    page->append(row);
    // The row's fill is 80 wide, but its clip stops it at 60, so it adds just rows 50 to 59 up to
    // there below the background.
    const QRegion alone = QRegion(0, 0, 100, 50) + QRegion(0, 40, 60, 20);
    EXPECT_EQ(layerCover(*page, QTransform()), alone);
    // The known region grows from nothing to more than the page covers. Knowing the row's pixels
    // beforehand may save work but must not drop them from the answer: each result is the page's
    // own cover united with what was known.
    const struct {
        const char* name;
        QRegion known;
    } cases[] = {
        {"nothing known", QRegion()},
        {"pixels elsewhere", QRegion(200, 0, 10, 10)},
        {"half the row's clip", QRegion(0, 40, 30, 20)},
        {"the whole row's clip", QRegion(0, 40, 60, 20)},
        {"all of it", QRegion(0, 0, 120, 80)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(layerCover(*page, QTransform(), each.known), alone + each.known) << each.name;
}

// The image is 210 by 150 logical units at a ratio of 2, enough for the section of 200 by 140 at
// either offset. It has to be filled first because a new QImage holds undefined pixels, which
// would make the comparison meaningless.
QImage composed(const std::function<void(QPainter&)>& compose)
{
    QImage image(QSize(420, 300), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    compose(painter);
    return image;
}

// A section's surface at a fraction of a pixel, with cards standing on it at other fractions,
// one under a clip and one faded: composing the section spares the surface under the opaque
// cards and gives the pixels that composing each layer whole, in turn, gives. A surface of one
// opaque fill on whole pixels has its colour written between the cards, any other is drawn
// under a clip of what is left.
TEST(LaterCover, ComposingSparesThePixelsCoveredAndChangesNoneOfTheImage)
{
    // At a ratio of 2 the offset (3, 5.5) lands on device pixel (6, 11), while (3.37, 5.81) lands
    // at (6.74, 11.62), so the surface's edges fall inside pixels.
    const struct {
        const char* name;
        bool marked;
        QPointF at;
    } cases[] = {
        {"a marked surface between pixels", true, {3.37, 5.81}},
        {"a plain surface on whole pixels", false, {3, 5.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto surface = picture([marked = c.marked](Canvas& canvas) {
            canvas.fillRect(QRectF(0, 0, 200, 140), Color(0xFFFDF8F9));
            // The translucent bar makes the surface more than one opaque fill, so its colour
            // cannot simply be written between the cards.
            if (marked)
                canvas.fillRect(QRectF(10, 10, 30, 3), Color(0x40000000));
        });
        const auto cardAt = [](QPointF at, Color color) {
            return placed(at, picture([color](Canvas& canvas) {
                              canvas.fillPath(card(QSizeF(90, 50)), color);
                              canvas.fillRect(QRectF(8, 8, 60, 10), Color(0xFF1D1B20));
                          }));
        };
        // The clip runs from 70.3 to 110.3 and the card in it from 60.7 to 110.7, so it is cut at
        // the top and at the bottom. The surface must still be painted where the card is cut away.
        auto clipped = std::make_shared<ClipPathLayer>(rectPath(QRectF(0, 70.3, 200, 40)),
                                                       ClipBehavior::HardEdge);
        clipped->append(cardAt(QPointF(5.3, 60.7), Color(0xFFF1ECF0)));
        // The surface shows through this card and must be painted beneath it.
        auto faded = std::make_shared<OpacityLayer>(0.5);
        faded->append(cardAt(QPointF(100.2, 80.1), Color(0xFFF1ECF0)));
        auto section = std::make_shared<OffsetLayer>();
        section->setOffset(c.at);
        section->append(surface);
        // The surface was appended first, so every card is drawn after it and can spare its
        // pixels. The two upper cards end at 95.3 and begin at 100.45, leaving a narrow strip of
        // surface between them.
        section->append(cardAt(QPointF(5.3, 4.6), Color(0xFFF1ECF0)));
        section->append(cardAt(QPointF(100.45, 4.6), Color(0xFFF1ECF0)));
        section->append(clipped);
        section->append(faded);

        const QImage spared = composed([&](QPainter& painter) { section->compose(painter); });
        // Composing the children one by one bypasses the section, so its offset is applied by
        // hand, and the surface is drawn without any knowledge of the cards that follow.
        const QImage whole = composed([&](QPainter& painter) {
            painter.translate(section->offset());
            for (const auto& child : section->children())
                child->compose(painter);
        });
        // The comparison is exact, so a single antialiased edge pixel blended once too often or
        // left out fails it.
        EXPECT_EQ(spared, whole);
    }
}

} // namespace
} // namespace toolkit
