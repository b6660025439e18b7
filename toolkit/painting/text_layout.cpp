/*
 * Lays out one styled span with QTextLayout and answers questions about the result. The
 * constructor shapes and breaks the text, swaps in a shortened layout if an ellipsis is needed,
 * then computes line metrics and writes the line positions back into the QTextLayout. From then on
 * entry i of m_lines and line i of m_layout are the same line, and caret, selection, hit testing
 * and painting read the two together. m_text keeps the whole text, while m_runs and m_shownLength
 * describe what is shown. Cap height, intrinsic widths and glyph runs are worked out on first use
 * and kept.
 */
#include "toolkit/painting/text_layout.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/font_fallbacks.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// The line width given to QTextLayout for an unbounded width; far wider than any text drawn.
constexpr double kUnboundedWidth = 1.0e6;

// Infinity and NaN both count as unbounded, and a negative width becomes 0.
double lineWidthFor(double maxWidth)
{
    return std::isfinite(maxWidth) ? std::max(0.0, maxWidth) : kUnboundedWidth;
}

// QTextLayout breaks lines only at the Unicode line separator; a newline of the text is one.
QString shapedText(QString text)
{
    // One character replaces one character, so offsets in the shaped text and in the original
    // agree.
    text.replace(QChar('\n'), QChar::LineSeparator);
    return text;
}

QTextCharFormat formatOf(const TextStyle& style, double scale)
{
    QTextCharFormat format;
    format.setFont(style.font(scale), QTextCharFormat::FontPropertiesAll);
    return format;
}

// Sets up text, fonts and options but makes no lines; breakLines has to run on the result before
// its lines can be read.
std::unique_ptr<QTextLayout> makeLayout(const QString& text, const std::vector<TextSpan::Run>& runs,
                                        const TextLayoutInput& input, QTextOption::WrapMode wrap)
{
    const TextStyle root = TextStyle{}.merge(input.span.style);
    FontFallbacks::instance().use(root.families());
    auto layout = std::make_unique<QTextLayout>(shapedText(text), root.font(input.textScale));
    // Lines are placed by the paragraph itself, so QTextLayout lays every line out from the left.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(input.direction == TextDirection::RightToLeft ? Qt::RightToLeft
                                                                          : Qt::LeftToRight);
    option.setWrapMode(wrap);
    layout->setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    formats.reserve(qsizetype(runs.size()));
    for (const TextSpan::Run& run : runs) {
        // Runs in the paragraph's own font need no format: shaping is quicker without one.
        if (run.style.font(input.textScale) == layout->font())
            continue;
        FontFallbacks::instance().use(run.style.families());
        // The length is cut at the text's end, and a run that starts beyond it gets no format.
        const qsizetype length = std::min(run.text.size(), text.size() - run.start);
        if (length > 0)
            formats.push_back({int(run.start), int(length), formatOf(run.style, input.textScale)});
    }
    if (!formats.isEmpty())
        layout->setFormats(formats);
    // Keeps the shaping data after endLayout, so later cursor and glyph queries need not shape the
    // text again.
    layout->setCacheEnabled(true);
    return layout;
}

// Lays out lines of the given width until the text or the allowed lines run out; returns how
// many were made.
int breakLines(QTextLayout& layout, double width, std::optional<int> maxLines)
{
    int count = 0;
    layout.beginLayout();
    while (!maxLines || count < *maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides how much text this line takes, so it must be set before the next line
        // is created.
        line.setLineWidth(width);
        ++count;
    }
    layout.endLayout();
    return count;
}

// Uses the width the text itself takes, since the width given to the line may be the huge
// unbounded one.
double widestLine(const QTextLayout& layout)
{
    double widest = 0.0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = std::max(widest, double(layout.lineAt(i).naturalTextWidth()));
    return widest;
}

TextAlign physicalAlign(TextAlign align, TextDirection direction)
{
    const bool rtl = direction == TextDirection::RightToLeft;
    switch (align) {
    case TextAlign::Start:
        return rtl ? TextAlign::Right : TextAlign::Left;
    case TextAlign::End:
        return rtl ? TextAlign::Left : TextAlign::Right;
    default:
        return align;
    }
}

} // namespace

TextLayout::TextLayout(const TextLayoutInput& input) : m_input(input)
{
    layOut();
}

TextLayout::~TextLayout() = default;

