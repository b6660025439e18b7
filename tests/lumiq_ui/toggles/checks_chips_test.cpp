/*
 * Checks the checkbox, the chips and the segmented control by what they draw, how large they are
 * and which callbacks a tap runs. The painter is tested alone on a recorded display list; the rest
 * goes through a fixture that places one component at (20, 20) on a page and reads back pixels or
 * render boxes. The selection controls leave their value to the owner: a tap merely asks for a
 * change, and the tests then show the component again with the new value, which starts the
 * animation. Time moves through advance, so states in the middle of an animation can be inspected.
 */
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/toggles/checkbox.h"
#include "lumiq_ui/toggles/chip.h"
#include "lumiq_ui/toggles/segmented_control.h"

#include "tests/lumiq_ui/toggles/toggle_scene.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/direction_scope.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using toolkit::Color;
using toolkit::DisplayList;

const QString kLongLabel = "A label far too long to fit on one line of a small chip";

TEST(CheckPainterTest, HalfWayShowsRingAndFillAtHalfAlphaAndHalfTheMark)
{
    const Color fill(0xFF3050F0);
    const Color ring(0xFF404040);
    const Color check(0xFFFFFFFF);
    // The whole mark for a box of 18, with its points as shares of the side. Its length is the
    // measure for the partly drawn mark below.
    QPainterPath full;
    full.moveTo(0.22 * 18, 0.52 * 18);
    full.lineTo(0.42 * 18, 0.72 * 18);
    full.lineTo(0.78 * 18, 0.30 * 18);
    const struct {
        double t;
        bool ring;
        double markShare;
    } cases[] = {{0.0, true, 0.0}, {0.5, true, 0.5}, {1.0, false, 1.0}};
    // At 0 there is a ring alone, at 1 the ring is no longer drawn at all, and in between ring and
    // fill cross-fade with alphas of 1 − t and t.
    for (const auto& c : cases) {
        DisplayList list;
        toolkit::Canvas canvas(list);
        CheckPainter(c.t, fill, ring, check).paint(canvas, {18, 18});
        std::vector<DisplayList::StrokePath> strokes;
        std::vector<DisplayList::FillPath> fills;
        // Commands are kept in drawing order, so when a ring is present it is the first stroke,
        // and the mark is the last.
        for (const auto& command : list.commands()) {
            if (const auto* stroke = std::get_if<DisplayList::StrokePath>(&command))
                strokes.push_back(*stroke);
            if (const auto* paint = std::get_if<DisplayList::FillPath>(&command))
                fills.push_back(*paint);
        }
        // Fill and mark appear together as soon as t is above 0, so one count serves both. At 0.5
        // that makes two strokes, ring and mark, and one fill.
        const std::size_t marks = c.markShare > 0 ? 1 : 0;
        ASSERT_EQ(strokes.size(), (c.ring ? 1u : 0u) + marks) << c.t;
        if (c.ring) {
            EXPECT_NEAR(strokes[0].pen.color().alphaF(), 1 - c.t, 0.01) << c.t;
        }
        ASSERT_EQ(fills.size(), marks) << c.t;
        if (marks) {
            EXPECT_NEAR(fills[0].brush.color().alphaF(), c.t, 0.01);
            // The mark grows along its length: at 0.5 the drawn path is half as long as the full
            // one.
            EXPECT_NEAR(strokes.back().path.length(), full.length() * c.markShare, 0.01) << c.t;
            EXPECT_EQ(strokes.back().pen.color(), check.toQColor());
        }
    }
}

class ChecksChipsTest : public ::testing::Test {
protected:
    void show(toolkit::ComponentPtr content, double textScale = 1.0,
              toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight)
    {
        // The facts are copied, changed and set before the content, so the first layout already
        // uses the text scale.
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.textScale = textScale;
        view.setMediaFacts(facts);
        view.setContent(testing::onPage(
            {20, 20}, std::make_shared<toolkit::DirectionScope>(direction, std::move(content))));
        view.pump();
    }
    // The box placed on the page: the component under test.
    toolkit::RenderBox& placed()
    {
        std::vector<toolkit::RenderBox*> boxes;
        testing::collectRender(view.root().renderView(), boxes);
        // The first box at the placing point is taken, passing over one of the full view size.
        // Without a match the throw ends the test instead of letting it measure the wrong box.
        for (toolkit::RenderBox* box : boxes) {
            if (testing::globalRect(*box).topLeft() == QPointF(20, 20) &&
                box->size() != QSizeF(400, 300))
                return *box;
        }
        throw std::runtime_error("nothing placed");
    }
    std::vector<toolkit::RenderParagraph*> paragraphs()
    {
        std::vector<toolkit::RenderParagraph*> found;
        testing::collectRender(view.root().renderView(), found);
        return found;
    }
    // Columns of the row at `y` in the primary colour.
    std::pair<int, int> primaryColumns(int y)
    {
        // The colour must match exactly, so blended edge pixels don't count and callers allow a
        // tolerance of a pixel or two. Text inside the area does no harm, since just the outermost
        // columns matter. Without a match both ends are −1.
        const QImage image = view.render();
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == Color(scheme.primary).argb()) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        return {first, last};
    }

    const ColorScheme scheme = testing::kitTheme()->colorScheme();
    toolkit::HeadlessView view{{400, 300}};
};

