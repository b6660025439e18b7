/*
 * Animates the held controller to a tab, and does nothing when there is no controller or the index
 * is outside its range.
 */
#include "app/widgets/group_tabs/owned_tab_controller.h"

#include "toolkit/animation/cubic_bezier.h"

namespace widgets {

void OwnedTabController::animateToIfValid(int index)
{
    if (!m_controller || index < 0 || index >= m_controller->length())
        return;
    static const toolkit::CubicBezier kEase{0.25, 0.1, 0.25, 1.0};
    m_controller->animateTo(index, kMove, kEase);
}

} // namespace widgets
