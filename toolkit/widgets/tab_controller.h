#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/scheduler/animation_controller.h"

namespace toolkit {

class Curve;

// The selected tab of a tab bar and its pages. The animation's value is the fractional position
// (2.5 is half way between the third and fourth tab): a page view drives it while swiped, and
// animateTo() runs it to a tab. The index changes at once; previousIndex keeps the one before,
// and indexIsChanging holds while animateTo() runs.
class TabController final : public ChangeNotifier {
public:
    TabController(FrameScheduler& scheduler, int length, int initialIndex = 0);

    [[nodiscard]] int length() const { return m_length; }
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] int previousIndex() const { return m_previousIndex; }
    [[nodiscard]] bool indexIsChanging() const { return m_indexIsChanging; }
    [[nodiscard]] AnimationController& animation() { return m_animation; }
    // How far the animation is from the index, between -1 and 1.
    [[nodiscard]] double offset() const { return m_animation.value() - m_index; }
    // Moves the animation within one tab of the index (a swipe).
    void setOffset(double offset);

    void setIndex(int index);
    void animateTo(int index, std::chrono::milliseconds duration, const Curve& curve);

private:
    void changeIndex(int index);

    int m_length;
    int m_index;
    int m_previousIndex;
    bool m_indexIsChanging = false;
    AnimationController m_animation;
    ListenerId m_statusListener = 0;
};

} // namespace toolkit
