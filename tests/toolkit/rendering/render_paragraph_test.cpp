/*
 * Compares RenderParagraph with a TextPainter given the same text, then checks its intrinsic
 * widths, its verdict on whether the text shows whole, and the order of its paint commands. Using
 * the painter as the yardstick keeps font-dependent numbers out of the expectations. Tests that
 * lay a paragraph out first make it the root of a PipelineOwner and attach it.
 */
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/rendering/pipeline_owner.h"
#include "toolkit/rendering/render_paragraph.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// Painter and paragraph each get their own equal span from here, so a difference between them can
// come only from how they measure.
TextSpan sample()
{
    TextStyle style;
    style.fontSize = 17;
    style.height = 22.0 / 17;
    return {"Measured the same way twice", style, {}};
}

TEST(RenderParagraph, AgreesWithTheMeasuringPainter)
{
    struct Case {
        const char* name;
        double maxWidth;
    };
    for (const Case& c : {Case{"one line", 1000.0}, Case{"wrapped", 90.0}}) {
        SCOPED_TRACE(c.name);
        TextPainter painter(sample());
        painter.layout(0, c.maxWidth);

        // Declared before the paragraph, so the owner outlives the render object attached to it.
        PipelineOwner owner;
        RenderParagraph paragraph(sample(), {});
        owner.setRoot(&paragraph);
        paragraph.attach(owner);
        paragraph.layout(BoxConstraints(0, c.maxWidth, 0, 1000), ParentUsesSize::Yes);
        EXPECT_EQ(paragraph.size(), painter.size());
        EXPECT_EQ(paragraph.distanceToBaseline(), painter.alphabeticBaseline());
        EXPECT_EQ(paragraph.dryLayout(BoxConstraints(0, c.maxWidth, 0, 1000)), painter.size());
    }
}

// Neither an owner nor a layout is needed to ask for intrinsic sizes.
TEST(RenderParagraph, IntrinsicWidthsAreTheLongestWordAndTheWholeLine)
{
    RenderParagraph paragraph({"short muchlongerword", {}, {}}, {});
    TextPainter word(TextSpan{"muchlongerword", {}, {}});
    word.layout();
    TextPainter whole(TextSpan{"short muchlongerword", {}, {}});
    whole.layout();
    EXPECT_DOUBLE_EQ(paragraph.minIntrinsicWidth(100), word.width());
    EXPECT_DOUBLE_EQ(paragraph.maxIntrinsicWidth(100), whole.width());
    // At the width of the longest word the text breaks into two lines, while at 1000 it stays on
    // one, so the narrower width needs more height.
    EXPECT_GT(paragraph.minIntrinsicHeight(word.width()), paragraph.minIntrinsicHeight(1000));
}

TEST(RenderParagraph, TellsWhetherItsTextShowsWhole)
{
    using Options = RenderParagraph::Options;
    struct Case {
        const char* name;
        const char* text;
        Options options;
        double maxWidth;
        TextFit expected;
    };
    const Options oneLine{.maxLines = 1};
    const Options oneElidedLine{.maxLines = 1, .overflow = TextOverflow::Ellipsis};
    const Options unwrapped{.softWrap = SoftWrap::No};
    const Options drawnPast{.overflow = TextOverflow::Visible, .softWrap = SoftWrap::No};
    // The same sentence at width 120 gives different answers by its options: wrapped it is whole,
    // held to one line it is clipped or elided, and unwrapped it is clipped unless overflow is
    // visible. Text drawn past the edge counts as whole, since nothing of it is hidden. A single
    // word wider than 60 is broken inside, which is told apart from an ordinary wrap.
    const Case cases[] = {
        {"fits on one line", "Measured the same way twice", {}, 1000, TextFit::Whole},
        {"wraps between words", "Measured the same way twice", {}, 120, TextFit::Whole},
        {"one line that fits", "Measured", oneLine, 1000, TextFit::Whole},
        {"a word wider than the box", "Unmeasurablelongword", {}, 60, TextFit::WordBroken},
        {"lines past the maximum", "Measured the same way twice", oneLine, 120, TextFit::Clipped},
        {"ends in an ellipsis", "Measured the same way twice", oneElidedLine, 120, TextFit::Elided},
        {"an unwrapped line past the edge", "Measured the same way twice", unwrapped, 120,
         TextFit::Clipped},
        {"drawn past the edge", "Measured the same way twice", drawnPast, 120, TextFit::Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PipelineOwner owner;
        RenderParagraph paragraph({c.text, {}, {}}, c.options);
        owner.setRoot(&paragraph);
        paragraph.attach(owner);
        paragraph.layout(BoxConstraints(0, c.maxWidth, 0, 1000), ParentUsesSize::Yes);
        EXPECT_EQ(paragraph.fit(), c.expected);
    }
}

TEST(RenderParagraph, PaintsTheSelectionBehindTheGlyphsAndClipsOverflow)
{
    PipelineOwner owner;
    RenderParagraph paragraph(sample(), {});
    owner.setRoot(&paragraph);
    paragraph.attach(owner);
    // The range covers the eight letters of "Measured".
    paragraph.setSelection({0, 8}, Color(0xFF3366FF));
    // The sentence needs more than 60x20, and that overflow is what brings in the save and the
    // clip at the head of the commands.
    paragraph.layout(BoxConstraints::tight({60, 20}));
    owner.flushLayout();
    owner.flushPaint();
    const auto& picture = static_cast<const PictureLayer&>(*paragraph.layer()->children().front());
    const auto& commands = picture.displayList().commands();
    // Fatal, because the indexing and the begin() + 2 below need these commands to exist.
    ASSERT_GE(commands.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<DisplayList::Save>(commands[0]));
    EXPECT_TRUE(std::holds_alternative<DisplayList::ClipPath>(commands[1]));
    const auto firstGlyphs = std::find_if(commands.begin(), commands.end(), [](const auto& c) {
        return std::holds_alternative<DisplayList::DrawGlyphRun>(c);
    });
    ASSERT_NE(firstGlyphs, commands.end());
    // At least one command must sit between the clip and the first glyphs. Without this check the
    // all_of below would also pass on an empty range, with no selection painted at all.
    EXPECT_GT(firstGlyphs - commands.begin(), 2);
    EXPECT_TRUE(std::all_of(commands.begin() + 2, firstGlyphs, [](const auto& c) {
        return std::holds_alternative<DisplayList::FillPath>(c);
    }));
}

} // namespace
} // namespace toolkit
