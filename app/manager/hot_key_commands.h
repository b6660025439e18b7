#pragma once

#include "app/models/common/hot_key_action.h"

namespace manager {

// What a fired hot key and the window's own shortcuts do. The application's form runs the
// action objects; every call starts its work and returns at once, so actions may overlap.
class HotKeyCommands {
public:
    virtual ~HotKeyCommands() = default;
    virtual void run(models::HotAction action) = 0;
    // Hides the window to the tray; never ends the program.
    virtual void closeWindow() = 0;
};

} // namespace manager