void TextLayout::layOut()
{
    m_text = m_input.span.toPlainText();
    m_runs = m_input.span.runs();
    // Set before the cut below, which lowers it when the text is shortened.
    m_shownLength = m_text.size();
    m_layout = makeLayout(m_text, m_runs, m_input, QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int count = breakLines(*m_layout, lineWidthFor(m_input.maxWidth), m_input.maxLines);
    if (count > 0) {
        const QTextLine last = m_layout->lineAt(count - 1);
        // Text remaining after the last line means that the line limit stopped the breaking.
        m_exceeded = last.textStart() + last.textLength() < m_text.size();
    }
    if (m_exceeded && m_input.ellipsis)
        cutWithEllipsis(count - 1);
    // The count is read again because cutting replaces the layout, and the new one may have fewer
    // lines.
    placeLines(m_layout->lineCount());
}

double TextLayout::capHeight() const
{
    if (!m_capHeight)
        m_capHeight = QFontMetricsF(m_layout->font()).capHeight();
    return *m_capHeight;
}

// Shortens the text so that it ends in the ellipsis on the given line. It measures the room left
// beside the ellipsis, finds the cut in an unwrapped copy of the remaining text, then rebuilds
// runs and layout from the part before the cut. It runs only when text was left over.
void TextLayout::cutWithEllipsis(int lastLine)
{
    const QString& ellipsis = *m_input.ellipsis;
    const qsizetype lineStart = m_layout->lineAt(lastLine).textStart();
    // Ends up as the last run that starts at or before the line's start; its font measures the
    // ellipsis.
    const TextSpan::Run* tailRun = &m_runs.front();
    for (const TextSpan::Run& run : m_runs) {
        if (run.start <= lineStart)
            tailRun = &run;
    }
    // A width of 200 and an ellipsis of 12 leave 188. The result is negative if the ellipsis alone
    // is too wide, and then the cut falls to the line's start.
    const double room =
        lineWidthFor(m_input.maxWidth) -
        QFontMetricsF(tailRun->style.font(m_input.textScale)).horizontalAdvance(ellipsis);
    // The last line laid out alone and unbroken tells how much of it fits before the ellipsis.
    TextLayoutInput tailInput = m_input;
    tailInput.maxWidth = std::numeric_limits<double>::infinity();
    std::vector<TextSpan::Run> tailRuns;
    for (TextSpan::Run run : m_runs) {
        const qsizetype end = run.start + run.text.size();
        if (end <= lineStart)
            continue;
        // Runs are rebased to the tail: for a line starting at 40, a run of 25 characters from 30
        // keeps its last 15 and starts at 0.
        const qsizetype from = std::max(run.start, lineStart);
        run.text = run.text.mid(from - run.start);
        run.start = from - lineStart;
        tailRuns.push_back(std::move(run));
    }
    const QString tailText = m_text.mid(lineStart);
    auto tail = makeLayout(tailText, tailRuns, tailInput, QTextOption::NoWrap);
    breakLines(*tail, kUnboundedWidth, 1);
    const QTextLine tailLine = tail->lineAt(0);
    const bool rtl = m_input.direction == TextDirection::RightToLeft;
    // Right-to-left text begins at its right edge, so the room is measured back from there: a
    // natural width of 300 with room for 188 puts the cut at 112.
    const double x = rtl ? tailLine.naturalTextWidth() - room : room;
    qsizetype cut = tailLine.xToCursor(std::max(0.0, x), QTextLine::CursorBetweenCharacters);
    // xToCursor gives the nearest position, which can lie past the room by part of a character, so
    // the cut steps back a whole cursor position at a time until the kept text fits. The 0.01
    // absorbs rounding.
    while (cut > 0 && std::abs(tailLine.cursorToX(int(cut)) -
                               (rtl ? tailLine.naturalTextWidth() : 0.0)) > room + 0.01)
        cut = tail->previousCursorPosition(int(cut));
    // Newlines count as spaces here. This matters when the line ended in one: a break kept before
    // the ellipsis would push the ellipsis onto another line.
    while (cut > 0 && tailText.at(cut - 1).isSpace())
        --cut;
    // A line starting at 40 cut after 12 characters shows 52. Carets, selections and hits are
    // clamped to this, which keeps them out of the ellipsis.
    m_shownLength = lineStart + cut;

    // The shown text: everything before the cut, then the ellipsis in the style of the text it
    // follows.
    std::vector<TextSpan::Run> shown;
    for (TextSpan::Run run : m_runs) {
        if (run.start >= m_shownLength)
            break;
        run.text.truncate(m_shownLength - run.start);
        shown.push_back(std::move(run));
    }
    // With a cut at the very start of the text no run is left, so an empty one is added to carry
    // the ellipsis.
    if (shown.empty())
        shown.push_back({0, {}, tailRun->style});
    // The ellipsis becomes part of the last run, so run offsets cover all of the shaped text and
    // painting draws it like any other characters.
    shown.back().text += ellipsis;
    // tailRun points into the old runs and must not be used after this assignment.
    m_runs = std::move(shown);
    const QString text = m_text.left(m_shownLength) + ellipsis;
    m_layout = makeLayout(text, m_runs, m_input, QTextOption::WrapAtWordBoundaryOrAnywhere);
    breakLines(*m_layout, lineWidthFor(m_input.maxWidth), lastLine + 1);
}

// Works in two passes: the first stacks the lines and finds the widest, the second aligns them,
// which needs the final width.
void TextLayout::placeLines(int count)
{
    m_lines.clear();
    m_longestLine = 0.0;
    double top = 0.0;
    const qsizetype shaped = m_layout->text().size();
    const TextStyle root = TextStyle{}.merge(m_input.span.style);
    for (int i = 0; i < count; ++i) {
        QTextLine line = m_layout->lineAt(i);
        const qsizetype start = line.textStart();
        const qsizetype end = start + line.textLength();
        const double natural = line.ascent() + line.descent();
        double extent = 0.0;
        bool any = false;
        for (const TextSpan::Run& run : m_runs) {
            const qsizetype runEnd = run.start + run.text.size();
            // The `start + 1` lets an empty line count a run that begins exactly at its offset.
            if (runEnd <= start || run.start >= std::max(end, start + 1))
                continue;
            any = true;
            // The tallest run sets the line's height. A factor of 1.5 at size 16 and scale 1 gives
            // 24; with an ascent of 15 and a descent of 4, the baseline then lies 2.5 + 15 = 17.5
            // below the line's top.
            extent = std::max(extent, run.style.height
                                          ? *run.style.height * run.style.effectiveFontSize() *
                                                m_input.textScale
                                          : natural);
        }
        // A line that no run overlaps, as in an empty text, takes its height from the root style.
        if (!any)
            extent =
                root.height ? *root.height * root.effectiveFontSize() * m_input.textScale : natural;
        LineMetrics metrics;
        metrics.lineNumber = i;
        metrics.top = top;
        metrics.height = extent;
        metrics.ascent = line.ascent();
        metrics.descent = line.descent();
        // The leading the height factor adds goes half above and half below the glyphs.
        metrics.baseline = top + (extent - natural) / 2 + line.ascent();
        metrics.width = line.naturalTextWidth();
        // The last line of the shaped text counts as a hard break too, so only lines that wrapped,
        // or were stopped by the line limit, are soft.
        metrics.hardBreak = end >= shaped || m_layout->text().at(end - 1) == QChar::LineSeparator;
        m_longestLine = std::max(m_longestLine, metrics.width);
        m_lines.push_back(metrics);
        top += extent;
    }
    // The upper bound is raised to the minimum because std::clamp requires ordered bounds. A
    // longest line of 83.2 gives 84 between 0 and 200, and 100 if the minimum is 100.
    const double width = std::clamp(std::ceil(m_longestLine), m_input.minWidth,
                                    std::max(m_input.minWidth, m_input.maxWidth));
    m_size = QSizeF(width, std::ceil(top));
    const TextAlign align = physicalAlign(m_input.align, m_input.direction);
    for (int i = 0; i < count; ++i) {
        LineMetrics& metrics = m_lines[std::size_t(i)];
        const double free = width - metrics.width;
        metrics.left = align == TextAlign::Right ? free : align == TextAlign::Center ? free / 2 : 0;
        // With the position stored in the line, cursorToX, xToCursor and glyphRuns work in the
        // paragraph's coordinates, and their callers add no line offset.
        m_layout->lineAt(i).setPosition(QPointF(metrics.left, metrics.baseline - metrics.ascent));
    }
}

// Lays out the full text afresh, with the span's own runs instead of m_runs, so neither the line
// limit nor an ellipsis affects the result. WordWrap keeps words whole, unlike the wrapping used
// for display.
double TextLayout::widestLineAt(double width) const
{
    auto layout = makeLayout(m_text, m_input.span.runs(), m_input, QTextOption::WordWrap);
    breakLines(*layout, width, std::nullopt);
    return std::ceil(widestLine(*layout));
}

double TextLayout::maxIntrinsicWidth() const
{
    // At this width only the text's own newlines break lines.
    if (!m_maxIntrinsicWidth)
        m_maxIntrinsicWidth = widestLineAt(kUnboundedWidth);
    return *m_maxIntrinsicWidth;
}

double TextLayout::minIntrinsicWidth() const
{
    // A width of zero breaks at every opportunity, so the widest line is the widest piece that
    // cannot be broken.
    if (!m_minIntrinsicWidth)
        m_minIntrinsicWidth = widestLineAt(0.0);
    return *m_minIntrinsicWidth;
}

double TextLayout::alphabeticBaseline() const
{
    return m_lines.empty() ? 0.0 : m_lines.front().baseline;
}

int TextLayout::lineIndexOf(qsizetype offset, TextAffinity affinity) const
{
    const int count = int(m_lines.size());
    for (int i = 0; i < count; ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const qsizetype end = line.textStart() + line.textLength();
        if (offset < end)
            return i;
        // At a soft break the upstream caret stays at the end of the earlier line.
        if (offset == end && affinity == TextAffinity::Upstream &&
            !m_lines[std::size_t(i)].hardBreak)
            return i;
    }
    return count - 1;
}

QRectF TextLayout::caretRect(TextPosition position) const
{
    if (m_lines.empty())
        return {};
    const qsizetype offset = std::clamp(position.offset, qsizetype(0), m_shownLength);
    const int index = lineIndexOf(offset, position.affinity);
    const LineMetrics& metrics = m_lines[std::size_t(index)];
    const double x = m_layout->lineAt(index).cursorToX(int(offset));
    // The caret spans only the glyphs' ascent and descent, whereas selection boxes take the full
    // line height so that those of adjacent lines meet.
    return {x, metrics.baseline - metrics.ascent, 1.0, metrics.ascent + metrics.descent};
}

std::vector<QRectF> TextLayout::selectionBoxes(TextRange range) const
{
    std::vector<QRectF> boxes;
    if (!range.isValid() || range.isCollapsed())
        return boxes;
    const qsizetype from = std::clamp(range.start, qsizetype(0), m_shownLength);
    const qsizetype to = std::clamp(range.end, qsizetype(0), m_shownLength);
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const qsizetype start = std::max(from, qsizetype(line.textStart()));
        const qsizetype end = std::min(to, qsizetype(line.textStart() + line.textLength()));
        if (start >= end)
            continue;
        const double x1 = line.cursorToX(int(start));
        const double x2 = line.cursorToX(int(end));
        const LineMetrics& metrics = m_lines[std::size_t(i)];
        // In right-to-left text x falls as the offset grows, so the two edges are put in order
        // first.
        boxes.emplace_back(std::min(x1, x2), metrics.top, std::abs(x2 - x1), metrics.height);
    }
    return boxes;
}

