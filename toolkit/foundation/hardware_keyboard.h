#pragma once

#include "toolkit/foundation/key_event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace toolkit {

// The keyboard as one view sees it: which keys are down, and handlers that see every key event
// before the focused control does (a global shortcut, a key that must work in any state). A
// handler returning true keeps the event from everyone after it.
class HardwareKeyboard final {
public:
    using Handler = std::function<bool(const KeyEvent&)>;
    using HandlerId = std::uint64_t;

    HandlerId addHandler(Handler handler);
    void removeHandler(HandlerId id);

    // Records the key's state and runs the handlers; returns whether one handled the event.
    bool handleKeyEvent(const KeyEvent& event);

    [[nodiscard]] bool isPressed(int logicalKey) const { return m_pressed.contains(logicalKey); }
    [[nodiscard]] const std::set<int>& pressedKeys() const { return m_pressed; }
    // Forgets every held key, as when the window loses the keyboard.
    void clearState() { m_pressed.clear(); }

private:
    std::map<HandlerId, std::shared_ptr<Handler>> m_handlers;
    std::set<int> m_pressed;
    HandlerId m_nextId = 1;
};

} // namespace toolkit
