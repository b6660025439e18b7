#pragma once

#include <QCoroTask>

#include <functional>

namespace plugins {
class DesktopWindow;
}

namespace startup {

// The size the start-up failure is shown at.
inline constexpr int kInitFailureWidth = 680;
inline constexpr int kInitFailureHeight = 580;

// Makes the program's window show the start-up failure: closing it only reports the close
// (whose listener ends the program), the system title bar is back, and a window not yet
// visible is sized, centred with `centre`, shown and focused. A window already visible keeps
// its place. Failures are logged, never passed on.
QCoro::Task<void> showInitFailureWindow(plugins::DesktopWindow& window,
                                        std::function<QCoro::Task<void>()> centre);

} // namespace startup
