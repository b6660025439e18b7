/*
 * Drives the tooltip control in a 400 × 300 headless view and judges it by rendered pixels, by
 * semantics and by elapsed time. Most tests call `show` to mount a red control on a white page,
 * move a pointer or finger, advance the clock by hand, then ask `tooltipBounds` what appeared.
 * Both page and control colours are excluded from that search, so whatever remains is taken for
 * the tooltip. Waits are chosen to fall on either side of a delay, not on it. The last test needs
 * no tooltip and compares text widths measured under different media facts.
 */
#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/kit/measure_text_width.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_mouse_region.h"
#include "toolkit/widgets/overlay.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using toolkit::HapticKind;
using toolkit::PointerDeviceKind;

// Opaque, because `tooltipBounds` recognises the control by exact equality with this value. A
// blended or antialiased shade of it would count as tooltip.
constexpr QRgb kTooltipControl = 0xFFFF0000;

// Whether any node below `node` tells assistive technology this tooltip.
bool announcesTooltip(toolkit::RenderObject& node, const QString& tooltip)
{
    if (const toolkit::SemanticsData* data = node.semantics(); data && data->tooltip == tooltip)
        return true;
    // Once a match is found, the remaining siblings are still visited but no longer searched,
    // since `found ||` skips the recursive call.
    bool found = false;
    node.visitChildrenForSemantics(
        [&](toolkit::RenderObject& child) { found = found || announcesTooltip(child, tooltip); });
    return found;
}

class TooltipTest : public ::testing::Test {
protected:
    // A 40 × 20 red control at `at` in an overlay filling the 400 × 300 view.
    void show(QPointF at, const QString& message, bool placeBelow = false, bool excluded = false,
              Brightness brightness = Brightness::Light)
    {
        // The control has hard edges and one flat colour, so at whole-pixel positions it leaves no
        // mixed pixels for `tooltipBounds` to pick up.
        auto control = toolkit::DecoratedBox::colored(toolkit::Color(kTooltipControl),
                                                      toolkit::ConstrainedBox::sized(40, 20));
        auto content =
            testing::onPage(at,
                            std::make_shared<Tooltip>(message, control, placeBelow,
                                                      TooltipTrigger::LongPress, excluded),
                            testing::kitTheme(brightness));
        // A new overlay each time: an overlay keeps the entries it started with.
        view.setContent(std::make_shared<toolkit::Overlay>(
            std::vector<toolkit::OverlayEntryPtr>{std::make_shared<toolkit::OverlayEntry>(
                [content](toolkit::BuildContext&) { return content; })},
            toolkit::Key::value(++scenes)));
        // The control must be built and laid out before a test points at it, so the pump belongs
        // here and not in each test.
        view.pump();
        // Half of 40 × 20 is added to the corner: a control at (180, 140) has its centre at (200,
        // 150).
        controlCentre = at + QPointF(20, 10);
    }

    // The bounds of what is neither page nor control: the tooltip box; empty while none shows.
    QRect tooltipBounds()
    {
        const QImage image = view.render();
        // Starts null, and uniting a null rectangle with a pixel yields just that pixel. With no
        // foreign pixel it stays null, which `isEmpty` reports as no tooltip.
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel != 0xFFFFFFFF && pixel != kTooltipControl)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    toolkit::HeadlessView view{{400, 300}};
    QPointF controlCentre;
    // Incremented before each use as a key, so two scenes in one test get keys 1 and 2 and the
    // second overlay is not taken for an update of the first.
    int scenes = 0;
};

