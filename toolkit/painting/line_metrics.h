#pragma once

namespace toolkit {

// One laid-out line, in the coordinates of its text: the line box runs from `top` for
// `height`; the glyphs' ascent and descent are measured from the alphabetic baseline.
struct LineMetrics {
    int lineNumber = 0;
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    double ascent = 0.0;
    double descent = 0.0;
    double baseline = 0.0;
    // Whether the line ends with a line break in the text rather than by wrapping.
    bool hardBreak = false;

    bool operator==(const LineMetrics&) const = default;
};

} // namespace toolkit
