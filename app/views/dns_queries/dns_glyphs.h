#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace views::dns_queries {

// A broom on the kit's 24-unit square: clears the core's DNS cache.
[[nodiscard]] const lumiq::GlyphPtr& clearDnsCacheGlyph();

} // namespace views::dns_queries
