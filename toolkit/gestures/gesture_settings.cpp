#include "toolkit/gestures/gesture_settings.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace toolkit {

GestureSettings GestureSettings::fromPlatform()
{
    GestureSettings settings;
    const QStyleHints* hints = QGuiApplication::styleHints();
    if (!hints)
        return settings;
    if (hints->mouseDoubleClickInterval() > 0)
        settings.doubleTapTimeout = std::chrono::milliseconds(hints->mouseDoubleClickInterval());
    // Zero means the caret does not flash; the setting is kept as the user chose it.
    if (hints->cursorFlashTime() >= 0)
        settings.caretFlashTime = std::chrono::milliseconds(hints->cursorFlashTime());
    return settings;
}

} // namespace toolkit