TEST_F(TooltipTest, ItGoesWhereThereIsRoomAndKeepsOffTheEdges)
{
    // An edge left empty is not checked. With the control at y 270 its centre is 280, so a box
    // below would start at 304, outside the 300 high view, and must end at 256 instead. At y 5 the
    // centre is 15 and a box above would have to end at −9, so it starts at 39.
    const struct {
        const char* name;
        QPointF at;
        bool placeBelow;
        // Expected top or bottom edge, and left edge or centre of the box.
        std::optional<int> top, bottom, left;
        std::optional<double> centreX;
    } cases[] = {
        // Centre at y 150: the box is 24 below or above it.
        {"prefers above", {180, 140}, false, {}, 150 - 24, {}, 200},
        {"prefers below", {180, 140}, true, 150 + 24, {}, {}, 200},
        {"no room below", {180, 270}, true, {}, 280 - 24, {}, 200},
        {"no room above", {180, 5}, false, 15 + 24, {}, {}, 200},
        {"near the left edge", {0, 140}, false, {}, 150 - 24, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.at, "Reload every profile", c.placeBelow);
        view.hover(c.at + QPointF(20, 10));
        view.advance(milliseconds(200));
        const QRect box = tooltipBounds();
        ASSERT_FALSE(box.isEmpty());
        EXPECT_GE(box.height(), 24);
        if (c.top) {
            EXPECT_EQ(box.top(), *c.top);
        }
        if (c.bottom) {
            // `bottom()` is the last row inside the rectangle; adding 1 gives the edge. A box
            // ending at 126 has 125 as its last row.
            EXPECT_EQ(box.bottom() + 1, *c.bottom);
        }
        if (c.left) {
            EXPECT_EQ(box.left(), *c.left);
        }
        if (c.centreX) {
            // The box is found in whole pixels, so its centre can be off by a fraction; one pixel
            // of slack absorbs that.
            EXPECT_NEAR(box.left() + box.width() / 2.0, *c.centreX, 1.0);
        }
        // The tooltip is given time to go before the next case replaces the overlay under it.
        view.mouseLeave();
        view.advance(milliseconds(300));
    }
}

TEST_F(TooltipTest, HoverShowsItAtOnceAndLeavingFadesItAfterTheDismissDelay)
{
    show({180, 140}, "Reload");
    EXPECT_TRUE(tooltipBounds().isEmpty());
    view.hover(controlCentre);
    view.advance(milliseconds(50));
    EXPECT_FALSE(tooltipBounds().isEmpty());
    view.advance(milliseconds(200));

    view.mouseLeave();
    // Brackets the dismissal: still visible 90 ms after leaving, gone at 290 ms. Delay and fade
    // together have to end between the two.
    view.advance(milliseconds(90));
    EXPECT_FALSE(tooltipBounds().isEmpty());
    view.advance(milliseconds(200));
    EXPECT_TRUE(tooltipBounds().isEmpty());
    // No timer or animation may outlive the tooltip.
    EXPECT_TRUE(view.isIdle());
}

TEST_F(TooltipTest, APressOnTheControlDismissesIt)
{
    show({180, 140}, "Reload");
    view.hover(controlCentre);
    view.advance(milliseconds(200));
    ASSERT_FALSE(tooltipBounds().isEmpty());
    // The pointer stays over the control and the button stays down, so only the press can explain
    // the disappearance.
    view.pointerDown(controlCentre);
    view.advance(milliseconds(100));
    EXPECT_TRUE(tooltipBounds().isEmpty());
    view.pointerUp(controlCentre);
}

TEST_F(TooltipTest, ALongPressShowsItWithFeedbackForTheTouchDelayAfterRelease)
{
    show({180, 140}, "Reload");
    view.pointerDown(controlCentre, PointerDeviceKind::Touch);
    // Brackets the long press: nothing at 400 ms, shown by 700 ms.
    view.advance(milliseconds(400));
    EXPECT_TRUE(tooltipBounds().isEmpty());
    view.advance(milliseconds(300));
    EXPECT_FALSE(tooltipBounds().isEmpty());
    EXPECT_EQ(view.root().gestures().haptics().count(HapticKind::Vibrate), 1);

    view.pointerUp(controlCentre, PointerDeviceKind::Touch);
    // Counted from the release, not from the press: still there after 1400 ms, gone after 1700 ms.
    view.advance(milliseconds(1400));
    EXPECT_FALSE(tooltipBounds().isEmpty());
    view.advance(milliseconds(300));
    EXPECT_TRUE(tooltipBounds().isEmpty());
    EXPECT_TRUE(view.isIdle());
}

