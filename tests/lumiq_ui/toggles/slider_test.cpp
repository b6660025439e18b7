/*
 * Drives a Slider in a headless view with pointer, keys and elapsed time, then checks the values
 * it reports, its semantics and the pixels of its label bubble. The fixture plays the owner: a
 * reported change is recorded, stored as the new value and shown by building the content again,
 * unless the test asks for the value to be kept. Pointer positions come from a mapping of range
 * fractions to x. Recorded values pile up across rebuilds, so a test that reuses the view has to
 * clear them between steps.
 */
#include "lumiq_ui/toggles/slider.h"

#include "tests/lumiq_ui/toggles/toggle_scene.h"

#include "toolkit/widgets/direction_scope.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// The node below `node` that says it is a slider.
const toolkit::SemanticsData* sliderNode(toolkit::RenderObject& node)
{
    if (const toolkit::SemanticsData* data = node.semantics(); data && data->isSlider)
        return data;
    const toolkit::SemanticsData* found = nullptr;
    // The lambda cannot end the walk, so once a match is stored the remaining children are passed
    // over and the first slider in visiting order wins. With no slider below, the result stays
    // null.
    node.visitChildrenForSemantics([&found](toolkit::RenderObject& child) {
        if (!found)
            found = sliderNode(child);
    });
    return found;
}

// A slider 208 wide at (20, 80): with the gapped look its range runs from x 22 to 226.
class SliderTest : public ::testing::Test {
protected:
    void show(SliderOptions options, bool rtl = false, bool keepValue = false)
    {
        // Kept as members because a reported change rebuilds later with the same settings and only
        // the value replaced.
        m_options = options;
        m_rtl = rtl;
        m_keepValue = keepValue;
        rebuild();
    }
    void rebuild()
    {
        SliderOptions options = m_options;
        // A test's onChanged serves only as a mark that the slider is enabled; the recorder takes
        // its place. Left empty it stays empty, so the slider is built disabled.
        if (options.onChanged)
            options.onChanged = [this](double value) {
                changed.push_back(value);
                if (!m_keepValue) {
                    m_options.value = value;
                    rebuild();
                }
            };
        // Recorded for a disabled slider too, so a test can see that no end was reported.
        if (!options.onChangeEnd)
            options.onChangeEnd = [this](double value) { ended.push_back(value); };
        view.setContent(testing::onPage(
            {20, 80},
            std::make_shared<toolkit::DirectionScope>(
                m_rtl ? toolkit::TextDirection::RightToLeft : toolkit::TextDirection::LeftToRight,
                toolkit::ConstrainedBox::sized(208, std::nullopt,
                                               std::make_shared<Slider>(std::move(options))))));
        view.pump();
    }
    // Left to right: 0 gives 22, 0.5 gives 124 and 1 gives 226. Right to left the range's start
    // lies at xAt(1).
    static double xAt(double fraction) { return 22 + 204 * fraction; }
    void focus()
    {
        // Tab brings the slider the focus. Clearing afterwards leaves only what the next keys
        // cause.
        view.pressKey(Qt::Key_Tab);
        changed.clear();
        ended.clear();
    }

    std::vector<double> changed;
    std::vector<double> ended;
    toolkit::HeadlessView view{{300, 200}};
    SliderOptions m_options;
    bool m_rtl = false;
    bool m_keepValue = false;
};

