/*
 * Checks the icon pipeline from path text to pixels: parsing path data, building shapes, painting
 * a glyph at a fill and colour, and the icon widget that takes those values from its surroundings.
 * Painter tests record into a display list and count its commands, or replay it into an enlarged
 * image and read single pixels. Glyphs are designed on a 24 × 24 grid, so pixel positions divided
 * by the scale give glyph units. Recordings are cached between paints, which is why some tests
 * count how often a path is built.
 */
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/icons/glyph_painter.h"
#include "lumiq_ui/icons/path_data.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace lumiq {
namespace {

using toolkit::Color;
using toolkit::DisplayList;

GlyphPtr glyph(std::vector<GlyphShapePtr> shapes, bool directional = false)
{
    return std::make_shared<const Glyph>(Glyph{std::move(shapes), directional});
}

GlyphShapePtr line(std::vector<GlyphVertex> points)
{
    return std::make_shared<GlyphPolyline>(GlyphRole::Line, std::move(points));
}

// A clock: a body circle with a detail of two hands.
const GlyphPtr& clock()
{
    // The third number of a vertex is its corner radius; without one the corner is sharp. The
    // hands meet at (12, 12) with a radius of 0.6.
    static const GlyphPtr kClock = glyph(
        {std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 12, 8.8),
         std::make_shared<GlyphPolyline>(
             GlyphRole::Detail, std::vector<GlyphVertex>{{12, 7.2}, {12, 12, 0.6}, {15.2, 14}})});
    return kClock;
}

const GlyphPtr& cross()
{
    // Two shapes rather than one path, so that they are stroked separately and overlap at (12,
    // 12).
    static const GlyphPtr kCross = glyph({line({{6, 6}, {18, 18}}), line({{18, 6}, {6, 18}})});
    return kCross;
}

// Nothing is rasterised here, so a test can look at the commands themselves or replay them later.
DisplayList record(const GlyphPtr& glyph, double fill, Color color, QSizeF size = {24, 24})
{
    DisplayList list;
    toolkit::Canvas canvas(list);
    GlyphPainter(glyph, fill, color).paint(canvas, size);
    return list;
}

// The commands of the list and of the pictures it draws, in drawing order.
template <typename T>
std::vector<T> commandsOf(const DisplayList& list)
{
    std::vector<T> found;
    for (const auto& command : list.commands()) {
        // Checked before the nested pictures, so asking for DrawPicture returns the pictures
        // themselves without looking inside them.
        if (const auto* typed = std::get_if<T>(&command))
            found.push_back(*typed);
        else if (const auto* picture = std::get_if<DisplayList::DrawPicture>(&command))
            for (const T& inner : commandsOf<T>(*picture->picture))
                found.push_back(inner);
    }
    return found;
}

// A picture counts as its contents and not as a command of its own: one stroke and a picture of
// three commands make 4. Wrapping commands in a picture leaves the count unchanged.
std::size_t commandCount(const DisplayList& list)
{
    std::size_t count = 0;
    for (const auto& command : list.commands()) {
        const auto* picture = std::get_if<DisplayList::DrawPicture>(&command);
        count += picture ? commandCount(*picture->picture) : 1;
    }
    return count;
}

