/*
 * Translates window events to and from their channel names through one table that serves both
 * directions.
 */
#include "app/plugins/window/window_event.h"

#include <array>
#include <utility>

namespace plugins {
namespace {

// Rows must stand in the order of the enumerators' values, because wireName uses the value as an
// index.
constexpr std::array<std::pair<WindowEvent, const char*>, 14> kWindowEventWires{{
    {WindowEvent::Close, "close"},
    {WindowEvent::Focus, "focus"},
    {WindowEvent::Blur, "blur"},
    {WindowEvent::Show, "show"},
    {WindowEvent::Hide, "hide"},
    {WindowEvent::Maximize, "maximize"},
    {WindowEvent::Unmaximize, "unmaximize"},
    {WindowEvent::Minimize, "minimize"},
    {WindowEvent::Restore, "restore"},
    {WindowEvent::GeometryChanged, "geometry-changed"},
    {WindowEvent::EnterFullScreen, "enter-full-screen"},
    {WindowEvent::LeaveFullScreen, "leave-full-screen"},
    {WindowEvent::ShouldTerminate, "should-terminate"},
    {WindowEvent::Activate, "activate"},
}};

} // namespace

QString wireName(WindowEvent event)
{
    // A value past the last row makes at() throw std::out_of_range.
    return QLatin1String(kWindowEventWires.at(static_cast<std::size_t>(event)).second);
}

std::optional<WindowEvent> windowEventFromWire(const QString& name)
{
    // The match is exact and case-sensitive: "focus" is found, "Focus" gives none.
    for (const auto& [event, wire] : kWindowEventWires)
        if (name == QLatin1String(wire))
            return event;
    return std::nullopt;
}

} // namespace plugins
