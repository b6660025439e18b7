#pragma once

#include "lumiq_ui/hct/hct.h"

namespace lumiq {

// Dark yellow-greens (rounded hue 90-111, rounded chroma above 16, rounded tone below 65) are
// widely disliked; they are lifted to tone 70 with the same hue and chroma.
[[nodiscard]] bool isDisliked(const Hct& hct);
[[nodiscard]] Hct fixIfDisliked(const Hct& hct);

} // namespace lumiq
