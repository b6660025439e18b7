#pragma once

#include "toolkit/rendering/revealing_viewport.h"

#include <functional>
#include <vector>

namespace toolkit {
class RenderObject;
} // namespace toolkit

namespace lumiq {

// One reveal query in progress. A list asked where an item it has not built would be answers
// an estimate, and wants to hear the offset the viewport made of it.
struct OffsetToRevealContext {
    double alignment = 0.5;
    std::vector<std::function<void(const toolkit::RevealedOffset&)>> callbacks;

    // The query being answered, innermost first; null outside of any.
    [[nodiscard]] static OffsetToRevealContext* innermost();
};

// Asks the viewport where to scroll to centre `child`, inside a context the lists it asks can
// leave callbacks in; they hear the answer before it is returned.
toolkit::RevealedOffset revealOffsetWithContext(const toolkit::RevealingViewport& viewport,
                                                const toolkit::RenderObject& child);

} // namespace lumiq
