#pragma once

#include "app/models/common/hot_key_action.h"

#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace reactive {
class Container;
}

// The stored hot-key bindings: at most one entry per action, only bound actions, and no two
// entries with the same combination.
namespace views::hotkey {

// The list with the binding saved: it replaces its action's entry in place (or is appended);
// an unbound one removes the entry; another action holding the same combination loses it.
[[nodiscard]] std::vector<models::HotKeyAction>
mergeHotKeyAction(const std::vector<models::HotKeyAction>& stored,
                  const models::HotKeyAction& binding);

// The first entry of another action with the same key and modifiers.
[[nodiscard]] std::optional<models::HotKeyAction>
findHotKeyConflict(const std::vector<models::HotKeyAction>& stored,
                   const models::HotKeyAction& binding);

// A key held with at least one of Ctrl, Alt, Shift and Win; Fn and Caps Lock do not count,
// since the system cannot register them as hot-key modifiers.
[[nodiscard]] bool hotKeyHasModifier(const models::HotKeyAction& binding);

// Stores the merged list.
void updateHotKeyAction(reactive::Container& container, const models::HotKeyAction& binding);

// The modifier labels in the order Fn, Caps Lock, Ctrl, Alt, Shift, Win, then the key's; none
// for an unbound action.
[[nodiscard]] std::vector<std::string> hotKeyParts(const models::HotKeyAction& binding);

[[nodiscard]] std::string hotActionLabel(models::HotAction action,
                                         const l10n::AppLocalizations& messages);

} // namespace views::hotkey
