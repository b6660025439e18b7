/*
 * Checks how captured backdrops are packed into an atlas image, when that image is kept or
 * redrawn, and what ends up in it. The first test calls `buildBackdropAtlas` directly on hand-made
 * entries and compares rectangles. The others build a small layer tree of stripes and glass panes
 * under a host, run its capture, and read back the atlas, the work counters and the pane's
 * uniforms. Striped content makes any blur, shift or darkening visible in single pixels.
 */
#include "lumiq_ui/glass/fragment_program.h"
#include "lumiq_ui/glass/glass_backdrop_atlas.h"
#include "lumiq_ui/glass/liquid_glass_host_layer.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"
#include "lumiq_ui/glass/liquid_glass_veil_layer.h"

#include "tests/lumiq_ui/glass/glass_layer_fixtures.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/picture_layer.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace lumiq::glass_atlas_test {
namespace {

using testing::filledLayer;
using testing::glassHostLayer;
using testing::glassPaneLayer;
using testing::predictableGlass;
using toolkit::Color;

constexpr Color kRed{0xFFFF0000};
constexpr Color kBlue{0xFF0000FF};
// Black at alpha 128 of 255, so whatever lies beneath keeps about half its brightness.
constexpr Color kVeil{0x80000000};

// Vertical stripes of red and blue, four pixels wide.
std::shared_ptr<toolkit::PictureLayer> stripes(const QRectF& rect)
{
    toolkit::DisplayList list;
    toolkit::Canvas canvas(list);
    // The colour follows the absolute x, not the distance from the rectangle's left: x 8 gives 8 /
    // 4 = 2, even and red, x 12 gives 3 and blue.
    for (double x = rect.left(); x < rect.right(); x += 4)
        canvas.fillRect({x, rect.top(), 4, rect.height()}, int(x / 4) % 2 ? kBlue : kRed);
    return std::make_shared<toolkit::PictureLayer>(std::move(list));
}

std::shared_ptr<LiquidGlassVeilLayer> veilOver(const QRectF& rect, Color color)
{
    // The layer states its colour and rectangle and also holds a child that paints the same. The
    // two must agree, because a capture may take the veil as a colour in place of drawing the
    // child.
    auto veil = std::make_shared<LiquidGlassVeilLayer>();
    veil->setColor(color);
    veil->setRect(rect);
    veil->append(filledLayer(rect, color));
    return veil;
}

// Lays the backdrop slice over the pane, as a program would, without the fallback's body.
class SlicingProgram final : public FragmentProgram {
public:
    void draw(toolkit::Canvas& canvas, const QRectF& rect, std::span<const float>,
              std::span<const QImage> samplers) const override
    {
        // Expects at least one sampler, the backdrop slice; `front` on an empty span is undefined.
        canvas.drawImage(rect, samplers.front());
    }
};

// Slot-sized captures of the given blurs and heights over an empty root.
struct Captures {
    explicit Captures(std::vector<std::pair<double, int>> blursAndHeights)
    {
        for (const auto& [sigma, height] : blursAndHeights) {
            GlassCaptureEntry entry;
            entry.layer = std::make_shared<LiquidGlassLayer>();
            entry.main.region.geometry.sigma = sigma;
            entry.main.region.geometry.captureSize = QSize(40, height);
            entry.main.region.geometry.captureRect = QRectF(0, 0, 40, height);
            entries.push_back(std::move(entry));
        }
        // The pointers are taken only after the last entry is in place, since a growing vector
        // moves its elements and would leave earlier pointers dangling.
        for (GlassCaptureEntry& entry : entries)
            list.push_back({&entry, &entry.main});
    }
    BackdropAtlas build()
    {
        AtlasWork work;
        return buildBackdropAtlas(list, root, nullptr, BandCopy::No, work);
    }

