/*
 * Turns an item index into a scroll jump by asking the attached list for the offset. With an
 * estimating list that question also leaves a pending reveal behind, which the next layouts make
 * exact.
 */
#include "lumiq_ui/sliver_list/list_controller.h"

#include "lumiq_ui/sliver_list/extent_manager.h"

#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"

#include <cassert>
#include <cmath>

namespace lumiq {

void ListController::jumpToIndex(std::size_t index,
                                 toolkit::ScrollController& scrollController) const
{
    assert(isAttached());
    const double offset = m_extentManager->offsetToRevealIndex(index);
    if (!std::isfinite(offset))
        return;
    const toolkit::ScrollPosition& position = scrollController.position();
    const double pixels = position.pixels();
    // At a minimum of 0 and a position of 0, an offset of -40 needs no jump.
    if (offset <= position.minScrollExtent() && pixels == position.minScrollExtent())
        return;
    if (offset >= position.maxScrollExtent() && pixels == position.maxScrollExtent())
        return;
    // Not clamped: the list corrects the position once it has measured the item.
    scrollController.jumpTo(offset);
}

} // namespace lumiq
