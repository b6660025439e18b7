#pragma once

#include <QSizeF>

#include <cstdint>

namespace ui::gallery {

// The windows a page scene is drawn in: a desktop window and one narrow enough for the compact
// layout.
inline constexpr QSizeF kWide(1280, 720);
inline constexpr QSizeF kNarrow(600, 720);
// The seed of the empty states' illustration, so that every scene draws the same one.
inline constexpr std::uint32_t kIllustrationSeed = 7;

} // namespace ui::gallery
