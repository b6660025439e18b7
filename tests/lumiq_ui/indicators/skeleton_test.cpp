/*
 * Checks that skeleton pills pulse in one common phase, that they hold still when animations are
 * disabled, and that the text skeleton takes its height from font size and text scale. Each test
 * mounts its content in a headless view, moves the view's clock with advance and reads the outcome
 * from rendered pixels. The text test also looks up the render objects of the pill and of the line
 * around it, to compare their sizes with what was drawn.
 */
#include "lumiq_ui/indicators/skeleton.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/flex_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// Two pills side by side at (20, 20) and (80, 20), 40 × 10 each; the second only once asked.
toolkit::ComponentPtr twoPills(bool second)
{
    // The gap of 20 after the first pill puts the second at 20 + 40 + 20 = 80. The keys tell the
    // two pills apart when the content is set a second time.
    std::vector<toolkit::ComponentPtr> pills{
        std::make_shared<SkeletonPill>(40, 10, toolkit::Key::value("first"))};
    pills.push_back(toolkit::ConstrainedBox::sized(20, 10));
    if (second)
        pills.push_back(std::make_shared<SkeletonPill>(40, 10, toolkit::Key::value("second")));
    return testing::onPage({20, 20}, toolkit::Flex::row(std::move(pills)));
}

// Starts from the facts the view already has and changes the one flag, so that the others keep
// their values.
void setDisableAnimations(toolkit::HeadlessView& view, bool disable)
{
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.disableAnimations = disable;
    view.setMediaFacts(facts);
}

TEST(SkeletonPill, PillsMadeAtOtherTimesPulseInStepBetweenHalfAndFullOpacity)
{
    toolkit::HeadlessView view({200, 100});
    view.setContent(twoPills(false));
    view.pump();
    // The first pill has been pulsing for 800 ms when the second one is made. If each counted its
    // phase from its own start, their pixels would differ in the loop below.
    view.advance(milliseconds(800));
    view.setContent(twoPills(true));
    view.pump();

    const QRgb page = testing::kPage.argb();
    // Sets the alpha bits to full, so that the theme's colour can be compared with opaque pixels.
    const QRgb fill = testing::kitTheme()->colorScheme().surfaceContainerHighest | 0xFF000000u;
    // Each starts at the far end of the gray range, so the first frame replaces both.
    int lightest = 0;
    int darkest = 255;
    // Twenty steps of 100 ms watch the pulse for two seconds, which has to bring it close to both
    // of its ends. The samples at x 40 and 100 are the middles of the two pills.
    for (int frame = 0; frame < 20; ++frame) {
        const QImage image = view.render();
        EXPECT_EQ(image.pixel(40, 25), image.pixel(100, 25)) << "frame " << frame;
        lightest = std::max(lightest, qGray(image.pixel(40, 25)));
        darkest = std::min(darkest, qGray(image.pixel(40, 25)));
        view.advance(milliseconds(100));
    }
    // Full opacity shows the fill itself; half opacity lies half way to the page.
    EXPECT_NEAR(darkest, qGray(fill), 2);
    EXPECT_NEAR(lightest, (qGray(fill) + qGray(page)) / 2, 2);
    // The curve by itself, without rendering: full at the start of the cycle, one half in its
    // middle.
    EXPECT_DOUBLE_EQ(SkeletonPill::opacityAt(0.0), 1.0);
    EXPECT_DOUBLE_EQ(SkeletonPill::opacityAt(0.5), 0.5);
}

TEST(SkeletonPill, StaysOpaqueAndStillWhenAnimationsAreDisabled)
{
    toolkit::HeadlessView view({200, 100});
    // Set before the content, so that the pills are built with animations already off.
    setDisableAnimations(view, true);
    view.setContent(twoPills(true));
    view.pump();
    const QRgb fill = testing::kitTheme()->colorScheme().surfaceContainerHighest | 0xFF000000u;
    EXPECT_TRUE(view.isIdle());
    for (int frame = 0; frame < 4; ++frame) {
        view.advance(milliseconds(400));
        EXPECT_TRUE(testing::near(view.render().pixel(40, 25), fill)) << "frame " << frame;
    }

    // Let go again, the pulse picks up the common phase.
    setDisableAnimations(view, false);
    view.pump();
    EXPECT_FALSE(view.isIdle());
    view.advance(milliseconds(800));
    EXPECT_FALSE(testing::near(view.render().pixel(40, 25), fill));
}

TEST(SkeletonText, ThePillIsTheScaledFontSizeHighInTheMiddleOfOneLine)
{
    struct Case {
        const char* name;
        // Without a value the size is left to the surrounding style, which sets none here, and 14
        // is used. The text scale multiplies either size: 14 × 2.0 = 28 and 20 × 1.5 = 30.
        std::optional<toolkit::TextStyle> style;
        double textScale;
        double pillHeight;
    };
    toolkit::TextStyle twenty;
    twenty.fontSize = 20;
    const Case cases[] = {
        {"no font size anywhere", std::nullopt, 1.0, 14},
        {"no font size, doubled text", std::nullopt, 2.0, 28},
        {"own font size", twenty, 1.0, 20},
        {"own font size, larger text", twenty, 1.5, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::HeadlessView view({200, 200});
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.textScale = c.textScale;
        // Keeps the pill at full opacity, so that the gray threshold below does not depend on the
        // moment of rendering.
        facts.disableAnimations = true;
        view.setMediaFacts(facts);
        view.setContent(
            testing::onPage({20, 20}, std::make_shared<toolkit::DefaultTextStyle>(
                                          toolkit::DefaultTextStyle::Data::withStyle({}),
                                          std::make_shared<SkeletonText>(60, c.style))));
        view.pump();
        auto* line = testing::findRender<toolkit::RenderParagraph>(view.root().renderView());
        auto* pill = testing::findRender<toolkit::RenderCustomPaint>(view.root().renderView());
        ASSERT_TRUE(line && pill);
        EXPECT_DOUBLE_EQ(pill->size().height(), c.pillHeight);
        EXPECT_DOUBLE_EQ(pill->size().width(), 60);
        ASSERT_GT(line->size().height(), c.pillHeight);

        // The pill is drawn centred in the line.
        const QImage image = view.render();
        // Scans one column through the pill, which reaches from x 20 to 80. top keeps the first
        // row darker than the page and bottom the last.
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(50, y)) < 250) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        // bottom is the last dark row itself, so the lower edge is one further. Rows 25 to 38, for
        // instance, have their edges at 25 and 39: a middle of 32 and a height of 14.
        EXPECT_NEAR((top + bottom + 1) / 2.0, 20 + line->size().height() / 2, 1.0);
        EXPECT_NEAR(bottom + 1 - top, c.pillHeight, 1.0);
    }
}

} // namespace
} // namespace lumiq
