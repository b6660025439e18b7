#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <functional>

namespace common {
class AutoLaunch;
class Debouncer;
} // namespace common
namespace plugins {
class DesktopWindow;
class WindowService;
} // namespace plugins
namespace reactive {
class Container;
}

namespace manager {

struct WindowManagerPorts {
    reactive::Container& container;
    common::Debouncer& debouncer;
    plugins::DesktopWindow& window;
    // Absent where the program runs without a window: then nothing is captured or blurred.
    plugins::WindowService* service = nullptr;
    // The system action's close (exit, or save and hide, as the settings say) and exit.
    std::function<QCoro::Task<void>()> handleClose;
    std::function<QCoro::Task<void>()> requestExit;
    // Absent where the platform has no launch-at-login entry.
    common::AutoLaunch* autoLaunch = nullptr;
};

// Passes its child through and, while it is in the tree, keeps the desktop in step with the
// window: a close of the window goes to handleClose, the session's end to requestExit; the
// geometry is stored 120 ms after the last move or resize (and after leaving the maximized
// state, once rounded corners are asked for again); the requested translucency is applied and
// its opacity published; a change of the launch-at-login setting reaches the system 600 ms
// after the last.
class WindowManager final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kCaptureDelay{120};

    WindowManager(WindowManagerPorts ports, toolkit::ComponentPtr child);

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    [[nodiscard]] const WindowManagerPorts& ports() const { return m_ports; }
    [[nodiscard]] reactive::Container& container() const { return m_ports.container; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }

private:
    WindowManagerPorts m_ports;
    toolkit::ComponentPtr m_child;
};

} // namespace manager
