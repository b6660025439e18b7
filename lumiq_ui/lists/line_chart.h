#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful_component.h"

#include <vector>

namespace lumiq {

struct LineChartOptions {
    // Oldest first; any length.
    std::vector<double> values;
    // Samples appended so far.
    long long version = 0;
    // Samples across the width; at least 2.
    int capacity = 30;
    // The least value drawn at the top.
    double minScale = 8192.0;
    // Of the line; the fill takes it at 14 % of its alpha.
    toolkit::Color color;
};

// A small live chart of a bounded history of samples (transfer rates, say), oldest first: a
// smoothed line over a translucent fill, the newest sample on the right edge and `capacity`
// samples across the width. The highest point reaches 2 pixels below the top, but the scale
// never drops below `minScale`, so a quiet history draws a flat line near the bottom rather
// than magnified noise. Negative and non-finite samples count as 0.
//
// `version` counts the samples ever appended: when it grows by d and `values` still holds d
// samples, only the last d are shifted in, keeping older ones that `values` has dropped for
// the smoothing at the left edge; an unchanged version changes nothing, and any other change
// (a new capacity, a version going back or past what `values` holds) starts afresh. It fills
// the bounded space its parent gives it, in a repaint layer of its own.
class LineChart final : public toolkit::StatefulComponent {
public:
    explicit LineChart(LineChartOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const LineChartOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    LineChartOptions m_options;
};

} // namespace lumiq