TEST_F(ChecksChipsTest, ACheckboxBuiltCheckedShowsItAtOnceAndLaterChangesAnimate)
{
    std::vector<bool> asked;
    const auto box = [&asked](bool value) {
        return std::make_shared<Checkbox>(value, [&asked](bool next) { asked.push_back(next); });
    };
    // Inside the fill, clear of the mark.
    const QPoint inFill(40, 39);
    show(box(true));
    EXPECT_EQ(view.render().pixel(inFill), Color(scheme.primary).argb());

    // The tap reports the opposite value and changes nothing by itself; showing the box again with
    // false is what starts the fade.
    view.tap({44, 44});
    view.pump();
    EXPECT_EQ(asked, std::vector<bool>{false});
    show(box(false));
    view.advance(milliseconds(60));
    // After 60 ms the pixel must lie strictly between the two ends, neither the full primary
    // colour nor the bare page.
    const QRgb fading = view.render().pixel(inFill);
    EXPECT_NE(fading, Color(scheme.primary).argb());
    EXPECT_NE(fading, testing::kPage.argb());
    // Checked again half-way: the fill comes back from where it stood, not from nothing.
    show(box(true));
    view.advance(milliseconds(16));
    // Just 16 ms after turning back, red may have moved by less than 60 levels from the faded
    // value; a restart from an empty box would jump further.
    EXPECT_LT(std::abs(qRed(view.render().pixel(inFill)) - qRed(fading)), 60);
    view.advance(milliseconds(300));
    EXPECT_EQ(view.render().pixel(inFill), Color(scheme.primary).argb());
    EXPECT_TRUE(view.isIdle());
}

TEST_F(ChecksChipsTest, ADeletableSelectedChipLooksNormalAndATapDeletes)
{
    int deleted = 0;
    int pressed = 0;
    show(std::make_shared<Chip>(ChipOptions{.label = "Tag",
                                            .onDeleted = [&deleted] { ++deleted; },
                                            .onPressed = [&pressed] { ++pressed; },
                                            .selected = true}));
    const QRectF chip = testing::globalRect(placed());
    // The chip is 36 high, so 12 below its centre is still 6 above the lower edge and keeps clear
    // of the label.
    EXPECT_NE(view.render().pixel(chip.center().toPoint() + QPoint(0, 12)),
              Color(scheme.primary).argb());
    view.tap(chip.center());
    view.advance(milliseconds(300));
    // With onDeleted set, the tap goes there and onPressed is not run, although both are given.
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(pressed, 0);

    // The same chip without onDeleted: now the selected fill shows and the tap reaches onPressed,
    // whose count was still 0.
    show(std::make_shared<Chip>(
        ChipOptions{.label = "Tag", .onPressed = [&pressed] { ++pressed; }, .selected = true}));
    view.advance(milliseconds(300));
    // The primary fill, under the mouse's faint hover tint.
    EXPECT_TRUE(testing::near(
        view.render().pixel(testing::globalRect(placed()).center().toPoint() + QPoint(0, 12)),
        Color(scheme.primary).argb(), 8));
    view.tap(testing::globalRect(placed()).center());
    view.advance(milliseconds(300));
    EXPECT_EQ(pressed, 1);
}

TEST_F(ChecksChipsTest, LongLabelsStayOnOneLine)
{
    // Fixes the width at 140 and leaves the height to the component, so a label that wrapped would
    // make it taller.
    const auto narrow = [](toolkit::ComponentPtr child) {
        return toolkit::ConstrainedBox::sized(140, std::nullopt, std::move(child));
    };
    const struct {
        const char* name;
        toolkit::ComponentPtr component;
        std::optional<double> height;
    } cases[] = {
        {"chip", narrow(std::make_shared<Chip>(ChipOptions{.label = kLongLabel})), 36.0},
        {"deletable chip",
         narrow(std::make_shared<Chip>(ChipOptions{.label = kLongLabel, .onDeleted = [] {}})),
         36.0},
        {"tonal chip",
         narrow(
             std::make_shared<TonalChip>(TonalChipOptions{.label = kLongLabel,
                                                          .color = Color(0xFFE0E0FF),
                                                          .foregroundColor = Color(0xFF202060)})),
         std::nullopt},
        {"meta chip", narrow(std::make_shared<MetaChip>(kLongLabel)), std::nullopt},
        {"segments",
         narrow(std::make_shared<SegmentedControl<int>>(
             std::vector<SegmentedControl<int>::Segment>{{1, kLongLabel}, {2, kLongLabel}}, 1,
             [](const int&) {})),
         44.0},
    };
    for (const auto& c : cases) {
        show(c.component);
        const auto texts = paragraphs();
        ASSERT_FALSE(texts.empty()) << c.name;
        // The paragraphs are compared with the first one, which alone would not notice if all of
        // them wrapped alike. The limit of 30 below rules that out.
        const double lineHeight = texts[0]->size().height();
        for (toolkit::RenderParagraph* text : texts) {
            EXPECT_LE(text->size().width(), 140) << c.name;
            EXPECT_DOUBLE_EQ(text->size().height(), lineHeight) << c.name;
        }
        EXPECT_LT(lineHeight, 30) << c.name;
        // Components without a height in the table are checked for their text alone.
        if (c.height) {
            EXPECT_DOUBLE_EQ(placed().size().height(), *c.height) << c.name;
        }
    }
}

