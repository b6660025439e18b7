#pragma once

#include "toolkit/widgets/scroll_metrics.h"
#include "toolkit/widgets/standard_scroll_physics.h"

#include <functional>

namespace lumiq {

// Whether the metrics stand at the end of the content.
[[nodiscard]] bool isAtScrollEnd(const toolkit::ScrollMetrics& metrics);

// Keeps a live feed at its end while rows arrive: when the content grows under a position that
// stood at its end and the owner says the feed follows, the position moves to the new end.
// Otherwise the parent decides. Stops at both edges.
class FollowEndScrollPhysics final : public toolkit::ClampingScrollPhysics {
public:
    explicit FollowEndScrollPhysics(std::function<bool()> shouldFollow, Ptr parent = nullptr)
        : ClampingScrollPhysics(std::move(parent)), m_shouldFollow(std::move(shouldFollow))
    {}

    [[nodiscard]] Ptr withParent(Ptr parent) const override;
    [[nodiscard]] double adjustPositionForNewDimensions(const toolkit::ScrollMetrics& oldPosition,
                                                        const toolkit::ScrollMetrics& newPosition,
                                                        bool isScrolling,
                                                        double velocity) const override;

private:
    std::function<bool()> m_shouldFollow;
};

} // namespace lumiq
