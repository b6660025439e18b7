/*
 * Lays out and paints styled text without a window and checks the resulting lines, carets,
 * selections and drawing. Small helpers form the path: plain() builds a span, laidOut() wraps it
 * in a painter and lays it out, recorded() paints that into a display list, and rendered() replays
 * the list into an image. Tests read line metrics from the layout, or glyph runs and pixels from
 * the recorded commands. Expectations on family names, style names and glyphs depend on the fonts
 * installed where the tests run.
 */
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/font_fallbacks.h"
#include "toolkit/painting/text_layout.h"
#include "toolkit/painting/text_layout_cache.h"
#include "toolkit/painting/text_painter.h"

#include <QFontInfo>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <set>

namespace toolkit {
namespace {

// With the default width nothing wraps, so lines end just at newlines. The limit and ellipsis are
// set before layout() so that they take part in breaking the lines.
TextPainter laidOut(TextSpan span, double maxWidth = std::numeric_limits<double>::infinity(),
                    std::optional<int> maxLines = std::nullopt, bool ellipsis = false)
{
    TextPainter painter(std::move(span));
    painter.setMaxLines(maxLines);
    if (ellipsis)
        painter.setEllipsis(QString::fromUtf16(TextPainter::kEllipsis));
    painter.layout(0, maxWidth);
    return painter;
}

TextSpan plain(const QString& text, TextStyle style = {})
{
    return {text, std::move(style), {}};
}

DisplayList recorded(const TextPainter& painter)
{
    DisplayList list;
    Canvas canvas(list);
    painter.paint(canvas, {});
    return list;
}

// The families the glyph runs of a painting use, in order of first use.
std::vector<QString> familiesDrawn(const DisplayList& list)
{
    // Repeated families stay in the list, one entry per glyph run.
    std::vector<QString> families;
    for (const auto& command : list.commands()) {
        if (const auto* run = std::get_if<DisplayList::DrawGlyphRun>(&command))
            families.push_back(run->glyphs.rawFont().familyName());
    }
    return families;
}

QImage rendered(const TextPainter& painter)
{
    // The sizes are fractional and int() cuts them down, so two extra pixels keep the right and
    // bottom edges: a width of 80.7 gives an image 82 wide.
    QImage image(QSize(int(painter.width()) + 2, int(painter.height()) + 2),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter qp(&image);
    recorded(painter).replay(qp);
    return image;
}

TEST(TextLayout, FallsBackToCjkAndColourEmojiFonts)
{
    const QString text = QString::fromUtf8("abc 中文 🇯🇵👍🏽");
    const TextPainter painter = laidOut(plain(text));
    const std::vector<QString> families = familiesDrawn(recorded(painter));
    const auto uses = [&](const QString& prefix) {
        // A prefix is enough because the CJK family carries a regional suffix, such as SC or TC,
        // and any of them is a fine fallback here.
        return std::any_of(families.begin(), families.end(),
                           [&](const QString& family) { return family.startsWith(prefix); });
    };
    EXPECT_TRUE(uses("DejaVu Sans"));
    EXPECT_TRUE(uses("Noto Sans CJK"));
    EXPECT_TRUE(uses("Noto Color Emoji"));

    // Black text on white: any strongly coloured pixel is the emoji's.
    const QImage image = rendered(painter);
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The comparison adds 1 or 0. Black, white and the greys of antialiasing have no
            // saturation, so they don't count.
            coloured += pixel.hsvSaturation() > 120 && pixel.value() > 80;
        }
    }
    EXPECT_GT(coloured, 20);
}

// Without a face of its own a light text is drawn regular, and nothing says so: the font still
// reports the weight asked for, only the face's style name tells.
TEST(TextLayout, TheDefaultFamilyHasALightARegularAndABoldFace)
{
    // The set drops duplicates: if weight 300 fell back to the regular face, its style name would
    // be there already and the size would be 2.
    std::set<QString> faces;
    for (const int weight : {300, 400, 700}) {
        TextStyle style;
        style.fontWeight = weight;
        faces.insert(QFontInfo(style.font(1.0)).styleName());
    }
    EXPECT_EQ(faces.size(), 3u);
}

TEST(TextLayout, MaxLinesEndsInAnEllipsisOnlyWhenTextIsLeftOver)
{
    const TextSpan text = plain("one two three four five six seven eight nine ten eleven");
    // The unwrapped width divided by 2.6 cannot fit in two lines, which hold at most 2 / 2.6,
    // about 77% of it. The assertion below confirms that breaking at words leaves exactly three
    // lines, the number the cases after it rely on.
    const double width = laidOut(text).width() / 2.6;
    ASSERT_EQ(laidOut(text, width).laidOut().lines().size(), 3u);

    const TextPainter two = laidOut(text, width, 2, true);
    EXPECT_TRUE(two.didExceedMaxLines());
    ASSERT_EQ(two.laidOut().lines().size(), 2u);
    // The ellipsis has to fit inside the width too, so the last line gives up text for it instead
    // of growing past the edge.
    EXPECT_LE(two.laidOut().lines().back().width, width);
    const DisplayList list = recorded(two);
    // The pointer refers into `list`, which is why the display list is kept in a variable of its
    // own.
    const auto* last = std::get_if<DisplayList::DrawGlyphRun>(&list.commands().back());
    ASSERT_NE(last, nullptr);
    const QRawFont font = last->glyphs.rawFont();
    // Glyph indexes mean something just within one font, so the ellipsis is looked up in the font
    // of the run that should end with it.
    const auto ellipsis = font.glyphIndexesForString(QString::fromUtf16(TextPainter::kEllipsis));
    EXPECT_EQ(last->glyphs.glyphIndexes().back(), ellipsis.front());

    // The text needs three lines and three are allowed: reaching the limit is not exceeding it,
    // even with an ellipsis set.
    const TextPainter three = laidOut(text, width, 3, true);
    EXPECT_FALSE(three.didExceedMaxLines());
    EXPECT_EQ(three.laidOut().lines().size(), 3u);

    // Without an ellipsis the rest is cut off but still reported.
    const TextPainter cut = laidOut(text, width, 1);
    EXPECT_TRUE(cut.didExceedMaxLines());
    EXPECT_EQ(cut.laidOut().lines().size(), 1u);
}

// What each glyph run of a painting draws, in order, and where relative to `offset`.
struct DrawnRun {
    QPointF origin;
    QColor color;
    QList<quint32> glyphs;
    QList<QPointF> positions;

