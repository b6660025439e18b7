/*
 * Lays out and paints the part of a document that is in view, and maps between text offsets and
 * points. performLayout sizes the box, shapes the lines around the viewport's top line and records
 * them with their tops in m_shown, the list that painting walks. Shaping a line also reports its
 * height to the viewport, which holds the vertical scroll position; the horizontal one is
 * m_scrollX. Changes to the look, styles, text or scroll position mark the box for layout or
 * paint, and m_shown catches up at the next layout.
 */
#include "app/widgets/code_editor/render_code_view.h"

#include "app/core/native/rope_bridge.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "app/widgets/code_editor/code_line_styler.h"
#include "toolkit/painting/text_layout.h"
#include "toolkit/painting/text_layout_cache.h"
#include "toolkit/rendering/painting_context.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace widgets {

namespace {

// Where the caret is drawn past a line's end when the selection runs on into the next line.
constexpr double kCodeLineBreakWidth = 6.0;
constexpr double kCodeCaretWidth = 2.0;

int digitsOf(std::int64_t count)
{
    // Starts at 1 so that zero still takes a digit; 1000 is divided three times and gives 4.
    int digits = 1;
    for (; count >= 10; count /= 10)
        ++digits;
    return digits;
}

} // namespace

// The controller and the styler are referred to, not owned, so both must outlive their use by the
// view.
RenderCodeView::RenderCodeView(CodeEditorController& controller, const CodeLineStyler& styler,
                               CodeViewLook look)
    : m_controller(controller), m_styler(&styler), m_look(std::move(look))
{}

void RenderCodeView::setLook(const CodeViewLook& look)
{
    if (look == m_look)
        return;
    // These fields feed the shaped lines or their placement. The remaining colours and the caret
    // flag are read only while painting, so a repaint is enough for them.
    const bool relayout = look.text != m_look.text || look.gutter != m_look.gutter ||
                          look.wordWrap != m_look.wordWrap || look.textScale != m_look.textScale;
    m_look = look;
    if (relayout) {
        // Zero tells the next layout to measure the font again, which also resets the viewport's
        // line heights.
        m_lineHeight = 0.0;
        markNeedsLayout();
    } else {
        markNeedsPaint();
    }
}

void RenderCodeView::setStyler(const CodeLineStyler& styler)
{
    if (&styler == m_styler)
        return;
    m_styler = &styler;
    restyle();
}

void RenderCodeView::restyle()
{
    // Styles never change a line's size here (one family and size per view), so the shown
    // lines are laid out again in place.
    markNeedsLayout();
}

void RenderCodeView::linesChanged(std::int64_t firstLine, std::int64_t linesBefore,
                                  std::int64_t linesNow)
{
    // Until the font is measured there are no line heights to keep in step; measureFont later
    // fills the viewport from the document's line count at that time.
    if (m_lineHeight > 0)
        m_viewport.splice(firstLine, linesBefore, linesNow);
    markNeedsLayout();
}

void RenderCodeView::measureFont()
{
    toolkit::TextLayoutInput probe;
    probe.span = {QStringLiteral("0123456789"), m_look.text, {}};
    probe.textScale = m_look.textScale;
    const toolkit::TextLayout text(probe);
    m_lineHeight = text.lines().empty() ? m_look.text.effectiveFontSize() : text.lines()[0].height;
    probe.span = {QStringLiteral("0123456789"), m_look.gutter, {}};
    // The average over all ten digits sizes the gutter, so it also serves fonts whose digits
    // differ in width.
    m_digitWidth = toolkit::TextLayout(probe).longestLine() / 10.0;
    m_viewport.reset(std::int64_t(m_controller.document().lineCount()), m_lineHeight);
    // No real width is negative, so a wrapping view sees a changed width at its next check in
    // performLayout.
    m_laidOutWidth = -1.0;
}

double RenderCodeView::textWidth() const
{
    return std::max(0.0, size().width() - textLeft() - kTextPadding);
}

