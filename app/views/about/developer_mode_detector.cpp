/*
 * Counts taps on the wrapped child and calls the trigger when the count is full. A tap first
 * cancels the pending reset; if the count is still short it schedules a new one, which puts the
 * count back to zero when it fires.
 */
#include "app/views/about/developer_mode_detector.h"

#include "reactive/timer_service.h"
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/view_scope.h"

namespace views::about {
namespace {

class DeveloperModeDetectorState final : public toolkit::StateOf<DeveloperModeDetector> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::GestureCallbacks callbacks;
        callbacks.onTap = [this] { countTap(); };
        return std::make_shared<toolkit::GestureDetector>(std::move(callbacks), component().child(),
                                                          toolkit::HitTestBehavior::Opaque);
    }

protected:
    // The pending reset captures this, so it must not outlive the state.
    void dispose() override { m_reset.cancel(); }

private:
    // The window runs from the latest tap: taps at 0, 0.9, 1.8, 2.7 and 3.6 seconds count 1 to 5
    // and trigger, though together they take far longer than one window.
    void countTap()
    {
        m_reset.cancel();
        if (++m_taps < DeveloperModeDetector::kTapsToTrigger) {
            m_reset = toolkit::ViewScope::of(context()).gestures->timers().schedule(
                DeveloperModeDetector::kTapWindow, [this] { m_taps = 0; });
            return;
        }
        m_taps = 0;
        // The callback may rebuild or remove the page; the count is already reset.
        if (const auto& trigger = component().onTrigger())
            trigger();
    }

    int m_taps = 0;
    reactive::TimerHandle m_reset;
};

} // namespace

std::unique_ptr<toolkit::State> DeveloperModeDetector::createState() const
{
    return std::make_unique<DeveloperModeDetectorState>();
}

} // namespace views::about
