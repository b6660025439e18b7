#include "app/common/shortcut_labels.h"

#include <array>
#include <cstdio>
#include <unordered_map>
#include <utility>

namespace common {

namespace {

constexpr PhysicalKeyUsage kFn = 0x00000012;
constexpr PhysicalKeyUsage kCapsLock = 0x00070039;

const std::unordered_map<PhysicalKeyUsage, std::string>& keyLabels()
{
    static const std::unordered_map<PhysicalKeyUsage, std::string> labels = {
        {0x00070028, "Enter"},
        {0x00070058, "Enter"},
        {0x00070029, "Esc"},
        {0x0007002a, "Backspace"},
        {0x0007004c, "Del"},
        {0x00070049, "Ins"},
        {0x0007002b, "Tab"},
        {0x0007002c, "Space"},
        {kCapsLock, "Caps Lock"},
        {0x0007004a, "Home"},
        {0x0007004d, "End"},
        {0x0007004b, "PgUp"},
        {0x0007004e, "PgDn"},
        {0x00070046, "PrtSc"},
        {0x00070047, "ScrLk"},
        {0x00070048, "Pause"},
        {0x00070053, "NumLk"},
        {0x00070065, "Menu"},
        {0x00070052, "\u2191"},
        {0x00070051, "\u2193"},
        {0x00070050, "\u2190"},
        {0x0007004f, "\u2192"},
        {0x0007002d, "-"},
        {0x0007002e, "="},
        {0x0007002f, "["},
        {0x00070030, "]"},
        {0x00070031, "\\"},
        {0x00070033, ";"},
        {0x00070034, "'"},
        {0x00070035, "`"},
        {0x00070036, ","},
        {0x00070037, "."},
        {0x00070038, "/"},
        {0x00070054, "Num /"},
        {0x00070055, "Num *"},
        {0x00070056, "Num -"},
        {0x00070057, "Num +"},
        {0x00070063, "Num ."},
        {0x00070067, "Num ="},
        {0x000c00cd, "Play/Pause"},
        {0x000c00b7, "Stop"},
        {0x000c00b5, "Next Track"},
        {0x000c00b6, "Previous Track"},
        {0x0007007f, "Mute"},
        {0x00070080, "Volume Up"},
        {0x00070081, "Volume Down"},
    };
    return labels;
}

struct ModifierLabel {
    HotKeyModifier modifier;
    const char* label;
};

constexpr std::array<ModifierLabel, 6> kModifierLabels = {{
    {HotKeyModifier::Fn, "Fn"},
    {HotKeyModifier::CapsLock, "Caps Lock"},
    {HotKeyModifier::Control, "Ctrl"},
    {HotKeyModifier::Alt, "Alt"},
    {HotKeyModifier::Shift, "Shift"},
    {HotKeyModifier::Meta, "Win"},
}};

// Left and right control, shift, alt and meta.
constexpr PhysicalKeyUsage kFirstSidedModifier = 0x000700e0;
constexpr PhysicalKeyUsage kLastSidedModifier = 0x000700e7;

} // namespace

std::vector<std::string> ShortcutLabels::modifierLabels(const HotKey& hotKey)
{
    std::vector<std::string> labels;
    for (const ModifierLabel& entry : kModifierLabels) {
        if (hotKey.modifiers.contains(entry.modifier))
            labels.emplace_back(entry.label);
    }
    return labels;
}

std::string ShortcutLabels::keyLabel(PhysicalKeyUsage usage)
{
    if (const auto found = keyLabels().find(usage); found != keyLabels().end())
        return found->second;
    if (usage >= 0x70004 && usage <= 0x7001d)
        return std::string(1, static_cast<char>(usage - 458691));
    if (usage >= 0x7001e && usage <= 0x70026)
        return std::to_string(usage - 0x7001e + 1);
    if (usage == 0x70027)
        return "0";
    if (usage >= 0x7003a && usage <= 0x70045)
        return "F" + std::to_string(usage - 0x7003a + 1);
    if (usage >= 0x70068 && usage <= 0x70073)
        return "F" + std::to_string(usage - 0x70068 + 13);
    if (usage >= 0x70059 && usage <= 0x70061)
        return "Num " + std::to_string(usage - 0x70059 + 1);
    if (usage == 0x70062)
        return "Num 0";
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%x", static_cast<unsigned>(usage));
    return hex;
}

std::vector<std::string> ShortcutLabels::labels(const HotKey& hotKey, PhysicalKeyUsage usage)
{
    std::vector<std::string> labels = modifierLabels(hotKey);
    labels.push_back(keyLabel(usage));
    return labels;
}

bool isModifierKey(PhysicalKeyUsage usage)
{
    return usage == kFn || usage == kCapsLock ||
           (usage >= kFirstSidedModifier && usage <= kLastSidedModifier);
}

} // namespace common
