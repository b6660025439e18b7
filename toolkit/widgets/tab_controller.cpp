/*
 * Keeps a whole tab index and a fractional animation value in step, for both jumps and animated
 * moves.
 */
#include "toolkit/widgets/tab_controller.h"

#include <algorithm>

namespace toolkit {

// For four tabs the animation spans 0 to 3; for none, both bounds and the index are 0.
TabController::TabController(FrameScheduler& scheduler, int length, int initialIndex)
    : m_length(length), m_index(std::clamp(initialIndex, 0, std::max(0, length - 1))),
      m_previousIndex(m_index),
      m_animation(scheduler, AnimationControllerOptions{
                                 {}, {}, 0.0, double(std::max(0, length - 1)), double(m_index), {}})
{
    m_statusListener = m_animation.addStatusListener([this] {
        // Listeners hear of the end of an animated move, not of its start.
        if (m_indexIsChanging && !m_animation.isRunning()) {
            m_indexIsChanging = false;
            notifyListeners();
        }
    });
}

void TabController::setOffset(double offset)
{
    if (m_indexIsChanging)
        return;
    // Index 2 with offset -0.25 gives 1.75.
    m_animation.setValue(m_index + std::clamp(offset, -1.0, 1.0));
}

void TabController::changeIndex(int index)
{
    index = std::clamp(index, 0, std::max(0, m_length - 1));
    if (index == m_index)
        return;
    m_previousIndex = m_index;
    m_index = index;
    notifyListeners();
}

void TabController::setIndex(int index)
{
    changeIndex(index);
    // Runs even when the index is unchanged, which discards a partial swipe.
    m_animation.setValue(m_index);
}

void TabController::animateTo(int index, std::chrono::milliseconds duration, const Curve& curve)
{
    changeIndex(index);
    m_indexIsChanging = true;
    m_animation.animateTo(m_index, duration, &curve);
}

} // namespace toolkit
