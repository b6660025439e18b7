#pragma once

#include <QString>

#include <optional>

namespace plugins {

// What the native window reports, in the order of their wire names.
enum class WindowEvent {
    Close,
    Focus,
    Blur,
    Show,
    Hide,
    Maximize,
    Unmaximize,
    Minimize,
    Restore,
    GeometryChanged,
    EnterFullScreen,
    LeaveFullScreen,
    ShouldTerminate,
    Activate,
};

[[nodiscard]] QString wireName(WindowEvent event);
[[nodiscard]] std::optional<WindowEvent> windowEventFromWire(const QString& name);

} // namespace plugins
