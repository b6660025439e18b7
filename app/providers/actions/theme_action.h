#pragma once

#include "app/common/app_state.h"
#include "app/enum/app_state_enums.h"

#include <functional>

namespace reactive {
class Container;
}

namespace providers {

// Reads the platform's light or dark setting at the moment it is asked.
using PlatformBrightness = std::function<models::Brightness()>;

// Copies the platform's brightness and the view's size into the runtime state. Both are written
// after the current frame, never while a frame is being built: the manager calling them does so
// from inside a layout. Lives as long as the program.
class ThemeAction final {
public:
    ThemeAction(reactive::Container& container, PlatformBrightness platformBrightness);
    ThemeAction(const ThemeAction&) = delete;
    ThemeAction& operator=(const ThemeAction&) = delete;

    // The brightness is read once the frame is done, so a burst of reports stores the last.
    void updateBrightness();
    void updateViewSize(common::ViewSize size);

private:
    reactive::Container& m_container;
    PlatformBrightness m_platformBrightness;
};

} // namespace providers
