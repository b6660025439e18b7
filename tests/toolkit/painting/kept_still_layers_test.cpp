#include "toolkit/painting/kept_still_layers.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/picture_layer.h"

#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

constexpr double kDpr = 2.0;
const QSize kPixels(480, 400);

// A page of `size` at `at`: an opaque background under antialiased shapes, a stroke and a
// translucent fill, the way a page of cards draws. `background` is its first fill's colour.
std::shared_ptr<OffsetLayer> page(QPointF at, QSizeF size, QRgb background, double seed = 0)
{
    DisplayList list;
    Canvas canvas(list);
    canvas.fillRect(QRectF(QPointF(), size), Color(background));
    for (int i = 0; i < 20; ++i) {
        QPainterPath card;
        card.addRoundedRect(QRectF(8.3 + 10 * i + seed, 6.6 + 8 * i, 40.5, 22.25), 6, 6);
        canvas.fillPath(card, Color(0x80FF4010 + 0x1020 * i));
        canvas.strokePath(card, QPen(QColor(20, 40, 160), 1.3));
    }
    auto layer = std::make_shared<OffsetLayer>();
    layer->setOffset(at);
    layer->append(std::make_shared<PictureLayer>(std::move(list)));
    return layer;
}

// A small translucent menu at `at`.
std::shared_ptr<OffsetLayer> menu(QPointF at)
{
    DisplayList list;
    Canvas canvas(list);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, 60, 40), 8, 8);
    canvas.fillPath(shape, Color(0xE0FFFFFF));
    auto layer = std::make_shared<OffsetLayer>();
    layer->setOffset(at);
    layer->append(std::make_shared<PictureLayer>(std::move(list)));
    return layer;
}

std::shared_ptr<ContainerLayer> scene(std::vector<std::shared_ptr<Layer>> children)
{
    auto root = std::make_shared<ContainerLayer>();
    for (auto& child : children)
        root->append(std::move(child));
    return root;
}

// Paints `root` into `image` within `changed` (device pixels), as a view repaints a frame, with
// or without the kept layers.
void paintFrame(QImage& image, const Layer& root, const QRect& changed, KeptStillLayers* kept)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(QTransform::fromScale(1 / kDpr, 1 / kDpr));
    painter.setClipRect(changed);
    painter.setWorldTransform(QTransform());
    if (!kept) {
        root.compose(painter);
        return;
    }
    kept->beginFrame();
    {
        const KeptStillLayers::Scope scope(*kept, painter, image.rect());
        root.compose(painter);
    }
    kept->endFrame(KeptStillLayers::Motion::GoesOn);
}

QImage blank()
{
    QImage image(kPixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kDpr);
    image.fill(Qt::transparent);
    return image;
}

// Two views of the same frames, one painting with kept layers and one without: every frame
// must come out alike, pixel for pixel.
struct TwoViews {
    KeptStillLayers kept{64ll * 1024 * 1024};
    QImage withKept = blank();
    QImage without = blank();

    void frame(const Layer& root, const QRect& changed)
    {
        paintFrame(withKept, root, changed, &kept);
        paintFrame(without, root, changed, nullptr);
        ASSERT_EQ(withKept, without);
    }
};

// The menu sways within the same device rectangle, which every frame repaints.
const QRect kMenuArea(300, 0, 180, 160);
QPointF menuAt(int frame)
{
    return {152.0 + (frame % 3), 22.0 + 0.5 * (frame % 2)};
}

TEST(KeptStillLayers, PaintsAStillPageUnderAMovingMenuOnceAndThenDrawsItsImage)
{
    TwoViews views;
    // Off the pixel grid, its edge pixels are composed as they are around the image.
    const auto still = page(QPointF(0.25, 0.5), QSizeF(239.5, 200), 0xFFF4F0F8);
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame);
        views.frame(*scene({still, menu(menuAt(frame))}),
                    frame == 0 ? QRect({}, kPixels) : kMenuArea);
        // Kept from its second frame alike on.
        EXPECT_EQ(views.kept.rasterisations(), frame == 0 ? 0 : 1);
        EXPECT_EQ(views.kept.keptImages(), frame == 0 ? 0 : 1);
    }
}

TEST(KeptStillLayers, LeavesOutWhatIsDrawnOverItOpaquely)
{
    TwoViews views;
    const auto still = page(QPointF(), QSizeF(240, 200), 0xFFF4F0F8);
    // An opaque sheet over the lower half of what each frame repaints.
    const auto sheet = [] {
        DisplayList list;
        Canvas canvas(list);
        canvas.fillRect(QRectF(150, 40, 90, 40), Color(0xFF202830));
        auto layer = std::make_shared<OffsetLayer>();
        layer->append(std::make_shared<PictureLayer>(std::move(list)));
        return layer;
    }();
    for (int frame = 0; frame < 4; ++frame)
        views.frame(*scene({still, sheet, menu(QPointF(155, 10 + frame))}), kMenuArea);
    ASSERT_EQ(views.kept.keptImages(), 1);
    // Uncovered, the rows under the sheet are painted into the image once more.
    const long long before = views.kept.rasterisations();
    views.frame(*scene({still, menu(QPointF(155, 10))}), kMenuArea);
    EXPECT_EQ(views.kept.rasterisations(), before + 1);
}

