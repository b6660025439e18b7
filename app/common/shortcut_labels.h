#pragma once

#include "app/common/hot_key.h"

#include <string>
#include <vector>

namespace common {

// The short texts shown on hot-key chips and in the hot-key recorder.
class ShortcutLabels final {
public:
    ShortcutLabels() = delete;

    // One label per held modifier, in the order Fn, Caps Lock, Ctrl, Alt, Shift, Win.
    [[nodiscard]] static std::vector<std::string> modifierLabels(const HotKey& hotKey);
    [[nodiscard]] static std::string keyLabel(PhysicalKeyUsage usage);
    // The modifier labels followed by the key's label.
    [[nodiscard]] static std::vector<std::string> labels(const HotKey& hotKey,
                                                         PhysicalKeyUsage usage);
};

// Whether the key is one of the six modifiers (either side of alt, control, shift and meta;
// caps lock; fn).
[[nodiscard]] bool isModifierKey(PhysicalKeyUsage usage);

} // namespace common