TEST_F(ChecksChipsTest, TonalChipsCentreTheirCapitalsAtAnyTextScale)
{
    // This is the unscaled size, so the expected distance is multiplied by the scale below.
    const double fontSize =
        testing::kitTheme()->textStyle(AppTextStyle::Caption1, true).effectiveFontSize();
    for (const double scale : {1.0, 1.5, 2.0}) {
        show(std::make_shared<TonalChip>(TonalChipOptions{.label = "PROXY",
                                                          .color = Color(0xFFE0E0FF),
                                                          .foregroundColor = Color(0xFF202060)}),
             scale);
        toolkit::RenderParagraph& text = *paragraphs().at(0);
        // The baseline is measured from the top of the paragraph, so adding the paragraph's global
        // top makes it comparable with the chip's centre.
        const double baseline =
            testing::globalRect(text).top() + text.distanceToBaseline().value_or(0);
        const QRectF chip = testing::globalRect(placed());
        // The band from the baseline up to the cap height sits in the middle.
        EXPECT_NEAR(baseline - chip.center().y(), 0.35 * fontSize * scale, 0.01) << scale;
    }
}

TEST_F(ChecksChipsTest, TheIndicatorMarksTheSelectedSegmentAndSlidesAfterTheOwnerUpdates)
{
    std::vector<int> asked;
    const auto control = [&asked](std::vector<int> values, int selected) {
        std::vector<SegmentedControl<int>::Segment> segments;
        for (const int value : values)
            segments.push_back({value, QString::number(value)});
        return toolkit::ConstrainedBox::sized(
            300, std::nullopt,
            std::make_shared<SegmentedControl<int>>(
                std::move(segments), selected,
                [&asked](const int& value) { asked.push_back(value); }));
    };
    // Inner width 292 from x 24: segments of 97.33.
    const int middle = 42;

    // Value 7 belongs to no segment, so no indicator is drawn, yet each segment still answers a
    // tap. The taps at 70, 170 and 270 fall into the segments 24 to 121, 121 to 219 and 219 to
    // 316.
    show(control({1, 2, 3}, 7));
    EXPECT_EQ(primaryColumns(middle).first, -1);
    for (const double x : {70.0, 170.0, 270.0})
        view.tap({x, 42});
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));

    asked.clear();
    show(control({5}, 5));
    const auto [soleFirst, soleLast] = primaryColumns(middle);
    // A sole segment takes the whole inner width, so its middle is 24 + 292 / 2 = 170.
    EXPECT_NEAR((soleFirst + soleLast) / 2.0, 170, 1.5);

    show(control({1, 2, 3}, 1));
    EXPECT_NEAR(primaryColumns(middle).first, 24, 1.5);
    // A tap on the segment already selected asks for nothing, so just the 3 from the second tap is
    // recorded.
    view.tap({70, 42});
    view.tap({270, 42});
    view.pump();
    EXPECT_EQ(asked, std::vector<int>{3});
    show(control({1, 2, 3}, 3));
    // Part of the way through the slide the left edge must have left 24 and not yet reached its
    // end near 218.7.
    view.advance(milliseconds(125));
    const int sliding = primaryColumns(middle).first;
    EXPECT_GT(sliding, 30);
    EXPECT_LT(sliding, 210);
    view.advance(milliseconds(200));
    EXPECT_NEAR(primaryColumns(middle).first, 24 + 2 * 292.0 / 3, 1.5);
    EXPECT_TRUE(view.isIdle());

    // Right to left, the first segment is at the right.
    show(control({1, 2, 3}, 1), 1.0, toolkit::TextDirection::RightToLeft);
    view.advance(milliseconds(300));
    // The last primary column is checked here, as the indicator now ends at the right inner edge:
    // 24 + 292 = 316.
    EXPECT_NEAR(primaryColumns(middle).second, 24 + 292, 2.5);
}

} // namespace
} // namespace lumiq
