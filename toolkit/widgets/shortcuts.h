#pragma once

#include "toolkit/foundation/key_event.h"
#include "toolkit/widgets/intent.h"
#include "toolkit/widgets/stateless_component.h"

#include <memory>
#include <vector>

namespace toolkit {

class FocusManager;

// One key with exactly these modifiers, going down (and, unless told not to, repeating).
struct SingleActivator {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    bool includeRepeats = true;

    [[nodiscard]] bool accepts(const KeyEvent& event) const;
};

struct ShortcutMap {
    std::vector<std::pair<SingleActivator, std::shared_ptr<const Intent>>> entries;

    [[nodiscard]] const Intent* intentFor(const KeyEvent& event) const;
    // Enter and Space activate, Escape dismisses, Tab and Shift+Tab move focus on and back, the
    // arrows move it by direction.
    [[nodiscard]] static const ShortcutMap& defaults();
};

// Turns an event into an intent by the map and raises it where the focus is: the nearest action
// above the focused control, or the view's own focus moves. Handled only when something ran.
KeyEventResult raiseShortcut(const ShortcutMap& map, FocusManager& focus, const KeyEvent& event);

// Key combinations for its subtree, seen while the focus is inside it.
class Shortcuts final : public StatelessComponent {
public:
    Shortcuts(ShortcutMap map, ComponentPtr child, Key key = {})
        : StatelessComponent(std::move(key)), m_map(std::move(map)), m_child(std::move(child))
    {}

    ComponentPtr build(BuildContext& context) const override;

private:
    ShortcutMap m_map;
    ComponentPtr m_child;
};

} // namespace toolkit
