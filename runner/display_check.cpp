/*
 * Decides from environment variables alone whether a window can be shown, so it can run before any
 * Qt application object exists. Outside Linux it reports no obstacle.
 */
#include "runner/display_check.h"

#include <QByteArray>
#include <QtGlobal>

namespace runner {

std::optional<std::string> missingDisplay()
{
#if defined(Q_OS_LINUX)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // With no platform named, Qt picks one that needs a display server, so an empty value counts
    // as needing one. The prefix test also takes in variants such as "wayland-egl".
    const bool needsServer =
        platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    // One non-empty variable of the two is enough to go on.
    if (needsServer && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "no display to show the window on: DISPLAY and WAYLAND_DISPLAY are unset "
               "(QT_QPA_PLATFORM=offscreen runs without one)";
#endif
    return std::nullopt;
}

} // namespace runner
