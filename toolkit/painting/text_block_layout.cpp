/*
 * Splits a text at its newlines and lays out each paragraph on its own through the shared cache.
 * The blocks are kept in text order, each with its starting offset and its top. A query picks a
 * block by offset or by height, shifts its input into that paragraph's terms, asks the paragraph's
 * layout and shifts the answer back. The constructor makes at least one block even for empty text,
 * which the uses of front() and back() depend on.
 */
#include "toolkit/painting/text_block_layout.h"

#include "toolkit/painting/text_layout_cache.h"

#include <algorithm>

namespace toolkit {

namespace {

// The part [from, to) of the runs as the children of a span with no text of its own.
TextSpan sliceOf(const std::vector<TextSpan::Run>& runs, const TextStyle& root, qsizetype from,
                 qsizetype to)
{
    TextSpan span{{}, root, {}};
    for (const TextSpan::Run& run : runs) {
        // For a run from 4 to 10 and a slice from 6 to 20, the overlap is 6 to 10, read from the
        // run's text at 2 for 4 characters.
        const qsizetype start = std::max(run.start, from);
        const qsizetype end = std::min(run.start + run.text.size(), to);
        if (start < end)
            span.children.push_back({run.text.mid(start - run.start, end - start), run.style, {}});
    }
    return span;
}

} // namespace

TextBlockLayout::TextBlockLayout(const TextSpan& span, const TextLayoutInput& options)
    : m_text(span.toPlainText())
{
    const std::vector<TextSpan::Run> runs = span.runs();
    // The root style goes with each slice, so an empty paragraph, which gets no children, still
    // has a style to be laid out in.
    const TextStyle root = TextStyle{}.merge(span.style);
    double top = 0.0;
    double width = 0.0;
    qsizetype start = 0;
    // The test for a last paragraph comes after the layout, so a text ending in a newline gets an
    // empty last block. A text of "a", two newlines and "b" gives blocks starting at 0, 2 and 3.
    while (true) {
        const qsizetype newline = m_text.indexOf(QChar('\n'), start);
        const qsizetype end = newline < 0 ? m_text.size() : newline;
        TextLayoutInput input = options;
        input.span = sliceOf(runs, root, start, end);
        // Both limits are dropped because they would apply to each paragraph by itself, not to the
        // text as a whole.
        input.maxLines.reset();
        input.ellipsis.reset();
        auto layout = TextLayoutCache::shared().layout(input);
        m_blocks.push_back({start, top, layout});
        top += layout->size().height();
        width = std::max(width, layout->size().width());
        m_lineCount += int(layout->lines().size());
        if (newline < 0)
            break;
        start = newline + 1;
    }
    m_size = QSizeF(width, top);
}

// The newline is not counted, so a block's start plus its length is the offset of its newline, or
// the end of the text.
qsizetype TextBlockLayout::length(const Block& block) const
{
    return block.layout->plainText().size();
}

// Binary search for the last block starting at or before the offset, which needs the blocks sorted
// by start. With starts 0, 2 and 3, offset 1 (the first newline) belongs to the first block and
// offset 2 to the second. A negative offset falls to the first block.
const TextBlockLayout::Block& TextBlockLayout::blockAt(qsizetype offset) const
{
    const auto after =
        std::upper_bound(m_blocks.begin(), m_blocks.end(), offset,
                         [](qsizetype value, const Block& block) { return value < block.start; });
    return after == m_blocks.begin() ? m_blocks.front() : *(after - 1);
}

double TextBlockLayout::firstLineHeight() const
{
    const auto& lines = m_blocks.front().layout->lines();
    return lines.empty() ? 0.0 : lines.front().height;
}

double TextBlockLayout::alphabeticBaseline() const
{
    return m_blocks.front().layout->alphabeticBaseline();
}

QRectF TextBlockLayout::caretRect(TextPosition position) const
{
    const Block& block = blockAt(position.offset);
    position.offset -= block.start;
    return block.layout->caretRect(position).translated(0, block.top);
}

bool TextBlockLayout::crosses(const Block& block, const std::optional<QRectF>& visible)
{
    return !visible || (block.top < visible->bottom() &&
                        block.top + block.layout->size().height() > visible->top());
}

std::vector<QRectF> TextBlockLayout::selectionBoxes(TextRange range,
                                                    std::optional<QRectF> visible) const
{
    std::vector<QRectF> boxes;
    for (const Block& block : m_blocks) {
        if (!crosses(block, visible))
            continue;
        const qsizetype end = block.start + length(block);
        const TextRange local{std::max(range.start, block.start) - block.start,
                              std::min(range.end, end) - block.start};
        // A range that misses this paragraph comes out with its start past its end. An empty one
        // is let through only if the selection runs on past the paragraph, so that selecting just
        // the newline still reaches the sliver below.
        if (local.start > local.end || (local.isCollapsed() && range.end <= end))
            continue;
        for (const QRectF& box : block.layout->selectionBoxes(local))
            boxes.push_back(box.translated(0, block.top));
        // A selected line break shows as a sliver after the paragraph's last line.
        if (range.end > end && range.start <= end) {
            const QRectF caret = block.layout->caretRect({length(block)});
            boxes.emplace_back(caret.left(), block.top + block.layout->lines().back().top, 4.0,
                               block.layout->lines().back().height);
        }
    }
    return boxes;
}

TextPosition TextBlockLayout::positionAt(QPointF point) const
{
    // A point below all paragraphs goes to the last one; a point above them already passes the
    // first test and goes to the first.
    const Block* hit = &m_blocks.back();
    for (const Block& block : m_blocks) {
        if (point.y() < block.top + block.layout->size().height()) {
            hit = &block;
            break;
        }
    }
    TextPosition position = hit->layout->positionAt(point - QPointF(0, hit->top));
    position.offset += hit->start;
    return position;
}

TextRange TextBlockLayout::wordAt(qsizetype offset) const
{
    const Block& block = blockAt(offset);
    const TextRange local = block.layout->wordAt(offset - block.start);
    return {local.start + block.start, local.end + block.start};
}

TextRange TextBlockLayout::lineAt(qsizetype offset) const
{
    const Block& block = blockAt(offset);
    const TextRange local = block.layout->lineAt(offset - block.start);
    return {local.start + block.start, local.end + block.start};
}

qsizetype TextBlockLayout::previousCaretStop(qsizetype offset) const
{
    const Block& block = blockAt(offset);
    // The paragraph's layout knows nothing before its start, so the step over the newline is made
    // here: with a newline at 5, the stop before 6 is 5.
    if (offset == block.start)
        return std::max(qsizetype(0), offset - 1);
    return block.start + block.layout->previousCaretStop(offset - block.start);
}

qsizetype TextBlockLayout::nextCaretStop(qsizetype offset) const
{
    const Block& block = blockAt(offset);
    // The mirror case: from the newline's own offset the caret moves to the next paragraph's
    // start, and at the end of the text it stays.
    if (offset == block.start + length(block))
        return std::min(m_text.size(), offset + 1);
    return block.start + block.layout->nextCaretStop(offset - block.start);
}

qsizetype TextBlockLayout::previousWordStop(qsizetype offset) const
{
    const Block& block = blockAt(offset);
    // Word moves stop at the newline too, rather than jumping straight to a word of the previous
    // paragraph.
    if (offset == block.start)
        return std::max(qsizetype(0), offset - 1);
    return block.start + block.layout->previousWordStop(offset - block.start);
}

qsizetype TextBlockLayout::nextWordStop(qsizetype offset) const
{
    const Block& block = blockAt(offset);
    if (offset == block.start + length(block))
        return std::min(m_text.size(), offset + 1);
    return block.start + block.layout->nextWordStop(offset - block.start);
}

void TextBlockLayout::paint(Canvas& canvas, QPointF offset, std::optional<QRectF> visible) const
{
    for (const Block& block : m_blocks) {
        if (crosses(block, visible))
            block.layout->paint(canvas, offset + QPointF(0, block.top));
    }
}

} // namespace toolkit
