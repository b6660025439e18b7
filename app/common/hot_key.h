#pragma once

#include <cstdint>
#include <set>

namespace common {

// A physical key as its USB HID usage (page in the upper 16 bits, usage in the lower), the
// form in which keyboard events identify keys independently of the layout.
using PhysicalKeyUsage = std::uint32_t;

// Listed in the order in which labels show them.
enum class HotKeyModifier { Fn, CapsLock, Control, Alt, Shift, Meta };

struct HotKey {
    std::set<HotKeyModifier> modifiers;
    PhysicalKeyUsage key = 0;

    friend bool operator==(const HotKey&, const HotKey&) = default;
};

} // namespace common