TEST_F(SliderTest, AStepppedDragReportsOnlyStepsAndOnlyWhenTheStepChanges)
{
    const auto nothing = [](double) {};
    show({.value = 0, .onChanged = nothing, .min = 0, .max = 1, .divisions = 4});
    view.pointerDown({xAt(0), 102});
    // Moves of 3 cross each 51-wide step in 17 events, yet a step may be reported once only. The
    // last positions lie beyond 226 and must still count as 1.
    for (double x = xAt(0); x <= xAt(1) + 10; x += 3) {
        view.pointerMove({x, 102});
        view.advance(milliseconds(8));
    }
    view.pointerUp({xAt(1) + 10, 102});
    view.pump();
    EXPECT_EQ(changed, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(ended, std::vector<double>{1.0});
}

TEST_F(SliderTest, RightToLeftADragToTheLeftIncreases)
{
    show({.value = 0, .onChanged = [](double) {}, .min = 0, .max = 10}, true);
    view.pointerDown({xAt(1), 102});
    view.pointerMove({xAt(0.9), 102});
    // This is 81.6 to the left of the start, or 0.4 of the 204-wide range, which makes 4 out of
    // 10.
    view.pointerMove({xAt(0.6), 102});
    view.pointerUp({xAt(0.6), 102});
    view.pump();
    ASSERT_FALSE(changed.empty());
    EXPECT_NEAR(changed.back(), 4, 1e-9);
}

TEST_F(SliderTest, ArrowKeysStepATenthOrOneDivisionAndStopAtTheEnds)
{
    const auto nothing = [](double) {};
    const struct {
        const char* name;
        SliderOptions options;
        bool rtl;
        int key;
        std::vector<double> reported;
    } cases[] = {
        {"a tenth up",
         {.value = 5, .onChanged = nothing, .min = 0, .max = 10},
         false,
         Qt::Key_Right,
         {6}},
        {"a tenth down",
         {.value = 5, .onChanged = nothing, .min = 0, .max = 10},
         false,
         Qt::Key_Left,
         {4}},
        {"one step",
         {.value = 0.5, .onChanged = nothing, .min = 0, .max = 1, .divisions = 4},
         false,
         Qt::Key_Right,
         {0.75}},
        {"at the end",
         {.value = 10, .onChanged = nothing, .min = 0, .max = 10},
         false,
         Qt::Key_Right,
         {}},
        {"at the start",
         {.value = 0, .onChanged = nothing, .min = 0, .max = 10},
         false,
         Qt::Key_Left,
         {}},
        {"left increases right to left",
         {.value = 5, .onChanged = nothing, .min = 0, .max = 10},
         true,
         Qt::Key_Left,
         {6}},
    };
    for (const auto& c : cases) {
        // The value is kept, so the single key press is measured from the case's own start value.
        show(c.options, c.rtl, true);
        focus();
        view.pressKey(c.key);
        // An assertion rather than an expectation, since the loop below indexes both lists by the
        // same count.
        ASSERT_EQ(changed.size(), c.reported.size()) << c.name;
        for (std::size_t i = 0; i < changed.size(); ++i)
            EXPECT_NEAR(changed[i], c.reported[i], 1e-9) << c.name;
        // A key press is a whole interaction: a step that reports a change reports its end as
        // well, and one stopped at an end reports neither.
        ASSERT_EQ(ended.size(), c.reported.size()) << c.name;
        for (std::size_t i = 0; i < ended.size(); ++i)
            EXPECT_NEAR(ended[i], c.reported[i], 1e-9) << c.name;
    }
}

TEST_F(SliderTest, ATapAtTheValueReportsOnlyItsEndAndAnEmptyRangeComputesItsStart)
{
    const auto nothing = [](double) {};
    show({.value = 0.5, .onChanged = nothing, .min = 0, .max = 1, .divisions = 4});
    view.tap({xAt(0.5), 102});
    view.pump();
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(ended, std::vector<double>{0.5});

    ended.clear();
    show({.value = 3, .onChanged = nothing, .min = 3, .max = 3});
    view.tap({xAt(0.8), 102});
    view.pump();
    // Also drops the end reported by the tap before it, so the empty lists below speak for the
    // arrow key alone.
    focus();
    view.pressKey(Qt::Key_Right);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(ended, std::vector<double>{});
    view.tap({xAt(0.8), 102});
    view.pump();
    EXPECT_EQ(ended, std::vector<double>{3});
    // With min equal to max the fraction would be 0 / 0; the slider has to read as its start.
    EXPECT_EQ(sliderNode(view.root().renderView())->value, "0%");
}

TEST_F(SliderTest, TheBubbleNeedsLabelAndDivisionsAndGrowsIn100Milliseconds)
{
    const auto nothing = [](double) {};
    const QRgb bubble = toolkit::Color(testing::kitTheme()->colorScheme().inverseSurface).argb();
    // Beside the label in the bubble's middle, 26 above the slider's box over the thumb.
    const QPoint middle(int(xAt(0.5)) - 14, 80 - 26);
    for (const bool divided : {true, false}) {
        SliderOptions options{
            .value = 0.5, .onChanged = nothing, .min = 0, .max = 1, .label = "50"};
        if (divided)
            options.divisions = 4;
        // Both rounds share one view and keep the value, so the thumb stays at 124 under the
        // sampled pixels.
        show(options, false, true);
        EXPECT_NE(view.render().pixel(middle), bubble);
        view.pointerDown({xAt(0.5), 102});
        view.advance(milliseconds(40));
        // Near the top of the full bubble, which it reaches only once grown.
        const QRect grown(QPoint(int(xAt(0.5)), 80 - 40), QSize(1, 1));
        EXPECT_NE(view.render().pixel(grown.topLeft()), bubble) << divided;
        // The press shows once the tap is sure, 100 ms after the down; then it grows in 100.
        view.advance(milliseconds(170));
        // 210 ms after the down: 100 until the press shows and 100 of growth are over. Without
        // divisions the label alone brings no bubble.
        EXPECT_EQ(view.render().pixel(middle) == bubble, divided) << divided;
        EXPECT_EQ(view.render().pixel(grown.topLeft()) == bubble, divided) << divided;
        view.pointerUp({xAt(0.5), 102});
        view.advance(milliseconds(200));
        EXPECT_NE(view.render().pixel(middle), bubble);
        EXPECT_TRUE(view.isIdle());
    }
}

TEST_F(SliderTest, DisabledItIgnoresPointerAndKeysAndOffersNoActions)
{
    show({.value = 0.5, .min = 0, .max = 1});
    view.tap({xAt(0.9), 102});
    focus();
    view.pressKey(Qt::Key_Right);
    EXPECT_TRUE(ended.empty());
    const toolkit::SemanticsData* node = sliderNode(view.root().renderView());
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->onIncrease);
    EXPECT_FALSE(node->onDecrease);
    EXPECT_EQ(node->isEnabled, false);
    EXPECT_EQ(node->value, "50%");

    show({.value = 0.5, .onChanged = [](double) {}, .min = 0, .max = 1});
    // Looked up again, since the earlier pointer belongs to the tree as it was before this show.
    node = sliderNode(view.root().renderView());
    ASSERT_TRUE(node->onIncrease);
    // Without divisions an action moves a tenth of the range, so 0.5 offers 0.6 and 0.4.
    EXPECT_EQ(node->increasedValue, "60%");
    EXPECT_EQ(node->decreasedValue, "40%");
    node->onIncrease();
    EXPECT_EQ(changed.size(), 1u);
}

} // namespace
} // namespace lumiq
