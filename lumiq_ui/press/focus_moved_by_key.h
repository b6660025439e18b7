#pragma once

#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/foundation/listenable.h"
#include "toolkit/gestures/pointer_router.h"

namespace toolkit {
struct ViewServices;
}

namespace lumiq {

// The keys that act as select on remote controls and keyboards: Select, Return and the keypad's
// Enter.
[[nodiscard]] bool isRemoteSelectKey(int key);

// Whether focus is being moved with the keyboard, for the whole process: focus rings and other
// highlights show only while it is true. Tab, the arrows (unless the caret is in a text field)
// and the select keys set it; the next pointer press anywhere clears it. Listeners are told of
// every change.
class FocusMovedByKey final : public toolkit::ChangeNotifier {
public:
    [[nodiscard]] static FocusMovedByKey& instance();

    [[nodiscard]] bool value() const { return m_value; }

    // Keeps the key and pointer hooks on one view while it lives. When the last hold of the
    // process goes, the flag falls back to false without telling anyone: nobody is left to draw.
    class Hold final {
    public:
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        friend class FocusMovedByKey;
        explicit Hold(const toolkit::ViewServices& view);

        const toolkit::ViewServices& m_view;
        toolkit::HardwareKeyboard::HandlerId m_keyHandler = 0;
        toolkit::PointerRouter::RouteId m_pointerRoute = 0;
    };
    [[nodiscard]] std::unique_ptr<Hold> acquire(const toolkit::ViewServices& view);

private:
    FocusMovedByKey() = default;

    void handleKey(const toolkit::ViewServices& view, const toolkit::KeyEvent& event);
    void handlePointer(const toolkit::PointerEvent& event);
    void setValue(bool value);

    bool m_value = false;
    int m_holds = 0;
};

} // namespace lumiq
