#pragma once

#include <cstdint>

namespace ui::gallery {

// What the panel's scenes share: the gap around a scene's window and the brand colour its
// theme is seeded with.
inline constexpr double kSceneGap = 16;
inline constexpr std::uint32_t kSceneBrand = 0xFF1E88E5;

} // namespace ui::gallery