TextPosition TextLayout::positionAt(QPointF point) const
{
    if (m_lines.empty())
        return {};
    // A point below the last line counts as on it.
    int index = int(m_lines.size()) - 1;
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const LineMetrics& metrics = m_lines[std::size_t(i)];
        if (point.y() < metrics.top + metrics.height) {
            index = i;
            break;
        }
    }
    const QTextLine line = m_layout->lineAt(index);
    qsizetype offset = line.xToCursor(point.x(), QTextLine::CursorBetweenCharacters);
    offset = std::min(offset, m_shownLength);
    const qsizetype end = line.textStart() + line.textLength();
    const bool hardBreak = m_lines[std::size_t(index)].hardBreak;
    // A point past a line's end lands before its line break, not after it.
    if (hardBreak && offset == end && end > line.textStart() &&
        m_layout->text().at(end - 1) == QChar::LineSeparator)
        --offset;
    // The end of a wrapped line is also the start of the next. Upstream keeps a caret placed from
    // this result on the line that was hit.
    const TextAffinity affinity =
        !hardBreak && offset == end ? TextAffinity::Upstream : TextAffinity::Downstream;
    return {offset, affinity};
}

TextRange TextLayout::wordAt(qsizetype offset) const
{
    const qsizetype length = m_text.size();
    if (length == 0)
        return TextRange::collapsed(0);
    offset = std::clamp(offset, qsizetype(0), length);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, m_text);
    // At the very end, the word is the one before.
    const qsizetype probe = offset == length ? length - 1 : offset;
    // In "ab cd" the boundaries are 0, 2, 3 and 5: offset 4 gives 3 to 5, offset 2 gives the space
    // from 2 to 3, and offset 5 probes 4 and gives 3 to 5.
    finder.setPosition(probe);
    qsizetype start = probe;
    if (!finder.isAtBoundary() || probe == length) {
        start = finder.toPreviousBoundary();
        // Looking backwards moved the finder, so it is put back before the search for the end.
        finder.setPosition(probe);
    }
    const qsizetype end = finder.toNextBoundary();
    return {std::max(qsizetype(0), start), end < 0 ? length : end};
}