// Besides returning the layout, this records the line's height in the viewport. Lookups such as
// caretRect and offsetAt can therefore update the viewport when they ask for a line that is not
// shown.
std::shared_ptr<const toolkit::TextLayout> RenderCodeView::layOutLine(std::int64_t line)
{
    const core::RopeBridge& buffer = m_controller.document().buffer();
    const QString text = buffer.line(std::uint64_t(line));
    toolkit::TextLayoutInput input;
    input.textScale = m_look.textScale;
    if (m_look.wordWrap)
        input.maxWidth = textWidth();
    const QString& composing = m_controller.composing();
    const std::uint64_t caret = m_controller.caret();
    if (!composing.isEmpty() && buffer.lineOfOffset(caret) == std::uint64_t(line)) {
        // The composing text is not part of the buffer's line, so it is spliced in at the caret:
        // with "abcd" and the caret after "ab", the pieces are "ab", the underlined composition
        // and "cd". The line goes without the styler's spans meanwhile.
        const auto at = qsizetype(caret - buffer.lineStart(std::uint64_t(line)));
        toolkit::TextStyle underlined = m_look.text;
        underlined.decoration = toolkit::TextDecoration::Underline;
        input.span = {{},
                      m_look.text,
                      {{text.left(at), m_look.text, {}},
                       {composing, underlined, {}},
                       {text.mid(at), m_look.text, {}}}};
    } else {
        input.span = m_styler->styledLine(line, text, m_look.text);
    }
    ++m_lineLayouts;
    auto layout = toolkit::TextLayoutCache::shared().layout(input);
    // The plain line height is the floor, so a line whose layout comes out lower still takes a
    // full row, while a wrapped one takes what it needs.
    m_viewport.measure(line, std::max(m_lineHeight, layout->size().height()));
    return layout;
}

double RenderCodeView::lineTopInView(std::int64_t line) const
{
    return m_viewport.topOf(line) - m_viewport.offset();
}

void RenderCodeView::performLayout()
{
    const toolkit::BoxConstraints& box = constraints();
    // An unbounded side falls back to 600 wide or 400 high, because the view fills the space it is
    // given and has no natural size of its own.
    setSize(box.constrain({std::isfinite(box.maxWidth) ? box.maxWidth : 600.0,
                           std::isfinite(box.maxHeight) ? box.maxHeight : 400.0}));
    if (m_lineHeight <= 0)
        measureFont();
    const auto lineCount = std::int64_t(m_controller.document().lineCount());
    // If the counts differ, the recorded heights no longer belong to the document's lines, so they
    // are all dropped and measured again as lines are shown.
    if (m_viewport.lineCount() != lineCount)
        m_viewport.reset(lineCount, m_lineHeight);
    // This has to be settled before any line is laid out, since textWidth and so the wrap width
    // depend on it. Room for two digits is the least, so the gutter keeps its width from 1 to 99
    // lines and grows at 100.
    m_gutterWidth = std::ceil(std::max(2, digitsOf(lineCount)) * m_digitWidth) + 2 * kGutterPadding;
    // Wrapped heights hold for one width only.
    if (m_look.wordWrap && m_laidOutWidth != size().width()) {
        // The top line is noted before the reset and jumped back to afterwards, so a resize keeps
        // the same line at the top, starting from its first row.
        const std::int64_t top = m_viewport.topLine();
        m_viewport.reset(lineCount, m_lineHeight);
        m_viewport.jumpTo(m_viewport.topOf(top), size().height());
    }
    m_laidOutWidth = size().width();

    m_shown.clear();
    const double height = size().height();
    const std::int64_t top = m_viewport.topLine();
    double y = -m_viewport.intoTopLine();
    int beyond = 0;
    // The line that crosses the bottom edge is the first to count as beyond. In a view 100 high
    // with lines of 30 and the top line flush, the fourth line ends at 120 and counts as one, the
    // fifth as two, and the loop stops there.
    for (std::int64_t line = top; line < lineCount && beyond < kMarginLines; ++line) {
        auto layout = layOutLine(line);
        m_shown.push_back({line, y, std::move(layout)});
        // The height is read only after layOutLine has recorded the measured one; an earlier value
        // could place the next line over a wrapped one.
        y += m_viewport.heightOf(line);
        if (y >= height)
            ++beyond;
    }
    // Lines above are measured after the top line is placed, so it stays where it is.
    y = -m_viewport.intoTopLine();
    for (std::int64_t line = top - 1; line >= std::max<std::int64_t>(0, top - kMarginLines);
         --line) {
        auto layout = layOutLine(line);
        y -= m_viewport.heightOf(line);
        // Inserting at the front keeps m_shown in line order, which firstShownLine, lastShownLine
        // and the search for find matches rely on.
        m_shown.insert(m_shown.begin(), {line, y, std::move(layout)});
    }
    // Only the lines in m_shown count, so the horizontal range can shrink when a long line scrolls
    // away, and the clamp below then pulls m_scrollX back.
    m_widestShown = 0.0;
    for (const ShownLine& shown : m_shown)
        m_widestShown = std::max(m_widestShown, shown.layout->longestLine());
    clampHorizontal();
    if (m_onLaidOut)
        m_onLaidOut();
}

