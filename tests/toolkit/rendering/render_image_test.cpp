/*
 * Checks the size a RenderImage takes and the image command it paints, using a small vector
 * picture written to a temporary directory for each test. The size follows the look's given sides,
 * the picture's proportions and the constraints. The painted command is pulled out of a recorded
 * layer tree, so target, pixel size and source rectangle can be compared exactly.
 */
#include "toolkit/painting/asset_image_cache.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_image.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

class RenderImageTest : public ::testing::Test {
protected:
    // The picture is twice as wide as high, so a mixed-up side shows in the results. A failed open
    // is fatal, and the test body then does not run.
    void SetUp() override
    {
        asset = dir.filePath("wide.svg");
        // The file is a local, so it is flushed and closed before a test asks the cache to read
        // it.
        QFile file(asset);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
<rect width="40" height="20" fill="#00ff00"/></svg>)");
    }
    // What the box paints at `offset`: its one image command.
    DisplayList::DrawImage paintedBy(RenderImage& box, QPointF offset = {})
    {
        OffsetLayer root;
        // The offset handed in by the recording is ignored in favour of the caller's, which lets a
        // test place the box anywhere.
        PaintingContext::record(
            root, [&](PaintingContext& context, QPointF) { box.paint(context, offset); });
        EXPECT_EQ(root.children().size(), 1u);
        const auto& picture = static_cast<const PictureLayer&>(*root.children().at(0));
        EXPECT_EQ(picture.displayList().commands().size(), 1u);
        // Returned by value, because the layers holding the command end with this function.
        return std::get<DisplayList::DrawImage>(picture.displayList().commands().at(0));
    }

    QTemporaryDir dir;
    QString asset;
    AssetImageCache cache;
};

TEST_F(RenderImageTest, TakesTheGivenSidesAndFollowsThePicturesProportionsForTheOther)
{
    // A missing side follows 40:20, so width 60 gives height 30. The constraints come last and cut
    // each side by itself: width 300 asks for 300x150 and ends as 100x100, out of proportion.
    const struct {
        const char* name;
        ImageLook look;
        BoxConstraints constraints;
        QSizeF expected;
    } cases[] = {
        {"its own size", {}, BoxConstraints::loose({100, 100}), {40, 20}},
        {"both sides", {.width = 30, .height = 30}, BoxConstraints::loose({100, 100}), {30, 30}},
        {"width only", {.width = 60}, BoxConstraints::loose({100, 100}), {60, 30}},
        {"height only", {.height = 10}, BoxConstraints::loose({100, 100}), {20, 10}},
        {"within the constraints", {.width = 300}, BoxConstraints::loose({100, 100}), {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderImage box(asset, c.look, 1.0, cache);
        box.layout(c.constraints);
        EXPECT_EQ(box.size(), c.expected);
    }
    // A picture that cannot be found takes no space instead of failing the layout.
    RenderImage missing(dir.filePath("none.svg"), {}, 1.0, cache);
    missing.layout(BoxConstraints::loose({100, 100}));
    EXPECT_EQ(missing.size(), QSizeF(0, 0));
}

TEST_F(RenderImageTest, PaintsAtTheDevicePixelsOfWhatItDrawsByItsFit)
{
    // The target is in logical units, the source in pixels of the rendered image. Contain puts
    // 40x20 in the middle of 40x40, 10 down, and the paint offset of 10 makes that y = 20; at
    // ratio 2 it is rendered at 80x40. Cover renders the whole picture at 80x40 and draws the 40
    // wide middle from x = 20.
    const struct {
        const char* name;
        ImageLook look;
        double devicePixelRatio;
        QRectF target;
        QSize pixels;
        QRectF source;
    } cases[] = {
        {"contained, centred, sharp at twice the pixels",
         {.width = 40, .height = 40},
         2.0,
         {10, 20, 40, 20},
         {80, 40},
         {0, 0, 80, 40}},
        {"covered: only the middle is drawn",
         {.width = 40, .height = 40, .fit = BoxFit::Cover},
         1.0,
         {10, 10, 40, 40},
         {80, 40},
         {20, 0, 40, 40}},
        {"contained at the start",
         {.width = 40, .height = 40, .alignment = Alignment::topLeft},
         1.5,
         {10, 10, 40, 20},
         {60, 30},
         {0, 0, 60, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderImage box(asset, c.look, c.devicePixelRatio, cache);
        box.layout(BoxConstraints::loose({100, 100}));
        const DisplayList::DrawImage draw = paintedBy(box, {10, 10});
        EXPECT_EQ(draw.target, c.target);
        EXPECT_EQ(draw.image.size(), c.pixels);
        EXPECT_EQ(draw.source, c.source);
    }
}

} // namespace
} // namespace toolkit
