/*
 * Tests a progress bar with and without a value, by probing pixel colours on its middle line and
 * reading what it announces. With a value the bar fills from the leading edge and comes to rest;
 * without one it runs a cycle of two segments and keeps asking for frames. The fixture puts a new
 * indicator into the same view on each show, so the last test can check that the cycle's phase
 * outlasts a spell with a value.
 */
#include "lumiq_ui/indicators/linear_progress.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_object.h"
#include "toolkit/widgets/direction_scope.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// What the nodes below `node` announce as their value; empty when none does.
QString announcedValue(toolkit::RenderObject& node)
{
    // A node's own value wins over those below it, and the first branch with a value ends the
    // search. Nodes without semantics or with an empty value are passed over.
    if (const toolkit::SemanticsData* data = node.semantics(); data && !data->value.isEmpty())
        return data->value;
    QString found;
    node.visitChildrenForSemantics([&](toolkit::RenderObject& child) {
        if (found.isEmpty())
            found = announcedValue(child);
    });
    return found;
}

class LinearProgressTest : public ::testing::Test {
protected:
    // A 200-wide bar at (20, 20).
    void show(LinearProgressOptions options,
              toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight)
    {
        view.setContent(bar(options, direction));
        view.pump();
    }
    toolkit::ComponentPtr
    bar(LinearProgressOptions options,
        toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight)
    {
        return testing::onPage(
            {20, 20}, std::make_shared<toolkit::DirectionScope>(
                          direction, toolkit::ConstrainedBox::sized(
                                         200, std::nullopt,
                                         std::make_shared<LinearProgressIndicator>(options))));
    }
    // Whether the bar shows the indicator at a fraction of its width, on its middle line.
    bool filledAt(const QImage& image, double fraction) const
    {
        // The bar starts at x 20, so a fraction of 0.8 is read at x 180. The colour has to match
        // exactly, so probes must stay clear of blended edges.
        return image.pixel(QPoint(20 + int(fraction * 200), 22)) ==
               toolkit::Color(scheme.primary).argb();
    }
    bool trackAt(const QImage& image, double fraction) const
    {
        return image.pixel(QPoint(20 + int(fraction * 200), 22)) ==
               toolkit::Color(scheme.secondaryContainer).argb();
    }

    const ColorScheme scheme = testing::kitTheme()->colorScheme();
    toolkit::HeadlessView view{{300, 100}};
};

TEST_F(LinearProgressTest, AValueFillsFromTheLeadingEdgeClampedAndIsAnnounced)
{
    // The fill is clamped to the track but the announced text is not: -0.5 draws an empty bar and
    // says -50%, 1.5 a full one and 150%. The text is rounded to a whole percent, so 12.5 becomes
    // 13.
    const struct {
        double value;
        double filledTo;
        QString announced;
        toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;
    } cases[] = {
        {-0.5, 0.0, "-50%"},   {0.0, 0.0, "0%"},
        {0.333, 0.333, "33%"}, {0.125, 0.125, "13%"},
        {1.5, 1.0, "150%"},    {0.25, 0.25, "25%", toolkit::TextDirection::RightToLeft},
    };
    for (const auto& c : cases) {
        show({.value = c.value}, c.direction);
        const QImage image = view.render();
        const bool rtl = c.direction == toolkit::TextDirection::RightToLeft;
        // Probe well inside the filled part and well inside the rest, away from the round ends.
        for (const double at : {0.05, 0.5, 0.95}) {
            // For 0.25 right to left, the probe at 0.95 lies 0.05 from the leading edge and is
            // filled, while the one at 0.05 lies 0.95 away and is track.
            const double fromLead = rtl ? 1 - at : at;
            // The margin of 0.02 is 4 of the 200 pixels; a probe closer than that to the end of
            // the fill would not be judged.
            const bool inside = fromLead < c.filledTo - 0.02;
            const bool outside = fromLead > c.filledTo + 0.02;
            if (inside) {
                EXPECT_TRUE(filledAt(image, at)) << c.value << " at " << at;
            }
            if (outside) {
                EXPECT_TRUE(trackAt(image, at)) << c.value << " at " << at;
            }
        }
        EXPECT_EQ(announcedValue(view.root().renderView()), c.announced) << c.value;
        // A bar with a value asks for nothing once shown.
        EXPECT_TRUE(view.isIdle()) << c.value;
    }
}

TEST_F(LinearProgressTest, TheCycleRunsTwoSegmentsAcrossTheTrack)
{
    const LinearProgressSegments start = linearProgressSegmentsAt(0.0);
    EXPECT_EQ(start.head1 - start.tail1, 0.0);
    EXPECT_EQ(start.head2 - start.tail2, 0.0);
    const LinearProgressSegments half = linearProgressSegmentsAt(0.5);
    EXPECT_NEAR(half.tail1, 0.64, 0.01);
    // Half-way, the first segment reaches from about 0.64 to the end and the second is still
    // empty. The pixel probes rest on this: 0.55 is track and 0.8 is filled.
    EXPECT_EQ(half.head1, 1.0);
    EXPECT_EQ(half.head2 - half.tail2, 0.0);
    const LinearProgressSegments late = linearProgressSegmentsAt(0.8);
    EXPECT_GT(late.head2, late.tail2);

    // The phase is the clock's: half-way through a cycle at 900 ms.
    show({});
    const QImage image = view.renderAt(milliseconds(900));
    EXPECT_TRUE(trackAt(image, 0.55));
    EXPECT_TRUE(filledAt(image, 0.8));
    EXPECT_TRUE(announcedValue(view.root().renderView()).isEmpty());
    EXPECT_FALSE(view.isIdle());
}

TEST_F(LinearProgressTest, AValueStopsTheCycleAndClearingItGoesOnFromThere)
{
    show({});
    view.advance(milliseconds(900));
    show({.value = 0.1});
    EXPECT_TRUE(view.isIdle());
    // The clock runs on for 500 ms while the cycle is stopped. A phase read straight from the
    // clock would then be 1400 ms into the 1800 ms cycle, not 900.
    view.advance(milliseconds(500));

    show({});
    const QImage resumed = view.render();
    // Still half-way through the cycle, though the clock has moved on.
    EXPECT_TRUE(trackAt(resumed, 0.55));
    EXPECT_TRUE(filledAt(resumed, 0.8));
}

} // namespace
} // namespace lumiq