void RenderCodeView::clampHorizontal()
{
    if (m_look.wordWrap) {
        m_scrollX = 0.0;
        return;
    }
    // The caret's width is added so that a caret behind the widest line's last glyph still fits.
    // With a widest line of 500 and a text width of 300, m_scrollX can reach 202.
    m_scrollX =
        std::clamp(m_scrollX, 0.0, std::max(0.0, m_widestShown + kCodeCaretWidth - textWidth()));
}

bool RenderCodeView::hitTestSelf(QPointF)
{
    return true;
}

std::int64_t RenderCodeView::firstShownLine() const
{
    return m_shown.empty() ? 0 : m_shown.front().line;
}

std::int64_t RenderCodeView::lastShownLine() const
{
    // With nothing laid out the range runs from 0 to -1, so no line tests as being inside it.
    return m_shown.empty() ? -1 : m_shown.back().line;
}

bool RenderCodeView::scrollBy(QPointF pixels)
{
    const double movedY = m_viewport.scrollBy(pixels.y(), viewHeight());
    const double before = m_scrollX;
    m_scrollX += pixels.x();
    clampHorizontal();
    // The horizontal position is compared after clamping, so pushing against its left or right end
    // does not count as movement.
    const bool moved = movedY != 0.0 || m_scrollX != before;
    if (moved)
        markNeedsLayout();
    return moved;
}

void RenderCodeView::reveal(std::uint64_t offset)
{
    // Before the first layout there is no view to scroll within, and the request is dropped, not
    // kept for later.
    if (!hasSize())
        return;
    const QRectF caret = caretRect(offset);
    // The caret is in box coordinates, so its overshoot is the distance to scroll: a bottom at 430
    // in a view 400 high scrolls down by 30.
    if (caret.top() < 0)
        m_viewport.scrollBy(caret.top(), viewHeight());
    else if (caret.bottom() > viewHeight())
        m_viewport.scrollBy(caret.bottom() - viewHeight(), viewHeight());
    if (!m_look.wordWrap) {
        // caretRect has already taken m_scrollX off; adding it back gives the caret's distance
        // from the line's start, which can be compared with the scrolled window.
        const double x = caret.left() - textLeft() + m_scrollX;
        if (x < m_scrollX)
            m_scrollX = x;
        else if (x + kCodeCaretWidth > m_scrollX + textWidth())
            m_scrollX = x + kCodeCaretWidth - textWidth();
        // Only the lower bound is held here. The target line may not be among the shown ones yet,
        // so the upper bound waits for the layout, which knows the new widest line.
        m_scrollX = std::max(0.0, m_scrollX);
    }
    markNeedsLayout();
}