    // Equality of QPointF is fuzzy, so the rounding left by subtracting the offset from an origin
    // does not make equal runs differ.
    bool operator==(const DrawnRun&) const = default;
};

std::vector<DrawnRun> runsPainted(const TextLayout& layout, QPointF offset)
{
    DisplayList list;
    Canvas canvas(list);
    layout.paint(canvas, offset);
    std::vector<DrawnRun> runs;
    for (const auto& command : list.commands()) {
        if (const auto* run = std::get_if<DisplayList::DrawGlyphRun>(&command))
            runs.push_back({run->origin - offset, run->color, run->glyphs.glyphIndexes(),
                            run->glyphs.positions()});
    }
    return runs;
}

TEST(TextLayout, PaintingAgainDrawsWhatAFreshLayoutDraws)
{
    // Three styles over several lines, so that each line holds parts of more than one run.
    TextStyle red;
    red.color = Color(0xFFCC0000);
    TextStyle blue;
    blue.color = Color(0xFF0000CC);
    TextLayoutInput input;
    // The root span has no text of its own; its three children supply the text and the colours.
    input.span = {{},
                  {},
                  {plain("one two three four "), plain("five six seven eight ", red),
                   plain("nine ten eleven twelve", blue)}};
    // The width is measured before the line limit and ellipsis are set, so neither can shorten the
    // text being measured.
    input.maxWidth = TextLayout(input).size().width() / 2.6;
    input.maxLines = 3;
    input.ellipsis = QString::fromUtf16(TextPainter::kEllipsis);
    const TextLayout layout(input);
    ASSERT_EQ(layout.lines().size(), 3u);

    const std::vector<DrawnRun> first = runsPainted(layout, {});
    // With three lines, a fourth run means that some line holds more than one, which is the case
    // this test is about.
    ASSERT_GE(first.size(), 4u);
    // The same layout is painted a second time, now elsewhere. State left over from the first
    // painting, or an offset applied twice, would show up as a difference.
    EXPECT_EQ(runsPainted(layout, {5, 7}), first);
    EXPECT_EQ(runsPainted(TextLayout(input), {}), first);
}

TEST(TextLayout, TextScaleAndHeightFactorScaleTheLine)
{
    TextPainter normal(plain("Scaled"));
    normal.layout();
    TextPainter large(plain("Scaled"));
    large.setTextScale(1.5);
    large.layout();
    EXPECT_NEAR(large.height(), normal.height() * 1.5, 1.0);

    TextStyle tall;
    tall.fontSize = 20;
    tall.height = 2.0;
    const TextPainter twice = laidOut(plain("Tall\nlines", tall));
    const auto& lines = twice.laidOut().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].height, 40.0);
    EXPECT_DOUBLE_EQ(lines[1].top, 40.0);
    // The added leading is split evenly above and below the glyphs.
    const double above = lines[0].baseline - lines[0].ascent - lines[0].top;
    // `above` runs from the line's top to the top of the ascent, this one from the bottom of the
    // descent to the line's bottom.
    const double below = lines[0].top + lines[0].height - (lines[0].baseline + lines[0].descent);
    EXPECT_NEAR(above, below, 0.01);
}

