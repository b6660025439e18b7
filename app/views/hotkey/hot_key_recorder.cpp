/*
 * Turns key events into a recorded combination and writes it to the stored list on request.
 * handleKey is the one place that changes the recorded key and modifiers; recording() packs them
 * into a binding, on which the checks, the caps, the message and save() are based, so what is
 * shown is what gets stored. The recording flag is raised by shown() and lowered by the
 * destructor, each through a callback after the frame.
 */
#include "app/views/hotkey/hot_key_recorder.h"

#include "app/common/shortcut_labels.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/views/hotkey/hot_key_bindings.h"

#include "reactive/container.h"

#include <algorithm>
#include <array>

namespace views::hotkey {

namespace {

constexpr common::PhysicalKeyUsage kEscape = 0x70029;

struct ModifierKeys {
    models::KeyboardModifier modifier;
    std::array<common::PhysicalKeyUsage, 2> keys;
};

// Both sides of each modifier; a one-key modifier repeats its key.
constexpr std::array<ModifierKeys, 6> kModifierKeys{{
    {models::KeyboardModifier::Alt, {0x700e2, 0x700e6}},
    {models::KeyboardModifier::CapsLock, {0x70039, 0x70039}},
    {models::KeyboardModifier::Control, {0x700e0, 0x700e4}},
    {models::KeyboardModifier::Fn, {0x12, 0x12}},
    {models::KeyboardModifier::Meta, {0x700e3, 0x700e7}},
    {models::KeyboardModifier::Shift, {0x700e1, 0x700e5}},
}};

// The held modifiers, leaving out the one the event's own key belongs to.
records::OrderedSet<models::KeyboardModifier>
heldModifiers(const std::set<common::PhysicalKeyUsage>& pressed, common::PhysicalKeyUsage except)
{
    records::OrderedSet<models::KeyboardModifier> held;
    for (const ModifierKeys& entry : kModifierKeys) {
        // An except of 0 is in no row, so it leaves nothing out.
        if (std::ranges::find(entry.keys, except) != entry.keys.end())
            continue;
        // Either side is enough: with only 0x700e4 pressed, the Control row matches through its
        // second key.
        if (std::ranges::any_of(entry.keys, [&](auto key) { return pressed.contains(key); }))
            held.insert(entry.modifier);
    }
    return held;
}

// Passes a made-up binding through modifierLabels, so the message names the modifiers just as the
// caps do. The action and the key 0 only fill the fields.
std::string requiredModifierList()
{
    using enum models::KeyboardModifier;
    const models::HotKeyAction required{models::HotAction::Start, 0, {Control, Alt, Shift, Meta}};
    std::string list;
    for (const std::string& label : required.modifierLabels())
        list += (list.empty() ? "" : ", ") + label;
    return list;
}

} // namespace

HotKeyRecorder::HotKeyRecorder(reactive::Container& container, models::HotKeyAction current)
    : m_container(container), m_current(std::move(current))
{}

HotKeyRecorder::~HotKeyRecorder()
{
    // The callback runs once this object is gone, so it captures the container's address and not
    // this.
    reactive::Container* container = &m_container;
    m_container.runAfterFrame(
        [container] { container->notifier(providers::hotKeyRecordingProvider)->setState(false); });
}

void HotKeyRecorder::shown()
{
    // The recorder may be destroyed before the frame ends; the watch then keeps the callback from
    // touching it, and the flag is not raised.
    m_container.runAfterFrame([this, watch = m_lifetime.watch()] {
        if (watch.isAlive())
            m_container.notifier(providers::hotKeyRecordingProvider)->setState(true);
    });
}

// Pressing Ctrl records {Control} without a key, and pressing A then completes Ctrl+A. Letting go
// of A and Ctrl changes nothing, and the next modifier press starts over with no key.
RecorderStep HotKeyRecorder::handleKey(const KeyEvent& event,
                                       const std::set<common::PhysicalKeyUsage>& pressed)
{
    if (common::isModifierKey(event.key)) {
        // A finished combination stays shown while its keys are let go.
        const bool settles = event.kind == KeyEventKind::Down ||
                             (event.kind == KeyEventKind::Up && !m_key.has_value());
        // Repeats of a modifier change nothing. Before a key is recorded, letting go of a modifier
        // updates the shown set to those still held.
        if (settles) {
            m_modifiers = heldModifiers(pressed, 0);
            m_key.reset();
        }
        return RecorderStep::Stay;
    }
    if (event.kind == KeyEventKind::Up)
        return RecorderStep::Stay;
    auto held = heldModifiers(pressed, event.key);
    // Escape closes only when no modifier of the table is held, Fn and Caps Lock included;
    // Ctrl+Escape is recorded like any other combination.
    if (event.key == kEscape && held.empty())
        return RecorderStep::Close;
    m_modifiers = std::move(held);
    m_key = event.key;
    return RecorderStep::Stay;
}

// With no key yet, the result is an unbound binding that still carries the held modifiers.
models::HotKeyAction HotKeyRecorder::recording() const
{
    return {m_current.action, m_key ? std::optional<std::int64_t>(*m_key) : std::nullopt,
            m_modifiers};
}

bool HotKeyRecorder::canSave() const
{
    return hotKeyHasModifier(recording());
}

bool HotKeyRecorder::lacksModifier() const
{
    return m_key.has_value() && !canSave();
}

std::vector<std::string> HotKeyRecorder::keyCaps() const
{
    if (m_key)
        return hotKeyParts(recording());
    // hotKeyParts returns nothing for an unbound binding, so the labels of the held modifiers are
    // taken directly.
    std::vector<std::string> caps = recording().modifierLabels();
    if (!caps.empty())
        caps.emplace_back("…");
    return caps;
}

std::optional<std::string> HotKeyRecorder::message(const l10n::AppLocalizations& messages) const
{
    if (lacksModifier())
        return messages.hotkeyNeedsModifier(requiredModifierList());
    if (!canSave())
        return std::nullopt;
    // A conflict does not stop saving: canSave() ignores it, and the merge takes the combination
    // away from the other action.
    const auto stored = m_container.read(providers::hotKeyActionsProvider);
    if (const auto conflict = findHotKeyConflict(stored, recording()))
        return messages.hotkeyConflictWith(hotActionLabel(conflict->action, messages));
    return std::nullopt;
}

// Call only when canSave() holds: without a key, recording() is unbound and the merge would remove
// the action's entry.
void HotKeyRecorder::save()
{
    updateHotKeyAction(m_container, recording());
}

void HotKeyRecorder::remove()
{
    // Built from the action alone, so keys pressed in the meantime have no effect on the removal.
    updateHotKeyAction(m_container, {m_current.action, std::nullopt, {}});
}

} // namespace views::hotkey