// At the default scale one glyph unit is 10 pixels, so unit (12, 9.5) is pixel (120, 95). The
// image starts transparent, so the alpha of a pixel shows what the glyph alone put there.
QImage paint(const GlyphPtr& glyph, double fill, Color color, double scale = 10)
{
    QImage image(QSize(24, 24) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    record(glyph, fill, color, QSizeF(24, 24) * scale).replay(painter);
    return image;
}

TEST(GlyphPainter, OpensALayerOnlyForTranslucencyOrCutOuts)
{
    struct Case {
        const char* name;
        double fill;
        Color color;
        std::size_t layers;
        std::size_t erasures;
    };
    // A translucent glyph needs a layer so that overlapping parts are blended as one, and a
    // cut-out needs one so that clearing removes the glyph's own paint and not what lies behind
    // it. At 0.5 the detail is gone and not yet cut out, so neither reason holds.
    const Case cases[] = {
        {"outlined, opaque", 0.0, Color(0xFF204080), 0, 0},
        {"half filled, opaque", 0.5, Color(0xFF204080), 0, 0},
        {"three quarters, opaque", 0.75, Color(0xFF204080), 1, 1},
        {"filled, opaque", 1.0, Color(0xFF204080), 1, 1},
        {"outlined, translucent", 0.0, Color(0x66204080), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DisplayList list = record(clock(), c.fill, c.color);
        const auto layers = commandsOf<DisplayList::SaveLayer>(list);
        EXPECT_EQ(layers.size(), c.layers);
        if (!layers.empty()) {
            // The layer carries the colour's opacity, 0x66 / 255 = 0.4 in the translucent case and
            // 1 for the opaque cut-outs.
            EXPECT_NEAR(layers[0].opacity, c.color.opacity(), 1e-9);
            EXPECT_EQ(layers[0].bounds, QRectF(0, 0, 24, 24));
        }
        std::size_t erasures = 0;
        // Cut-outs are fills that clear; the comparison adds 1 for each of them and 0 for other
        // fills.
        for (const auto& fill : commandsOf<DisplayList::FillPath>(list))
            erasures += fill.blend == QPainter::CompositionMode_Clear;
        EXPECT_EQ(erasures, c.erasures);
    }
}

TEST(GlyphPainter, DetailsFadeOutAtHalfAndAreCutOutAtHalfWidthAbove)
{
    // Shares the clock's own body shape, so at 0.5 the images can differ only by the hands.
    const GlyphPtr bodyOnly = glyph({clock()->shapes[0]});
    EXPECT_EQ(paint(clock(), 0.5, Color(0xFF000000)), paint(bodyOnly, 0.5, Color(0xFF000000)));

    // At 0.75 the hands are cut out with width 0.9: the vertical hand's centre line at x = 12 is
    // clear, 0.7 units beside it the body is solid.
    const QImage threeQuarters = paint(clock(), 0.75, Color(0xFF000000));
    // The pixel is unit (12, 9.5), between the ends of the vertical hand at 7.2 and 12. Half the
    // cut width is 0.45, so pixel 127, at 12.7, lies clear of the edge and of its smoothing.
    EXPECT_EQ(qAlpha(threeQuarters.pixel(120, 95)), 0);
    EXPECT_EQ(qAlpha(threeQuarters.pixel(127, 95)), 255);
    // Outside the detail the body is filled to the centre by then.
    EXPECT_EQ(qAlpha(threeQuarters.pixel(100, 140)), 255);
}

TEST(GlyphPainter, TranslucentCrossingStrokesDoNotDarken)
{
    const QImage image = paint(cross(), 0.0, Color(0x66000000));
    // Both strokes pass through (12, 12) but just one through (8, 8). Blended one after the other,
    // two strokes of opacity 0.4 would give 1 - 0.6 × 0.6 = 0.64 at the crossing, an alpha of
    // about 163 instead of 102.
    const int crossing = qAlpha(image.pixel(120, 120));
    const int single = qAlpha(image.pixel(80, 80));
    EXPECT_NEAR(single, 0x66, 2);
    EXPECT_EQ(crossing, single);
}

// A body whose path counts how often it is built. The count is shared: the painters' cache may
// keep the glyph beyond the test.
class CountedBody final : public GlyphShape {
public:
    explicit CountedBody(std::shared_ptr<int> builds)
        : GlyphShape(GlyphRole::Body, GlyphFill::Outline), m_builds(std::move(builds))
    {}
    [[nodiscard]] QPainterPath path() const override
    {
        // path() is const, but the count lives behind the pointer and can still change.
        ++*m_builds;
        QPainterPath path;
        path.addRect(4, 4, 16, 16);
        return path;
    }

private:
    std::shared_ptr<int> m_builds;
};

TEST(GlyphPainter, RecordsAGlyphOncePerScaleFillAndColourAndPaintsTheSameAgain)
{
    const auto counter = std::make_shared<int>(0);
    const int& builds = *counter;
    // A glyph made for this test, so the cache cannot already hold a recording of it.
    const GlyphPtr counted = glyph({std::make_shared<CountedBody>(counter)});
    const DisplayList first = record(counted, 0.5, Color(0xFF000000));
    // One recording may ask for the path more than once, so later counts are compared with this
    // number and not with 1.
    const int once = builds;
    ASSERT_GT(once, 0);

    // The same scale from another size, the same fill and colour: nothing is built again, and
    // the same commands come out.
    const DisplayList again = record(counted, 0.5, Color(0xFF000000), QSizeF(24, 30));
    // The shorter side of 24 × 30 is still 24, so the scale stays 1 and the earlier recording
    // fits.
    EXPECT_EQ(builds, once);
    ASSERT_EQ(commandCount(again), commandCount(first));
    EXPECT_EQ(commandsOf<DisplayList::StrokePath>(again)[0].path,
              commandsOf<DisplayList::StrokePath>(first)[0].path);

    struct Case {
        const char* name;
        double fill;
        Color color;
        QSizeF size;
    };
    // Each entry changes one value against the first recording, so a cache that ignored that value
    // would build nothing and fail the check.
    const Case others[] = {
        {"fill", 0.75, Color(0xFF000000), {24, 24}},
        {"colour", 0.5, Color(0xFF102030), {24, 24}},
        {"scale", 0.5, Color(0xFF000000), {48, 48}},
    };
    for (const Case& other : others) {
        SCOPED_TRACE(other.name);
        const int before = builds;
        (void)record(counted, other.fill, other.color, other.size);
        EXPECT_GT(builds, before);
    }
}

TEST(GlyphPainter, ScalesByTheShorterSideFromTheTopLeft)
{
    const DisplayList list = record(cross(), 0.0, Color(0xFF000000), QSizeF(30, 20));
    const auto transforms = commandsOf<DisplayList::Transform>(list);
    ASSERT_FALSE(transforms.empty());
    // The shorter side gives 20 / 24 for both axes, so the glyph keeps its proportions. The matrix
    // has no offset, so the spare width stays on the right.
    EXPECT_EQ(transforms[0].matrix, QTransform::fromScale(20.0 / 24.0, 20.0 / 24.0));
}

TEST(GlyphShapes, PolylineCornersAreCappedAtHalfAnEdge)
{
    const GlyphPolyline square(GlyphRole::Body,
                               {{0, 0, 100}, {10, 0, 100}, {10, 10, 100}, {0, 10, 100}},
                               GlyphClosure::Closed);
    const QPainterPath rounded = square.path();
    // A radius of 100 on an edge of 10 is cut to 5, so the outline starts in the middle of the top
    // edge and the corner point (0.5, 0.5) falls outside. Uncapped, the curves of neighbouring
    // corners would overlap.
    EXPECT_EQ(QPointF(rounded.elementAt(0)), QPointF(5, 0));
    EXPECT_FALSE(rounded.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(rounded.contains(QPointF(5, 5)));

    const GlyphPolyline sharp(GlyphRole::Body, {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                              GlyphClosure::Closed);
    EXPECT_EQ(sharp.path().boundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_TRUE(sharp.path().contains(QPointF(0.5, 0.5)));

    const GlyphLink link(GlyphRole::Line, {12, 5.2}, {12, 17.6});
    // A link is shortened by 4.2 at both ends: from 5.2 to 17.6 it runs from 9.4 to 13.4, leaving
    // room around the points it joins.
    EXPECT_EQ(link.path().boundingRect().top(), 5.2 + 4.2);
    EXPECT_NEAR(link.path().boundingRect().bottom(), 17.6 - 4.2, 1e-9);
}

TEST(GlyphShapes, APathIsReadOnceAndEmptyDataDrawsNothing)
{
    const auto shape = std::make_shared<GlyphPath>(GlyphRole::Body, "M4 4h16v16H4z");
    const GlyphPtr square = glyph({shape});
    (void)record(square, 1.0, Color(0xFF000000));
    (void)record(square, 1.0, Color(0xFF000000));
    // Checked before the test itself calls path(), so the count comes from the two recordings.
    EXPECT_EQ(shape->parseCount(), 1);
    // The relative steps go from (4, 4) to (20, 4) and (20, 20), then H4 leads to (4, 20), which
    // makes a square of side 16.
    EXPECT_EQ(shape->path().boundingRect(), QRectF(4, 4, 16, 16));

    const QImage empty =
        paint(glyph({std::make_shared<GlyphPath>(GlyphRole::Body, "")}), 1.0, Color(0xFF000000), 1);
    // Takes size and format from the painted image, so the comparison can fail only on drawn
    // pixels.
    QImage blank(empty.size(), empty.format());
    blank.fill(Qt::transparent);
    EXPECT_EQ(empty, blank);
}

// Records the normalised operations as text.
class Recorder final : public PathDataSink {
public:
    // arg() writes a double with at most six significant digits, so 0.5 stays "0.5" and rounding
    // errors from the conversion to cubics do not show in the text.
    void moveTo(QPointF p) override { ops << QString("M%1,%2").arg(p.x()).arg(p.y()); }
    void lineTo(QPointF p) override { ops << QString("L%1,%2").arg(p.x()).arg(p.y()); }
    void cubicTo(QPointF a, QPointF b, QPointF p) override
    {
        ops << QString("C%1,%2 %3,%4 %5,%6")
                   .arg(a.x())
                   .arg(a.y())
                   .arg(b.x())
                   .arg(b.y())
                   .arg(p.x())
                   .arg(p.y());
    }
    void close() override { ops << "Z"; }
    QStringList ops;
};

TEST(PathData, NormalisesEveryCommandToAbsoluteMovesLinesAndCubics)
{
    struct Case {
        const char* name;
        const char* data;
        bool complete;
        QStringList ops;
    };
    // In the packed numbers a minus or a second point starts a new number, so 1e1.5 reads as 10
    // and 0.5. The smooth cubic mirrors (1, 2) at (2, 2) to (3, 2). A quadratic's control point
    // (3, 3) moves each end two thirds of the way towards it, giving (2, 2) and (4, 2). After a
    // close the pen is back at (2, 2), so l0 2 ends at (2, 4).
    const Case cases[] = {
        {"absolute lines", "M1 2L3 4", true, {"M1,2", "L3,4"}},
        {"implicit lines after a move", "m1 1 2 0 0 2z", true, {"M1,1", "L3,1", "L3,3", "Z"}},
        {"horizontal and vertical",
         "M1,1H5v2h-1V0",
         true,
         {"M1,1", "L5,1", "L5,3", "L4,3", "L4,0"}},
        {"packed numbers", "M.5-.5l1e1.5", true, {"M0.5,-0.5", "L10.5,0"}},
        {"smooth cubic reflects",
         "M0 0C0 1 1 2 2 2S4 3 4 4",
         true,
         {"M0,0", "C0,1 1,2 2,2", "C3,2 4,3 4,4"}},
        {"quadratic as cubic",
         "M0 0Q3 3 6 0T12 0",
         true,
         {"M0,0", "C2,2 4,2 6,0", "C8,-2 10,-2 12,0"}},
        {"close returns to the start", "M2 2l2 0zl0 2", true, {"M2,2", "L4,2", "Z", "L2,4"}},
        {"degenerate arc is a line", "M0 0A0 5 0 0 1 4 0", true, {"M0,0", "L4,0"}},
        {"stops at an error", "M0 0L1 1L2", false, {"M0,0", "L1,1"}},
        {"must start with a move", "L1 1", false, {}},
        {"empty", "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        EXPECT_EQ(parsePathData(QString::fromLatin1(c.data), recorder), c.complete);
        // On an error the operations before it stay. In the case ending in L2 the second
        // coordinate is missing, so that line is not reported at all.
        EXPECT_EQ(recorder.ops, c.ops);
    }
}

// For the large flag, the centre of the circle of radius 10 lies 8.66 from the chord of 10. The
// long arc is thus about 18.66 high and the short one 1.34, and the limit of 15 tells them apart.
TEST(PathData, ArcsFollowTheirFlagsAndGrowTooSmallRadii)
{
    const auto bounds = [](const char* data) {
        GlyphPath shape(GlyphRole::Body, QString::fromLatin1(data));
        return shape.path().boundingRect();
    };
    // A half circle of radius 5 from (0, 5) to (10, 5), bulging up with sweep 1, down with 0.
    const QRectF up = bounds("M0 5A5 5 0 0 1 10 5");
    // y grows downwards, so bulging up means reaching 0 from 5. The tolerance is there because
    // cubics only approximate a circle.
    EXPECT_NEAR(up.top(), 0, 1e-3);
    EXPECT_NEAR(up.bottom(), 5, 1e-3);
    const QRectF down = bounds("M0 5A5 5 0 0 0 10 5");
    EXPECT_NEAR(down.bottom(), 10, 1e-3);
    // Radii of 1 cannot span 10 units; they grow to 5, giving the same half circle.
    EXPECT_NEAR(bounds("M0 5a1 1 0 0 1 10 0").top(), 0, 1e-3);
    // The large flag takes the long way round a circle of radius 10.
    EXPECT_GT(bounds("M0 5A10 10 0 1 1 10 5").height(), 15);
}

class GlyphIconTest : public ::testing::Test {
protected:
    QImage show(toolkit::ComponentPtr icon)
    {
        // Align lets the icon take its own size instead of stretching it to the view, and the top
        // left corner makes pixels equal glyph units at a size of 24.
        view.setContent(
            std::make_shared<toolkit::Align>(std::move(icon), toolkit::Alignment::topLeft));
        return view.render();
    }

    toolkit::HeadlessView view{{24, 24}};
};

TEST_F(GlyphIconTest, TakesColourOpacitySizeAndFillFromTheIconTheme)
{
    const QImage image = show(std::make_shared<toolkit::IconThemeScope>(
        toolkit::IconThemeData{.color = Color(0xFF2050C0), .opacity = 0.5, .fill = 1.0},
        std::make_shared<GlyphIcon>(clock())));
    // Filled, so the body is solid between the hands and the rim.
    const QColor body = image.pixelColor(8, 14);
    // Half of 255 is about 128. The tolerances leave room for rounding, as colours are recovered
    // from values multiplied by the alpha.
    EXPECT_NEAR(body.alpha(), 128, 2);
    EXPECT_NEAR(body.blue(), 0xC0, 3);
    EXPECT_NEAR(body.red(), 0x20, 3);
    // Outside the 24 × 24 circle nothing is drawn.
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
}

TEST_F(GlyphIconTest, MirrorsDirectionalGlyphsInRightToLeftText)
{
    // The tip is at x = 15.25; mirrored in the 24 wide box it lands at 24 - 15.25 = 8.75. At the
    // height of the tip, y = 12, pixel 14 is therefore covered in one direction and pixel 9 in the
    // other.
    const GlyphPtr chevron = glyph({line({{8.75, 5.5}, {15.25, 12, 0.4}, {8.75, 18.5}})}, true);
    const GlyphPtr plain = glyph({line({{8.75, 5.5}, {15.25, 12, 0.4}, {8.75, 18.5}})}, false);
    const auto inDirection = [&](const GlyphPtr& g, toolkit::TextDirection direction) {
        return show(std::make_shared<toolkit::DirectionScope>(
            direction,
            std::make_shared<GlyphIcon>(g, GlyphIconOptions{.color = Color(0xFF000000)})));
    };
    const QImage leftToRight = inDirection(chevron, toolkit::TextDirection::LeftToRight);
    const QImage rightToLeft = inDirection(chevron, toolkit::TextDirection::RightToLeft);
    EXPECT_GT(qAlpha(leftToRight.pixel(14, 12)), 128);
    EXPECT_EQ(qAlpha(leftToRight.pixel(9, 12)), 0);
    EXPECT_GT(qAlpha(rightToLeft.pixel(9, 12)), 128);
    EXPECT_EQ(qAlpha(rightToLeft.pixel(14, 12)), 0);
    // The plain glyph has the same points, so if it is left unmirrored it matches the directional
    // one in left-to-right text pixel for pixel.
    EXPECT_EQ(inDirection(plain, toolkit::TextDirection::RightToLeft), leftToRight);
}

} // namespace
} // namespace lumiq
