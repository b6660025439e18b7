#pragma once

#include "app/plugins/window/window_event.h"

namespace plugins {

// Told of every event of the native window: first the catch-all hook, then the event's own.
class WindowListener {
public:
    virtual ~WindowListener() = default;

    virtual void onWindowEvent(WindowEvent) {}
    virtual void onWindowClose() {}
    virtual void onWindowFocus() {}
    virtual void onWindowBlur() {}
    virtual void onWindowShow() {}
    virtual void onWindowHide() {}
    virtual void onWindowMaximize() {}
    virtual void onWindowUnmaximize() {}
    virtual void onWindowMinimize() {}
    virtual void onWindowRestore() {}
    virtual void onWindowGeometryChanged() {}
    virtual void onWindowEnterFullScreen() {}
    virtual void onWindowLeaveFullScreen() {}
    virtual void onWindowShouldTerminate() {}
    virtual void onWindowActivate() {}
};

} // namespace plugins
