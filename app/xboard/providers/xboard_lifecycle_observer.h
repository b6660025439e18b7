#pragma once

#include <functional>
#include <vector>

namespace xbpanel {

class EndpointRaceController;

// Refreshes the panel when the application comes back to the front: the module's resume steps
// in order, then a new endpoint race. The host forwards its lifecycle changes here.
class XboardLifecycleObserver final {
public:
    XboardLifecycleObserver(EndpointRaceController& controller,
                            std::vector<std::function<void()>> resumeSteps)
        : m_controller(controller), m_resumeSteps(std::move(resumeSteps))
    {}

    void onResumed();
    // Timers keep running on the desktop, so nothing is paused with the application.
    void onPaused();

private:
    EndpointRaceController& m_controller;
    std::vector<std::function<void()>> m_resumeSteps;
};

} // namespace xbpanel