TextRange TextLayout::lineAt(qsizetype offset) const
{
    if (m_lines.empty())
        return TextRange::collapsed(0);
    const QTextLine line = m_layout->lineAt(lineIndexOf(offset, TextAffinity::Downstream));
    qsizetype end = line.textStart() + line.textLength();
    // The line's range leaves out its own break, and the bound below leaves out the ellipsis.
    if (end > line.textStart() && m_layout->text().at(end - 1) == QChar::LineSeparator)
        --end;
    return {line.textStart(), std::min(end, m_shownLength)};
}

qsizetype TextLayout::previousCaretStop(qsizetype offset) const
{
    return m_layout->previousCursorPosition(int(offset), QTextLayout::SkipCharacters);
}

qsizetype TextLayout::nextCaretStop(qsizetype offset) const
{
    // The layout's text may go on into the ellipsis, so forward stops are capped at the shown
    // length.
    return std::min(
        qsizetype(m_layout->nextCursorPosition(int(offset), QTextLayout::SkipCharacters)),
        m_shownLength);
}

qsizetype TextLayout::previousWordStop(qsizetype offset) const
{
    return m_layout->previousCursorPosition(int(offset), QTextLayout::SkipWords);
}

qsizetype TextLayout::nextWordStop(qsizetype offset) const
{
    return std::min(qsizetype(m_layout->nextCursorPosition(int(offset), QTextLayout::SkipWords)),
                    m_shownLength);
}

