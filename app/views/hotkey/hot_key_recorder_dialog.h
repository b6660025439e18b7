#pragma once

#include "app/models/common/hot_key_action.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

namespace reactive {
class Container;
}

namespace views::hotkey {

// The dialog that records an action's key combination from the window's key events: the key
// box with the caps held so far, the line saying what is missing or who holds the combination,
// and Cancel, Remove (when the action was bound) and Save. While it is open it takes every key
// event, so that no shortcut of the window fires.
class HotKeyRecorderDialog final : public toolkit::StatefulComponent {
public:
    HotKeyRecorderDialog(reactive::Container& container, models::HotKeyAction current)
        : m_container(container), m_current(std::move(current))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const models::HotKeyAction& current() const { return m_current; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::HotKeyAction m_current;
};

// Opens the recorder over the context's navigator for the action's current binding; ends when
// it closes.
QCoro::Task<void> recordHotKey(toolkit::BuildContext& context, reactive::Container& container,
                               models::HotKeyAction current);

} // namespace views::hotkey
