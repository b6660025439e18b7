#pragma once

#include "app/plugins/window/window_listener.h"

#include "reactive/lifetime_token.h"

#include <QCoroTask>

#include <functional>

namespace plugins {

class DesktopWindow;

// What the caption buttons show.
struct WindowCaptionState {
    bool isPinned = false;
    bool isMaximized = false;
    bool isFullScreen = false;

    friend bool operator==(const WindowCaptionState&, const WindowCaptionState&) = default;
};

// The caption's model: follows the window's maximize and full-screen events, and reads back
// what the window reports after a pin rather than what was asked. Ignores changes once
// disposed (answers still on their way arrive after the header went).
class WindowCaptionController final : private WindowListener {
public:
    using OnChange = std::function<void(const WindowCaptionState&)>;

    // Starts reading the window's state; the value stays all false until the answers arrive.
    WindowCaptionController(DesktopWindow& window, OnChange onChange = {});
    ~WindowCaptionController() override;
    WindowCaptionController(const WindowCaptionController&) = delete;
    WindowCaptionController& operator=(const WindowCaptionController&) = delete;

    [[nodiscard]] const WindowCaptionState& value() const { return m_value; }

    QCoro::Task<void> refresh();
    QCoro::Task<void> togglePin();
    // Leaves full screen, else restores a maximized window, else maximizes; the value follows
    // from the window's events.
    QCoro::Task<void> toggleMaximized();
    void dispose();

private:
    void onWindowMaximize() override
    {
        change([](auto& state) { state.isMaximized = true; });
    }
    void onWindowUnmaximize() override
    {
        change([](auto& state) { state.isMaximized = false; });
    }
    void onWindowEnterFullScreen() override
    {
        change([](auto& state) { state.isFullScreen = true; });
    }
    void onWindowLeaveFullScreen() override
    {
        change([](auto& state) { state.isFullScreen = false; });
    }
    void change(const std::function<void(WindowCaptionState&)>& edit);

    DesktopWindow& m_window;
    OnChange m_onChange;
    WindowCaptionState m_value;
    bool m_disposed = false;
    reactive::LifetimeToken m_lifetime;
};

} // namespace plugins
