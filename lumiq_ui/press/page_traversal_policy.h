#pragma once

#include "toolkit/widgets/focus_traversal_policy.h"

#include <QRectF>

#include <vector>

namespace lumiq {

// Reading order and the toolkit's arrow moves, plus a way out: when an arrow finds nothing
// inside the focused node's scope, the enclosing scopes are searched outwards (never the root)
// for the best control in that direction, which is focused and scrolled into view. Controls in
// the scope being left, and in scopes that traversal skips, are never chosen.
class PageTraversalPolicy final : public toolkit::FocusTraversalPolicy {
public:
    bool inDirection(toolkit::FocusManager& manager,
                     toolkit::TraversalDirection direction) override;

    // The index of the best candidate in the direction from `from` (global rectangles), if any:
    // the nearest of those that lie in the direction and overlap across it, ties by the offset
    // across; left and right fall back to the one best aligned across, then the nearest.
    [[nodiscard]] static std::optional<std::size_t>
    bestInDirection(const QRectF& from, toolkit::TraversalDirection direction,
                    const std::vector<QRectF>& candidates);

private:
    [[nodiscard]] toolkit::FocusNode* searchOutwards(toolkit::FocusNode& current,
                                                     toolkit::FocusScopeNode& scope,
                                                     toolkit::TraversalDirection direction) const;
};

} // namespace lumiq