TEST(TextLayout, RightToLeftTextAlignsRightAndMovesTheCaretLeftward)
{
    TextPainter painter(plain(QString::fromUtf8("שלום עולם")));
    painter.setDirection(TextDirection::RightToLeft);
    // Minimum and maximum are both 300, so the layout is wider than its text and there is spare
    // room on the left for right alignment to show.
    painter.layout(300, 300);
    const TextLayout& layout = painter.laidOut();
    const LineMetrics& line = layout.lines().front();
    EXPECT_NEAR(line.left + line.width, 300.0, 0.5);
    double previous = layout.caretRect({0}).left();
    EXPECT_NEAR(previous, 300.0, 1.0);
    // The loop includes the offset after the last character: nine characters give ten caret
    // positions, each strictly left of the one before.
    for (qsizetype offset = 1; offset <= layout.plainText().size(); ++offset) {
        const double x = layout.caretRect({offset}).left();
        EXPECT_LT(x, previous) << offset;
        previous = x;
    }
}

TEST(TextLayout, CaretAndSelectionFollowTheText)
{
    const TextPainter painter = laidOut(plain("hello world\nsecond"));
    const TextLayout& layout = painter.laidOut();
    EXPECT_DOUBLE_EQ(layout.caretRect({0}).left(), 0.0);
    EXPECT_GT(layout.caretRect({5}).left(), layout.caretRect({4}).left());
    // The newline is at offset 11 and "second" starts at 12, so offset 13 is on the second line
    // and 3 on the first.
    EXPECT_GT(layout.caretRect({13}).top(), layout.caretRect({3}).top());
    // Offsets 6 to 15 cover "world", the newline and "sec", which makes one box on each of the two
    // lines.
    const auto boxes = layout.selectionBoxes({6, 15});
    ASSERT_EQ(boxes.size(), 2u);
    // A round trip: the middle of the caret's rectangle at 8 has to lead back to 8.
    EXPECT_EQ(layout.positionAt(layout.caretRect({8}).center()).offset, 8);
    // Ranges exclude their end: "world" is 6 to 11, and the line around 14 is 12 to 18.
    EXPECT_EQ(layout.wordAt(7), (TextRange{6, 11}));
    EXPECT_EQ(layout.lineAt(14), (TextRange{12, 18}));
    const QString family = QString::fromUtf8("👨‍👩‍👧 x");
    const TextPainter emoji = laidOut(plain(family));
    // The family is three emoji joined by zero-width joiners, 8 UTF-16 units in all. The caret
    // must pass it in one step, from 0 to the space at 8, and never stop inside.
    EXPECT_EQ(emoji.laidOut().nextCaretStop(0), family.indexOf(' '));
}

TEST(TextLayout, EmptyTextHasOneLineOfHeight)
{
    const TextPainter empty = laidOut(plain({}));
    // A line without glyphs still takes its height from the style, while its width stays exactly
    // zero.
    EXPECT_EQ(empty.laidOut().lines().size(), 1u);
    EXPECT_GT(empty.height(), 10.0);
    EXPECT_EQ(empty.width(), 0.0);
}

TEST(TextLayout, AChangedFallbackListTakesEffectAtOnce)
{
    // This character shares one code point between simplified and traditional Chinese but has a
    // different shape in each, so the glyph reveals which fallback font was used.
    const QString bone = QString::fromUtf8("骨");
    const auto glyphWith = [&](const QString& fallback) {
        TextStyle style;
        style.fontFamily = "DejaVu Sans";
        style.fontFamilyFallback = QStringList{fallback};
        const DisplayList list = recorded(laidOut(plain(bone, style)));
        const auto& run = std::get<DisplayList::DrawGlyphRun>(list.commands().front());
        // The pair holds copies, since `run` refers into a list that ends with this call.
        return std::make_pair(run.glyphs.rawFont().familyName(), run.glyphs.glyphIndexes().front());
    };
    const auto simplified = glyphWith("Noto Sans CJK SC");
    // Text and main family are the same as in the call before, just the fallback differs. A result
    // remembered without regard to the fallback list would return the SC font again.
    const auto traditional = glyphWith("Noto Sans CJK TC");
    EXPECT_EQ(simplified.first, "Noto Sans CJK SC");
    EXPECT_EQ(traditional.first, "Noto Sans CJK TC");
    EXPECT_NE(simplified.second, traditional.second);
}

TEST(TextLayoutCache, SharesLayoutsAndEmptiesWhenFull)
{
    TextLayoutCache cache(2);
    TextLayoutInput input;
    input.span = plain("a");
    const auto first = cache.layout(input);
    // An equal input gives back the very same layout, and the entry is not added twice: after "b"
    // the size is 2.
    EXPECT_EQ(cache.layout(input), first);
    input.span = plain("b");
    (void)cache.layout(input);
    EXPECT_EQ(cache.size(), 2u);
    input.span = plain("c");
    (void)cache.layout(input);
    // A third input finds the cache full at 2, so it is emptied before "c" goes in. Dropping a
    // single entry would leave 2.
    EXPECT_EQ(cache.size(), 1u);
}

} // namespace
} // namespace toolkit
