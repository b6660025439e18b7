#pragma once

#include <cstdint>
#include <vector>

namespace widgets {

// Where the code view is scrolled, over line heights that are known only for the lines laid
// out so far (the others are estimated at one line). The position is held as the top line and
// how far into it the view starts, so measuring a line changes nothing on screen: a wrapped
// line above the top that turns out taller grows the extent, never moves the top.
class CodeViewport final {
public:
    // Every line is estimated at lineHeight until measured.
    void reset(std::int64_t lineCount, double lineHeight);
    // Lines from firstLine: linesBefore of them became linesNow, estimated afresh. The top line
    // stays put unless it was among the replaced ones.
    void splice(std::int64_t firstLine, std::int64_t linesBefore, std::int64_t linesNow);
    // Records the laid-out height of a line.
    void measure(std::int64_t line, double height);
    [[nodiscard]] bool isMeasured(std::int64_t line) const;

    [[nodiscard]] std::int64_t lineCount() const { return std::int64_t(m_heights.size()); }
    [[nodiscard]] double lineHeight() const { return m_lineHeight; }
    [[nodiscard]] double heightOf(std::int64_t line) const;
    // The top of a line from the top of the document.
    [[nodiscard]] double topOf(std::int64_t line) const;
    [[nodiscard]] double extent() const { return topOf(lineCount()); }

    [[nodiscard]] std::int64_t topLine() const { return m_topLine; }
    [[nodiscard]] double intoTopLine() const { return m_intoTop; }
    // The scroll offset in pixels from the top of the document.
    [[nodiscard]] double offset() const { return topOf(m_topLine) + m_intoTop; }
    // Scrolls by pixels (positive towards the end), held within the document for a view of
    // viewHeight; returns how far it moved.
    double scrollBy(double pixels, double viewHeight);
    void jumpTo(double offset, double viewHeight);
    // The line at a distance from the top of the document.
    [[nodiscard]] std::int64_t lineAt(double offset) const;

private:
    void rebuildSums();
    void addToSum(std::int64_t line, double delta);
    void settle(double viewHeight);

    double m_lineHeight = 1.0;
    std::vector<double> m_heights;
    std::vector<bool> m_measured;
    // A Fenwick tree over m_heights, so the offset of a line costs a logarithm.
    std::vector<double> m_sums;
    std::int64_t m_topLine = 0;
    double m_intoTop = 0.0;
};

} // namespace widgets
