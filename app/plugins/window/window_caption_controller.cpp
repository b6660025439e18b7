/*
 * Keeps the pin, maximize and full-screen state that a window caption shows. Values come from
 * queries to the window and from its events, and all of them pass through change, which stores and
 * announces only real differences. The window is held by reference and must outlive the controller
 * and its running toggles.
 */
#include "app/plugins/window/window_caption_controller.h"

#include "app/plugins/window/desktop_window.h"

#include "reactive/spawn.h"

namespace plugins {

WindowCaptionController::WindowCaptionController(DesktopWindow& window, OnChange onChange)
    : m_window(window), m_onChange(std::move(onChange))
{
    // Listening starts before the first read, so events that arrive while the queries run are not
    // missed.
    m_window.addListener(*this);
    reactive::spawn(refresh(), "refreshWindowCaption");
}

WindowCaptionController::~WindowCaptionController()
{
    dispose();
}

void WindowCaptionController::dispose()
{
    // Makes a second call harmless, since the destructor disposes again.
    if (m_disposed)
        return;
    m_disposed = true;
    m_window.removeListener(*this);
}

void WindowCaptionController::change(const std::function<void(WindowCaptionState&)>& edit)
{
    if (m_disposed)
        return;
    // Edits a copy to compare with the old value, and stores it before the callback so that
    // value() already agrees with what the callback receives.
    WindowCaptionState next = m_value;
    edit(next);
    if (next == m_value)
        return;
    m_value = next;
    if (m_onChange)
        m_onChange(m_value);
}

QCoro::Task<void> WindowCaptionController::refresh()
{
    const auto alive = m_lifetime.watch();
    // All three queries are created before the first await, so none waits for another's answer to
    // be sent.
    auto pinned = m_window.isAlwaysOnTop();
    auto maximized = m_window.isMaximized();
    auto fullScreen = m_window.isFullScreen();
    WindowCaptionState read;
    read.isPinned = co_await std::move(pinned);
    read.isMaximized = co_await std::move(maximized);
    read.isFullScreen = co_await std::move(fullScreen);
    if (alive.isAlive())
        change([&read](WindowCaptionState& state) { state = read; });
}

QCoro::Task<void> WindowCaptionController::togglePin()
{
    const auto alive = m_lifetime.watch();
    // Taken before the first suspension, so that the later steps reach the window without going
    // through the controller, which may be gone by then.
    DesktopWindow& window = m_window;
    auto asking = window.isAlwaysOnTop();
    const bool pinned = co_await std::move(asking);
    auto setting = window.setAlwaysOnTop(!pinned);
    co_await std::move(setting);
    auto reading = window.isAlwaysOnTop();
    const bool now = co_await std::move(reading);
    if (alive.isAlive())
        change([now](WindowCaptionState& state) { state.isPinned = now; });
}

QCoro::Task<void> WindowCaptionController::toggleMaximized()
{
    DesktopWindow& window = m_window;
    auto fullScreen = window.isFullScreen();
    // Full screen is checked first, so a maximized full-screen window only leaves full screen.
    if (co_await std::move(fullScreen)) {
        auto leaving = window.setFullScreen(false);
        co_await std::move(leaving);
        co_return;
    }
    auto maximized = window.isMaximized();
    if (co_await std::move(maximized)) {
        auto restoring = window.unmaximize();
        co_await std::move(restoring);
        co_return;
    }
    auto maximizing = window.maximize();
    co_await std::move(maximizing);
}

} // namespace plugins
