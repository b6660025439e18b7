#pragma once

#include "app/common/hot_key.h"

#include <Qt>

#include <optional>

namespace common {

// The physical key behind a key code as a layout with the US arrangement reports it, shifted
// symbols included ("!" is the 1 key); none for keys a hot key cannot use.
[[nodiscard]] std::optional<PhysicalKeyUsage> physicalKeyOfQtKey(int qtKey);

// The hot-key modifiers among the keyboard modifiers.
[[nodiscard]] std::set<HotKeyModifier> hotKeyModifiersOf(Qt::KeyboardModifiers modifiers);

} // namespace common
