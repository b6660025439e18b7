#pragma once

#include "runner/win/engine_view.h"
#include "runner/win/win32_window.h"

#include <memory>

namespace runner {

// The host window: the engine's view is its one child, the native plugins are registered with
// the engine, and window messages reach the engine first. It never shows itself: the
// application shows it through the window plugin once it is ready.
class EngineWindow final : public Win32Window {
public:
    explicit EngineWindow(EngineProject project);
    ~EngineWindow() override;

protected:
    bool onCreated() override;
    void onDestroying() override;
    LRESULT handleMessage(HWND window, UINT message, WPARAM wparam,
                          LPARAM lparam) noexcept override;

private:
    EngineProject m_project;
    std::unique_ptr<ViewController> m_viewController;
};

// Registers the native plugins with the engine, in the runner's fixed order.
void register_native_plugins(Engine& engine);

} // namespace runner