std::shared_ptr<const toolkit::TextLayout> RenderCodeView::layoutOf(std::int64_t line)
{
    // Shown lines answer with the layout that is painted. Any other line is laid out on demand and
    // is not added to m_shown.
    for (const ShownLine& shown : m_shown) {
        if (shown.line == line)
            return shown.layout;
    }
    return layOutLine(line);
}

std::uint64_t RenderCodeView::offsetAt(QPointF local)
{
    const core::RopeBridge& buffer = m_controller.document().buffer();
    const double y = m_viewport.offset() + local.y();
    if (y < 0)
        return 0;
    if (y >= m_viewport.extent())
        return buffer.length();
    const std::int64_t line = m_viewport.lineAt(y);
    const auto layout = layoutOf(line);
    const QPointF inLine(local.x() - textLeft() + m_scrollX, y - m_viewport.topOf(line));
    // During composition the laid out line is longer than the buffer's, so the position is capped
    // at the buffer line's length; otherwise the result could fall in a later line.
    const auto position = std::min(layout->positionAt(inLine).offset,
                                   qsizetype(buffer.line(std::uint64_t(line)).size()));
    return buffer.lineStart(std::uint64_t(line)) + std::uint64_t(std::max<qsizetype>(0, position));
}

QRectF RenderCodeView::caretRect(std::uint64_t offset)
{
    const core::RopeBridge& buffer = m_controller.document().buffer();
    offset = std::min(offset, buffer.length());
    const auto line = std::int64_t(buffer.lineOfOffset(offset));
    auto inLine = qsizetype(offset - buffer.lineStart(std::uint64_t(line)));
    // The laid out line holds the composition at the caret, so the caret moves on by the cursor
    // within it: with the caret at 4 in the line and that cursor at 2, it is drawn at 6.
    if (!m_controller.composing().isEmpty() && offset == m_controller.caret())
        inLine += m_controller.composingCursor();
    const auto layout = layoutOf(line);
    QRectF caret = layout->caretRect({inLine});
    caret.setWidth(kCodeCaretWidth);
    return caret.translated(textLeft() - m_scrollX, lineTopInView(line));
}

std::uint64_t RenderCodeView::verticalTarget(std::uint64_t offset, int lines)
{
    const QRectF caret = caretRect(offset);
    // The step is one plain row, so within a wrapped line it reaches the next row and not the next
    // line. Measuring from the caret's centre avoids row boundaries: a caret from 40 to 60 with
    // rows of 20 aims at 70.
    const double y = caret.center().y() + lines * m_lineHeight;
    if (y + m_viewport.offset() < 0)
        return 0;
    return offsetAt({caret.left(), y});
}

void RenderCodeView::paintGutter(toolkit::Canvas& canvas, QPointF origin) const
{
    for (const ShownLine& shown : m_shown) {
        toolkit::TextLayoutInput number;
        number.span = {QString::number(shown.line + 1), m_look.gutter, {}};
        number.textScale = m_look.textScale;
        const auto layout = toolkit::TextLayoutCache::shared().layout(number);
        // Baselines are matched instead of tops, so a number in a smaller gutter font still sits
        // level with its line's text.
        const double baseline = shown.layout->alphabeticBaseline();
        const QPointF at(m_gutterWidth - kGutterPadding - layout->longestLine(),
                         shown.top + baseline - layout->alphabeticBaseline());
        layout->paint(canvas, origin + at);
    }
}