    std::shared_ptr<toolkit::ContainerLayer> root = std::make_shared<toolkit::ContainerLayer>();
    std::vector<GlassCaptureEntry> entries;
    std::vector<AtlasCapture> list;
};

// Variance of the red channel as the mean of squares less the square of the mean. Equal shares of
// 255 and 0 give 32512.5 − 16256.25, about 16256; an even colour gives 0.
double redVariance(const QImage& image, const QRect& area)
{
    double sum = 0;
    double squares = 0;
    const double count = double(area.width()) * area.height();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double red = qRed(image.pixel(x, y));
            sum += red;
            squares += red * red;
        }
    const double mean = sum / count;
    return squares / count - mean * mean;
}

const GlassCaptureEntry& capturedEntry(const LiquidGlassHostLayer& tree,
                                       const LiquidGlassLayer& layer)
{
    for (const GlassCaptureEntry& entry : tree.capturedPanes())
        if (entry.layer.get() == &layer)
            return entry;
    // Throwing fails the test with a message where returning a reference would need an entry that
    // does not exist.
    throw std::logic_error("the pane was not captured");
}

// The middle of a slot lies farthest from its neighbours, so it shows this pane's backdrop alone.
QPoint slotCentre(const LiquidGlassHostLayer& tree, const LiquidGlassLayer& layer)
{
    return capturedEntry(tree, layer).main.slot.center();
}

