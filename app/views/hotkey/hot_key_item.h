#pragma once

#include "app/models/common/hot_key_action.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::hotkey {

// One action's row on the hot-key page: its label, its binding as compact caps with a Remove
// button (or "Not set"), and, when the system refused the binding, a line saying so with the
// system's reason in a tooltip. A tap opens the recorder.
class HotKeyItem final : public toolkit::StatefulComponent {
public:
    HotKeyItem(reactive::Container& container, models::HotAction action)
        : m_container(container), m_action(action)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] models::HotAction action() const { return m_action; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::HotAction m_action;
};

} // namespace views::hotkey
