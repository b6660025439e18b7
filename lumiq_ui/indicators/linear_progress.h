#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <optional>

namespace lumiq {

struct LinearProgressOptions {
    // The fraction done, drawn clamped to 0..1; none runs the indeterminate cycle.
    std::optional<double> value = {};
    // None is the scheme's secondaryContainer.
    std::optional<toolkit::Color> trackColor = {};
    double minHeight = 4;
};

// The kit's horizontal progress bar: a pill track with a primary pill filled from the leading
// edge, or two segments chasing each other across the track. It takes the full width offered, so
// it must sit in a bounded width. A determinate bar never ticks.
class LinearProgressIndicator final : public toolkit::StatefulComponent {
public:
    explicit LinearProgressIndicator(LinearProgressOptions options = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(options)
    {}

    [[nodiscard]] const LinearProgressOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    LinearProgressOptions m_options;
};

inline constexpr std::chrono::milliseconds kLinearProgressCycle{1800};

// The spans of the indeterminate cycle at t (0..1), as fractions of the width from the leading
// edge: segment 1 and segment 2, each (tail, head).
struct LinearProgressSegments {
    double tail1;
    double head1;
    double tail2;
    double head2;
};
[[nodiscard]] LinearProgressSegments linearProgressSegmentsAt(double t);

// The announced text of a fraction: times 100, rounded half away from zero, and "%".
[[nodiscard]] QString progressPercentText(double value);

} // namespace lumiq