TEST_F(TooltipTest, ItsLookFollowsTheTheme)
{
    for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
        SCOPED_TRACE(int(brightness));
        show({180, 140}, "Reload", false, false, brightness);
        view.hover(controlCentre);
        view.advance(milliseconds(200));
        const QRect box = tooltipBounds();
        ASSERT_FALSE(box.isEmpty());
        // Light: left of the text, inside the padding, the 90 % grey over the white page.
        // Dark: the white box vanishes on the page and only its black text shows.
        const QImage image = view.render();
        if (brightness == Brightness::Light) {
            // Three pixels in from the left edge hits the fill before the first letter. A grey of
            // about 96 at 90 % over white gives 0.9 × 96 + 25.5 ≈ 112, which is 0x70.
            const QRgb fill = image.pixel(box.left() + 3, box.center().y());
            EXPECT_TRUE(testing::near(fill, qRgb(0x70, 0x70, 0x70))) << std::hex << fill;
        } else {
            // Looks for the darkest pixel because thin antialiased strokes hold few fully black
            // ones; the limit of 0x30 leaves room for that.
            int darkest = 255;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
            EXPECT_LT(darkest, 0x30);
        }
        view.mouseLeave();
        view.advance(milliseconds(300));
    }
}

TEST_F(TooltipTest, SemanticsCarryTheMessageUnlessExcludedAndAnEmptyMessageAddsNothing)
{
    show({180, 140}, "Reload");
    EXPECT_TRUE(announcesTooltip(view.root().renderView(), "Reload"));

    // Exclusion concerns semantics alone: the same scene must still show its box on hover.
    show({180, 140}, "Reload", false, true);
    EXPECT_FALSE(announcesTooltip(view.root().renderView(), "Reload"));
    view.hover(controlCentre);
    view.advance(milliseconds(200));
    EXPECT_FALSE(tooltipBounds().isEmpty());
    view.mouseLeave();
    view.advance(milliseconds(300));

    show({180, 140}, "");
    // With an empty message no mouse region exists at all, so there is nothing that could react to
    // the hover below.
    EXPECT_EQ(testing::findRender<toolkit::RenderMouseRegion>(view.root().renderView()), nullptr);
    view.hover(controlCentre);
    view.advance(milliseconds(200));
    EXPECT_TRUE(tooltipBounds().isEmpty());
    EXPECT_TRUE(view.isIdle());
}

TEST(MeasureTextWidth, BoldTextAndTheTextScaleWidenIt)
{
    toolkit::HeadlessView view{{400, 100}};
    // Measuring needs a build context, so the call happens inside a probe widget and the result
    // comes out through the captured `width` during the pump. Both facts are set on every call, so
    // one measurement does not leak into the next.
    const auto measure = [&view](bool bold, double scale) {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.boldText = bold;
        facts.textScale = scale;
        view.setMediaFacts(facts);
        double width = 0;
        view.setContent(testing::onPage({0, 0}, pelaxon::testing::probe([&width](auto& context) {
                                            toolkit::TextStyle style;
                                            style.fontSize = 14;
                                            width = measureTextWidth(context, "Profiles 📁", style);
                                        })));
        view.pump();
        return width;
    };
    const double plain = measure(false, 1.0);
    EXPECT_GT(plain, 0);
    EXPECT_GT(measure(true, 1.0), plain);
    // The bound is looser than the factor of 1.5, as glyph widths need not grow in exact
    // proportion to the font size.
    EXPECT_GT(measure(false, 1.5), plain * 1.3);
}

} // namespace
} // namespace lumiq