void TextLayout::paint(Canvas& canvas, QPointF offset) const
{
    const bool taken = m_glyphRuns.has_value();
    if (!taken)
        m_glyphRuns.emplace(m_lines.size() * m_runs.size());
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const qsizetype lineStart = line.textStart();
        const qsizetype lineEnd = lineStart + line.textLength();
        const LineMetrics& metrics = m_lines[std::size_t(i)];
        for (std::size_t r = 0; r < m_runs.size(); ++r) {
            const TextSpan::Run& run = m_runs[r];
            const qsizetype start = std::max(run.start, lineStart);
            const qsizetype end = std::min(run.start + run.text.size(), lineEnd);
            if (start >= end)
                continue;
            const Color color = run.style.color.value_or(Color(0xFF000000));
            std::vector<QGlyphRun>& runs = (*m_glyphRuns)[std::size_t(i) * m_runs.size() + r];
            if (!taken) {
                const QList<QGlyphRun> found = line.glyphRuns(int(start), int(end - start));
                runs.assign(found.begin(), found.end());
            }
            // The glyph positions already include the line's place, so only the paint offset is
            // added. Colour is applied at drawing and is not part of the kept runs.
            for (const QGlyphRun& glyphs : runs)
                canvas.drawGlyphRun(offset, glyphs, color);
            const TextDecoration decoration = run.style.decoration.value_or(TextDecoration::None);
            if (decoration == TextDecoration::None)
                continue;
            const QFontMetricsF font(run.style.font(m_input.textScale));
            const double x1 = line.cursorToX(int(start));
            const double x2 = line.cursorToX(int(end));
            // Decorations are filled rectangles at least one unit thick, so that thin fonts still
            // show them.
            const double thickness = std::max(1.0, font.lineWidth());
            const Color lineColor = run.style.decorationColor.value_or(color);
            const auto stroke = [&](double y) {
                canvas.fillRect(QRectF(offset.x() + std::min(x1, x2), offset.y() + y,
                                       std::abs(x2 - x1), thickness),
                                lineColor);
            };
            if (hasDecoration(decoration, TextDecoration::Underline))
                stroke(metrics.baseline + font.underlinePos());
            if (hasDecoration(decoration, TextDecoration::Overline))
                stroke(metrics.baseline - font.ascent());
            if (hasDecoration(decoration, TextDecoration::LineThrough))
                stroke(metrics.baseline - font.strikeOutPos());
        }
    }
}

} // namespace toolkit
