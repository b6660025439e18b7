#pragma once

#include "app/common/hot_key.h"
#include "app/models/common/hot_key_action.h"

#include "reactive/lifetime_token.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace reactive {
class Container;
}

namespace views::hotkey {

enum class KeyEventKind { Down, Repeat, Up };

struct KeyEvent {
    KeyEventKind kind = KeyEventKind::Down;
    common::PhysicalKeyUsage key = 0;
};

// What the dialog does after a key.
enum class RecorderStep { Stay, Close };

// The hot-key recorder dialog's state. It starts empty, whatever the action's binding. While
// it is open the recording flag is up, so that the hot-key manager releases every global
// hot key and the combination being pressed reaches the recorder.
class HotKeyRecorder final {
public:
    HotKeyRecorder(reactive::Container& container, models::HotKeyAction current);
    HotKeyRecorder(const HotKeyRecorder&) = delete;
    HotKeyRecorder& operator=(const HotKeyRecorder&) = delete;
    // The flag goes down after the next frame.
    ~HotKeyRecorder();

    // The dialog is on screen: the flag goes up after its first frame, if it is still open.
    void shown();
    // `pressed` is every key the keyboard reports held, the event's own included.
    [[nodiscard]] RecorderStep handleKey(const KeyEvent& event,
                                         const std::set<common::PhysicalKeyUsage>& pressed);

    [[nodiscard]] models::HotKeyAction recording() const;
    [[nodiscard]] bool canSave() const;
    // A key without one of Ctrl, Alt, Shift or Win: the box and its caps show an error.
    [[nodiscard]] bool lacksModifier() const;
    // Remove is offered when the action was bound as the dialog opened.
    [[nodiscard]] bool offersRemove() const { return m_current.key.has_value(); }
    // The key caps: the combination, or the held modifiers and a ghost "…"; empty when
    // nothing is held yet.
    [[nodiscard]] std::vector<std::string> keyCaps() const;
    // Under the box: what is missing, else which action holds the combination now.
    [[nodiscard]] std::optional<std::string> message(const l10n::AppLocalizations& messages) const;

    void save();
    void remove();

private:
    reactive::Container& m_container;
    models::HotKeyAction m_current;
    records::OrderedSet<models::KeyboardModifier> m_modifiers;
    std::optional<common::PhysicalKeyUsage> m_key;
    reactive::LifetimeToken m_lifetime;
};

} // namespace views::hotkey
