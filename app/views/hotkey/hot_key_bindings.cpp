/*
 * Works out what the stored binding list becomes after one edit, and turns bindings and actions
 * into text for the page and the recorder. updateHotKeyAction runs mergeHotKeyAction inside the
 * notifier's update, while findHotKeyConflict applies the same combination test beforehand, to
 * name an action that would lose its entry. Nothing here keeps state; the stored list belongs to
 * the provider.
 */
#include "app/views/hotkey/hot_key_bindings.h"

#include "app/common/shortcut_labels.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"

#include <algorithm>

namespace views::hotkey {

namespace {

// Ignores the action. Two unbound bindings with equal modifiers match as well, so
// mergeHotKeyAction checks for a key before using the result.
bool sameCombination(const models::HotKeyAction& a, const models::HotKeyAction& b)
{
    return a.key == b.key && a.modifiers == b.modifiers;
}

} // namespace

std::vector<models::HotKeyAction> mergeHotKeyAction(const std::vector<models::HotKeyAction>& stored,
                                                    const models::HotKeyAction& binding)
{
    const bool bound = binding.key.has_value();
    bool found = false;
    std::vector<models::HotKeyAction> merged;
    // With Start on Ctrl+A and View on Ctrl+B stored, saving View as Ctrl+A drops the Start entry
    // and replaces the View one, leaving a single entry.
    for (const models::HotKeyAction& entry : stored) {
        if (entry.action == binding.action) {
            found = true;
            if (bound)
                merged.push_back(binding);
        } else if (!bound || !sameCombination(entry, binding)) {
            merged.push_back(entry);
        }
    }
    // An unbound binding is not appended, so removing an action that has no entry leaves the list
    // as it was.
    if (bound && !found)
        merged.push_back(binding);
    return merged;
}

std::optional<models::HotKeyAction>
findHotKeyConflict(const std::vector<models::HotKeyAction>& stored,
                   const models::HotKeyAction& binding)
{
    // The action's own entry is skipped, so recording its present combination again is no
    // conflict.
    const auto conflict = std::ranges::find_if(stored, [&](const models::HotKeyAction& entry) {
        return entry.action != binding.action && sameCombination(entry, binding);
    });
    if (conflict == stored.end())
        return std::nullopt;
    return *conflict;
}

bool hotKeyHasModifier(const models::HotKeyAction& binding)
{
    using enum models::KeyboardModifier;
    // Asks whether a key is set, not what its value is, so a key of 0 counts.
    return binding.key &&
           std::ranges::any_of(binding.modifiers.values(), [](models::KeyboardModifier modifier) {
               return modifier == Control || modifier == Alt || modifier == Shift ||
                      modifier == Meta;
           });
}

void updateHotKeyAction(reactive::Container& container, const models::HotKeyAction& binding)
{
    container.notifier(providers::hotKeyActionsProvider)
        ->update([&](const std::vector<models::HotKeyAction>& stored) {
            return mergeHotKeyAction(stored, binding);
        });
}

std::vector<std::string> hotKeyParts(const models::HotKeyAction& binding)
{
    if (!binding.key)
        return {};
    std::vector<std::string> parts = binding.modifierLabels();
    parts.push_back(common::ShortcutLabels::keyLabel(common::PhysicalKeyUsage(*binding.key)));
    return parts;
}

std::string hotActionLabel(models::HotAction action, const l10n::AppLocalizations& messages)
{
    // Without a default label, compilers can warn about an action that has no case; a value
    // outside the enumerators ends at the empty string.
    switch (action) {
    case models::HotAction::Start:
        return messages.actionStart();
    case models::HotAction::View:
        return messages.actionView();
    case models::HotAction::Mode:
        return messages.actionMode();
    case models::HotAction::Proxy:
        return messages.actionProxy();
    case models::HotAction::Tun:
        return messages.actionTun();
    case models::HotAction::RuleMode:
        return messages.actionRuleMode();
    case models::HotAction::GlobalMode:
        return messages.actionGlobalMode();
    case models::HotAction::DirectMode:
        return messages.actionDirectMode();
    case models::HotAction::DelayTest:
        return messages.actionDelayTest();
    case models::HotAction::UpdateProfiles:
        return messages.actionUpdateProfiles();
    case models::HotAction::CopyEnv:
        return messages.copyEnvVar();
    case models::HotAction::Exit:
        return messages.exit();
    }
    return {};
}

} // namespace views::hotkey
