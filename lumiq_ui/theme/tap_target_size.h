#pragma once

#include "lumiq_ui/theme/visual_density.h"

namespace lumiq {

// Whether controls are padded to a minimum touch size.
enum class TapTargetSize { Padded, ShrinkWrap };

struct InteractiveSize {
    double width;
    double height;
    bool operator==(const InteractiveSize&) const = default;
};

// 48 × 48 adjusted by the density when padded; nothing when shrink-wrapped.
[[nodiscard]] constexpr InteractiveSize minInteractiveSize(TapTargetSize tapTargetSize,
                                                           const VisualDensity& density)
{
    if (tapTargetSize == TapTargetSize::ShrinkWrap)
        return {0.0, 0.0};
    const VisualDensity::Offset adjustment = density.baseSizeAdjustment();
    return {48.0 + adjustment.dx, 48.0 + adjustment.dy};
}

} // namespace lumiq
