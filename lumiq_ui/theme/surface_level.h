#pragma once

#include "lumiq_ui/hct/argb.h"

namespace lumiq {

struct ColorScheme;

// How deep a container sits: a page, a card on it, a block in the card, an inset field in the
// block. Each raised container takes the colour of the level above its context's.
enum class SurfaceLevel { Page, Card, Block, Inset };

// The colour of a level. The light column is not monotonic on purpose: a light card stands out
// by being brighter than the page, a block inside it by being darker again.
[[nodiscard]] Argb colorIn(SurfaceLevel level, const ColorScheme& scheme);

} // namespace lumiq