TEST(KeptStillLayers, LetsGoOfAPageThatChangesAndKeepsItAgainOnceStill)
{
    TwoViews views;
    auto shown = page(QPointF(), QSizeF(240, 200), 0xFFF4F0F8);
    for (int frame = 0; frame < 3; ++frame)
        views.frame(*scene({shown, menu(menuAt(frame))}), kMenuArea);
    ASSERT_EQ(views.kept.keptImages(), 1);
    // A repainted page is a new picture under the same boundary; a page moved keeps its picture.
    const std::vector<std::function<void()>> changes{
        [&] {
            shown->removeAllChildren();
            shown->append(page(QPointF(), QSizeF(240, 200), 0xFFE0F0E0, 3)->children().front());
        },
        [&] { shown->setOffset(QPointF(1, 0)); },
    };
    for (std::size_t change = 0; change < changes.size(); ++change) {
        SCOPED_TRACE(change);
        const long long before = views.kept.rasterisations();
        changes[change]();
        views.frame(*scene({shown, menu(menuAt(0))}), QRect({}, kPixels));
        EXPECT_EQ(views.kept.keptImages(), 0);
        for (int frame = 1; frame < 4; ++frame)
            views.frame(*scene({shown, menu(menuAt(frame))}), kMenuArea);
        EXPECT_EQ(views.kept.rasterisations(), before + 1);
        EXPECT_EQ(views.kept.keptImages(), 1);
    }
}

TEST(KeptStillLayers, KeepsWithinItsBudgetTheImagesDrawnLatest)
{
    // Each page is 240 by 400 device pixels: one fits, two do not.
    constexpr qsizetype kBudget = 240 * 400 * 4 + 1000;
    KeptStillLayers kept(kBudget);
    QImage withKept = blank();
    QImage without = blank();
    const auto left = page(QPointF(), QSizeF(120, 200), 0xFFF4F0F8);
    const auto right = page(QPointF(120, 0), QSizeF(120, 200), 0xFFF8F0F4);
    const auto frame = [&](int at, const QRect& changed) {
        const auto root = scene({left, right, menu(QPointF(100 + at, 60))});
        paintFrame(withKept, *root, changed, &kept);
        paintFrame(without, *root, changed, nullptr);
        ASSERT_EQ(withKept, without);
        EXPECT_LE(kept.keptBytes(), kBudget);
    };
    // Both pages lie under the menu: the one kept first stays, the other is composed.
    for (int at = 0; at < 4; ++at)
        frame(at, QRect(160, 100, 200, 120));
    EXPECT_EQ(kept.keptImages(), 1);
    EXPECT_EQ(kept.rasterisations(), 1);
    // Only the right one does now: it takes the room of the one no longer drawn.
    for (int at = 0; at < 3; ++at)
        frame(at, QRect(300, 100, 120, 120));
    EXPECT_EQ(kept.keptImages(), 1);
    EXPECT_EQ(kept.rasterisations(), 2);
}

TEST(KeptStillLayers, LetsGoOfEveryImageOnceTheMotionEnds)
{
    TwoViews views;
    const auto still = page(QPointF(), QSizeF(240, 200), 0xFFF4F0F8);
    for (int frame = 0; frame < 3; ++frame)
        views.frame(*scene({still, menu(menuAt(frame))}), kMenuArea);
    ASSERT_EQ(views.kept.keptImages(), 1);
    views.kept.beginFrame();
    views.kept.endFrame(KeptStillLayers::Motion::Ended);
    EXPECT_EQ(views.kept.keptImages(), 0);
    EXPECT_EQ(views.kept.keptBytes(), 0);
}

TEST(KeptStillLayers, ComposesAsTheyArePagesAnImageWouldNotGiveBackExactly)
{
    struct Case {
        const char* name;
        std::shared_ptr<OffsetLayer> layer;
    };
    const Case cases[] = {
        // Drawn over what lies beneath, its pixels would blend twice.
        {"translucent background", page(QPointF(), QSizeF(240, 200), 0xC0F4F0F8)},
        {"too small to be worth an image", page(QPointF(), QSizeF(100, 100), 0xFFF4F0F8)},
        {"too plain to be worth an image",
         [] {
             DisplayList list;
             Canvas(list).fillRect(QRectF(0, 0, 240, 200), Color(0xFFF4F0F8));
             auto layer = std::make_shared<OffsetLayer>();
             layer->append(std::make_shared<PictureLayer>(std::move(list)));
             return layer;
         }()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TwoViews views;
        const auto below = page(QPointF(), QSizeF(240, 200), 0x80204060);
        for (int frame = 0; frame < 4; ++frame)
            views.frame(*scene({below, test.layer, menu(menuAt(frame))}), kMenuArea);
        EXPECT_EQ(views.kept.rasterisations(), 0);
    }
}

} // namespace
} // namespace toolkit