TEST(GlassAtlas, CapturesOfOneBlurShareABandAndSharpOnesGetOneEach)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, int>> captures;
        std::vector<QRect> bands;
        std::vector<QRect> slotRects;
    };
    // Heights are rounded up to multiples of 32. In the first case both blurs of 2 stack to 20 +
    // 20 = 40 rows in a band of 64, and the sharp capture gets its own band of 32 at y 64. In the
    // last, 20 + 13 = 33 rows just miss 32 and take 64.
    const Case cases[] = {
        {"2, 0, 2",
         {{2, 20}, {0, 20}, {2, 20}},
         {{0, 0, 64, 64}, {0, 64, 64, 32}},
         {{0, 0, 40, 20}, {0, 64, 40, 20}, {0, 20, 40, 20}}},
        {"2, 0, 2, 0",
         {{2, 20}, {0, 20}, {2, 20}, {0, 10}},
         {{0, 0, 64, 64}, {0, 64, 64, 32}, {0, 96, 64, 32}},
         {{0, 0, 40, 20}, {0, 64, 40, 20}, {0, 20, 40, 20}, {0, 96, 40, 10}}},
        {"33 px of slots", {{3, 20}, {3, 13}}, {{0, 0, 64, 64}}, {{0, 0, 40, 20}, {0, 20, 40, 13}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Captures captures(c.captures);
        const BackdropAtlas atlas = captures.build();
        // Has to stop the test on a mismatch, as the loop below indexes the atlas's bands by the
        // expected count.
        ASSERT_EQ(atlas.bands.size(), c.bands.size());
        for (std::size_t i = 0; i < c.bands.size(); ++i)
            EXPECT_EQ(atlas.bands[i].rect, c.bands[i]) << i;
        // Building writes each slot back into the entry it was given, which is why the entries are
        // read here and not the atlas.
        for (std::size_t i = 0; i < c.slotRects.size(); ++i)
            EXPECT_EQ(captures.entries[i].main.slot, c.slotRects[i]) << i;
        EXPECT_EQ(atlas.image.height(), c.bands.back().bottom() + 1);
    }
}

TEST(GlassAtlas, AnUnchangedFrameKeepsTheAtlasAndAMovedPaneRedrawsIt)
{
    for (const bool program : {false, true}) {
        SCOPED_TRACE(program ? "with the glass program" : "without");
        const SlicingProgram slicing;
        auto tree = glassHostLayer({0, 0, 300, 100});
        tree->append(stripes({0, 0, 300, 100}));
        // The blurs of 2 and 6 put the two panes in different bands, so one band can stay valid
        // while the other changes.
        auto still = glassPaneLayer({10, 10, 60, 40}, predictableGlass(2), nullptr,
                                    program ? &slicing : nullptr);
        auto moving = glassPaneLayer({150, 10, 60, 40}, predictableGlass(6), nullptr,
                                     program ? &slicing : nullptr);
        tree->append(still);
        tree->append(moving);
        tree->capture();
        // A `QImage` copy shares its pixels until one side is written to. It therefore keeps the
        // first frame's content, and an equal cache key later proves that the atlas was not
        // touched.
        const QImage first = tree->atlases().front().image;
        tree->capture();
        EXPECT_EQ(tree->atlases().front().image.cacheKey(), first.cacheKey());
        // The counter runs across captures: one draw after two captures here, two after the third
        // below.
        EXPECT_EQ(tree->work().draws, 1);
        EXPECT_EQ(still->glassRecordings(), 1);

        LiquidGlassLayer::Pane moved = moving->pane();
        moved.rect.translate(30, 0);
        moving->setPane(moved);
        tree->capture();
        EXPECT_EQ(tree->work().draws, 2) << "the level's atlas is drawn again";
        EXPECT_EQ(tree->work().bandsCopied, program ? 1 : 0)
            << "the still pane's band is copied only where the program runs";
        EXPECT_EQ(tree->atlases().front().image.pixel(slotCentre(*tree, *still)),
                  first.pixel(slotCentre(*tree, *still)));
    }
}

TEST(GlassAtlas, ACoveringVeilBecomesAColourUntilSomethingIsPaintedOverIt)
{
    struct Case {
        const char* name;
        bool paintedAfter;
        Color veil;
        QRgb stripe;
    };
    // With nothing painted later, the atlas keeps the plain red and the veil is reported as a
    // colour. With a picture on top, the veil has to be drawn into the atlas beneath it: 255 × (1
    // − 128 / 255) = 127, or 0x7F, and no colour is reported.
    const Case cases[] = {
        {"nothing after it", false, kVeil, kRed.argb()},
        {"a picture after it", true, Color(), 0xFF7F0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = glassHostLayer({0, 0, 100, 100});
        tree->append(stripes({0, 0, 100, 100}));
        tree->append(veilOver({0, 0, 100, 100}, kVeil));
        if (c.paintedAfter)
            tree->append(filledLayer({30, 30, 4, 4}, Color(0xFF00FF00)));
        auto glass = glassPaneLayer({10, 10, 40, 40}, predictableGlass(0));
        tree->append(glass);
        tree->capture();
        const GlassCaptureEntry& entry = capturedEntry(*tree, *glass);
        EXPECT_EQ(entry.main.veil, c.veil);
        EXPECT_FLOAT_EQ(glass->uniforms()[28], float(c.veil.alpha() / 255.0));
        // Host x 8 (a red stripe) is the slot's first column.
        const QImage& atlas = tree->atlases().front().image;
        // Column 1 of the slot is host x 9, inside the red stripe from 8 to 11, and row 4 is above
        // the green square. The blur of 0 keeps neighbouring stripes from mixing in.
        EXPECT_TRUE(testing::near(atlas.pixel(entry.main.slot.topLeft() + QPoint(1, 4)), c.stripe));
    }
}

TEST(GlassAtlas, TheBlurredBackdropIsFarSmootherThanWhatLiesAroundThePane)
{
    auto tree = glassHostLayer({0, 0, 200, 100});
    tree->append(stripes({0, 0, 200, 100}));
    tree->append(glassPaneLayer({40, 30, 120, 60}, predictableGlass(4)));
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Composing the host runs the capture itself, so no separate call is needed.
    tree->compose(painter);
    painter.end();
    const double outside = redVariance(image, {40, 2, 120, 20});
    // Inset by 10 pixels from the pane's sides and top, away from whatever the glass does at its
    // rim.
    const double inside = redVariance(image, {50, 40, 100, 40});
    // Plain stripes come to about 16256, so this confirms that the reference area really is
    // striped before the ratio is tested.
    EXPECT_GT(outside, 10000);
    EXPECT_LT(inside, outside / 100);
}

} // namespace
} // namespace lumiq::glass_atlas_test
