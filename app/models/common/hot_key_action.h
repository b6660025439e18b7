#pragma once

#include "app/models/record/ordered_set.h"
#include "app/models/record/record_fields.h"
#include "app/models/record/wire_enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

enum class HotAction {
    Start,
    View,
    Mode,
    Proxy,
    Tun,
    RuleMode,
    GlobalMode,
    DirectMode,
    DelayTest,
    UpdateProfiles,
    CopyEnv,
    Exit,
};

constexpr auto wireTable(HotAction)
{
    using enum HotAction;
    return records::wires<HotAction>({{Start, "start"},
                                      {View, "view"},
                                      {Mode, "mode"},
                                      {Proxy, "proxy"},
                                      {Tun, "tun"},
                                      {RuleMode, "ruleMode"},
                                      {GlobalMode, "globalMode"},
                                      {DirectMode, "directMode"},
                                      {DelayTest, "delayTest"},
                                      {UpdateProfiles, "updateProfiles"},
                                      {CopyEnv, "copyEnv"},
                                      {Exit, "exit"}});
}

enum class KeyboardModifier { Alt, CapsLock, Control, Fn, Meta, Shift };

constexpr auto wireTable(KeyboardModifier)
{
    using enum KeyboardModifier;
    return records::wires<KeyboardModifier>({{Alt, "alt"},
                                             {CapsLock, "capsLock"},
                                             {Control, "control"},
                                             {Fn, "fn"},
                                             {Meta, "meta"},
                                             {Shift, "shift"}});
}

// A hot-key binding, stored in the settings document.
struct HotKeyAction {
    HotAction action = HotAction::Start;
    // The bound key's code as the hot-key manager records it; none when unbound.
    std::optional<std::int64_t> key;
    records::OrderedSet<KeyboardModifier> modifiers;

    static constexpr auto fields()
    {
        using R = HotKeyAction;
        using records::field;
        return records::fields("HotKeyAction", field("action", &R::action), field("key", &R::key),
                               field("modifiers", &R::modifiers));
    }
    // "action" is required; unknown actions and modifiers fail.
    [[nodiscard]] static HotKeyAction fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const HotKeyAction&, const HotKeyAction&) = default;

    // The labels of the held modifiers in the order fn, caps lock, control, alt, shift,
    // meta: "Fn", "Caps Lock", "Ctrl", "Alt", "Shift", "Win".
    [[nodiscard]] std::vector<std::string> modifierLabels() const;
};

// The stored binding of action (the first, in stored order), else an unbound one.
[[nodiscard]] HotKeyAction bindingOf(const std::vector<HotKeyAction>& stored, HotAction action);

} // namespace models