void RenderCodeView::paintRange(toolkit::Canvas& canvas, QPointF origin, std::uint64_t start,
                                std::uint64_t end, toolkit::Color color) const
{
    if (start >= end)
        return;
    const core::RopeBridge& buffer = m_controller.document().buffer();
    for (const ShownLine& shown : m_shown) {
        const std::uint64_t lineStart = buffer.lineStart(std::uint64_t(shown.line));
        const auto lineLength = std::uint64_t(shown.layout->plainText().size());
        // Ranges that merely touch the line are let through, because one that starts exactly at
        // the line's end still has to show the line break.
        if (end < lineStart || start > lineStart + lineLength)
            continue;
        // The range is cut to this line and made relative to it: for a line of 10 units starting
        // at 100, the range 95 to 104 becomes 0 to 4.
        const auto from = qsizetype(std::max(start, lineStart) - lineStart);
        const auto to = qsizetype(std::min(end, lineStart + lineLength) - lineStart);
        const QPointF at = origin + QPointF(textLeft() - m_scrollX, shown.top);
        for (const QRectF& box : shown.layout->selectionBoxes({from, to}))
            canvas.fillRect(box.translated(at), color);
        // A range that runs into the next line shows its line break.
        if (end > lineStart + lineLength) {
            const QRectF last = shown.layout->caretRect({qsizetype(lineLength)});
            canvas.fillRect(
                QRectF(last.left(), last.top(), kCodeLineBreakWidth, last.height()).translated(at),
                color);
        }
    }
}

void RenderCodeView::paintFindMatches(toolkit::Canvas& canvas, QPointF origin) const
{
    // Matches are stored flat as pairs, with match n's start at 2n and its end at 2n + 1, so fewer
    // than two entries means there is none.
    const std::vector<std::uint64_t>& ranges = m_controller.findMatches();
    if (ranges.size() < 2 || m_shown.empty())
        return;
    const core::RopeBridge& buffer = m_controller.document().buffer();
    const std::uint64_t shownStart = buffer.lineStart(std::uint64_t(m_shown.front().line));
    const auto lastLine = std::uint64_t(m_shown.back().line);
    const std::uint64_t shownEnd =
        lastLine + 1 < buffer.lineCount() ? buffer.lineStart(lastLine + 1) : buffer.length();
    // Matches are in order: only those that reach the shown lines are looked at.
    std::size_t first = 0;
    std::size_t count = ranges.size() / 2;
    // A binary search finds the first match whose end reaches shownStart. With ends 5, 20 and 40
    // and shownStart at 25, count goes 3, 1, 0 and first ends at 2.
    while (count > 0) {
        const std::size_t half = count / 2;
        if (ranges[2 * (first + half) + 1] < shownStart) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    for (std::size_t match = first; 2 * match + 1 < ranges.size(); ++match) {
        const std::uint64_t start = ranges[2 * match];
        if (start > shownEnd)
            break;
        const bool current = int(match) == m_controller.currentFindMatch();
        paintRange(canvas, origin, start, ranges[2 * match + 1],
                   current ? m_look.currentFindMatch : m_look.findMatch);
    }
}

void RenderCodeView::paint(toolkit::PaintingContext& context, QPointF offset)
{
    toolkit::Canvas& canvas = context.canvas();
    canvas.save();
    canvas.clipRect(QRectF(offset, size()));
    paintGutter(canvas, offset);
    // The second clip narrows the first to the area right of the gutter, so text scrolled sideways
    // cannot run over the line numbers.
    canvas.clipRect(QRectF(offset + QPointF(m_gutterWidth, 0),
                           QSizeF(std::max(0.0, size().width() - m_gutterWidth), size().height())));
    paintFindMatches(canvas, offset);
    // The selection goes on after the find matches, so it tints a match that it covers.
    paintRange(canvas, offset, m_controller.selectionStart(), m_controller.selectionEnd(),
               m_look.selection);
    for (const ShownLine& shown : m_shown)
        shown.layout->paint(canvas, offset + QPointF(textLeft() - m_scrollX, shown.top));
    if (m_look.showCaret && !m_controller.hasSelection()) {
        const core::RopeBridge& buffer = m_controller.document().buffer();
        // Checking the line first keeps caretRect from laying out an unseen line, and so changing
        // the viewport, in the middle of a paint.
        const auto line = std::int64_t(buffer.lineOfOffset(m_controller.caret()));
        if (line >= firstShownLine() && line <= lastShownLine())
            canvas.fillRect(caretRect(m_controller.caret()).translated(offset), m_look.caret);
    }
    canvas.restore();
}

} // namespace widgets
