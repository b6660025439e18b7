/*
 * Keeps one height per line, estimated or measured, and turns lines into offsets and back through
 * sums held in a Fenwick tree. The heights, the measured flags and the sums describe the same
 * lines, so a changed height must also reach addToSum() or rebuildSums(). Scrolling sets the top
 * line and the distance into it, then settle() pulls the pair back within the document.
 */
#include "app/widgets/code_editor/code_viewport.h"

#include <algorithm>
#include <cmath>

namespace widgets {

void CodeViewport::reset(std::int64_t lineCount, double lineHeight)
{
    m_lineHeight = lineHeight;
    // An empty document still gets one line, so there is a top line to hold.
    m_heights.assign(std::size_t(std::max<std::int64_t>(lineCount, 1)), lineHeight);
    m_measured.assign(m_heights.size(), false);
    m_topLine = std::min(m_topLine, std::int64_t(m_heights.size()) - 1);
    m_intoTop = 0.0;
    rebuildSums();
}

void CodeViewport::splice(std::int64_t firstLine, std::int64_t linesBefore, std::int64_t linesNow)
{
    firstLine = std::clamp<std::int64_t>(firstLine, 0, lineCount());
    linesBefore = std::clamp<std::int64_t>(linesBefore, 0, lineCount() - firstLine);
    const auto first = std::ptrdiff_t(firstLine);
    // With the count unchanged each line costs a logarithm; a changed count shifts the later
    // indexes, so the tree is rebuilt.
    if (linesBefore == linesNow) {
        for (std::int64_t line = firstLine; line < firstLine + linesNow; ++line) {
            m_measured[std::size_t(line)] = false;
            // The delta needs the old height, so the sum is updated before the height is
            // overwritten.
            addToSum(line, m_lineHeight - m_heights[std::size_t(line)]);
            m_heights[std::size_t(line)] = m_lineHeight;
        }
    } else {
        m_heights.erase(m_heights.begin() + first, m_heights.begin() + first + linesBefore);
        m_heights.insert(m_heights.begin() + first, std::size_t(linesNow), m_lineHeight);
        m_measured.erase(m_measured.begin() + first, m_measured.begin() + first + linesBefore);
        m_measured.insert(m_measured.begin() + first, std::size_t(linesNow), false);
        rebuildSums();
    }
    if (m_topLine >= firstLine + linesBefore) {
        m_topLine += linesNow - linesBefore;
    } else if (m_topLine >= firstLine) {
        m_topLine = std::min(m_topLine, firstLine + std::max<std::int64_t>(linesNow - 1, 0));
        m_intoTop = 0.0;
    }
    m_topLine = std::clamp<std::int64_t>(m_topLine, 0, lineCount() - 1);
}

void CodeViewport::measure(std::int64_t line, double height)
{
    if (line < 0 || line >= lineCount())
        return;
    const auto index = std::size_t(line);
    m_measured[index] = true;
    if (m_heights[index] == height)
        return;
    addToSum(line, height - m_heights[index]);
    m_heights[index] = height;
    if (line == m_topLine)
        m_intoTop = std::min(m_intoTop, height);
}

bool CodeViewport::isMeasured(std::int64_t line) const
{
    return line >= 0 && line < lineCount() && m_measured[std::size_t(line)];
}

double CodeViewport::heightOf(std::int64_t line) const
{
    return line >= 0 && line < lineCount() ? m_heights[std::size_t(line)] : 0.0;
}

double CodeViewport::topOf(std::int64_t line) const
{
    double sum = 0.0;
    for (std::int64_t i = std::min(line, lineCount()); i > 0; i -= i & -i)
        sum += m_sums[std::size_t(i)];
    return sum;
}

std::int64_t CodeViewport::lineAt(double offset) const
{
    // Descends the tree: the last line whose top is at or above the offset.
    std::int64_t line = 0;
    std::int64_t step = 1;
    while (step * 2 <= lineCount())
        step *= 2;
    double remaining = offset;
    for (; step > 0; step /= 2) {
        const std::int64_t next = line + step;
        if (next <= lineCount() && m_sums[std::size_t(next)] <= remaining) {
            line = next;
            remaining -= m_sums[std::size_t(next)];
        }
    }
    // An offset at or past the end descends to lineCount(), one beyond the last line.
    return std::min(line, lineCount() - 1);
}

double CodeViewport::scrollBy(double pixels, double viewHeight)
{
    const double before = offset();
    m_intoTop += pixels;
    while (m_intoTop < 0 && m_topLine > 0) {
        --m_topLine;
        m_intoTop += heightOf(m_topLine);
    }
    while (m_topLine < lineCount() - 1 && m_intoTop >= heightOf(m_topLine)) {
        m_intoTop -= heightOf(m_topLine);
        ++m_topLine;
    }
    settle(viewHeight);
    // Falls short of pixels when settle() stopped the view at an edge.
    return offset() - before;
}

void CodeViewport::jumpTo(double offset, double viewHeight)
{
    offset = std::max(0.0, offset);
    m_topLine = lineAt(offset);
    m_intoTop = offset - topOf(m_topLine);
    settle(viewHeight);
}

void CodeViewport::settle(double viewHeight)
{
    if (m_topLine <= 0 && m_intoTop < 0) {
        m_topLine = 0;
        m_intoTop = 0.0;
    }
    // An extent of 1000 in a view of 300 stops at 700; a document shorter than the view stays at
    // 0.
    const double farthest = std::max(0.0, extent() - viewHeight);
    if (offset() > farthest) {
        m_topLine = lineAt(farthest);
        m_intoTop = farthest - topOf(m_topLine);
    }
}

void CodeViewport::rebuildSums()
{
    const std::size_t count = m_heights.size();
    m_sums.assign(count + 1, 0.0);
    for (std::size_t i = 1; i <= count; ++i) {
        m_sums[i] += m_heights[i - 1];
        // Adding the lowest set bit gives the next entry that covers this one, so 6 feeds 8.
        // Entries feed only higher indexes, so each is complete when reached and one pass is
        // enough.
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= count)
            m_sums[parent] += m_sums[i];
    }
}

void CodeViewport::addToSum(std::int64_t line, double delta)
{
    for (auto i = std::size_t(line + 1); i < m_sums.size(); i += i & (~i + 1))
        m_sums[i] += delta;
}

} // namespace widgets
