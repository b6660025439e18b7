/*
 * Reads the 8-bit channels of a packed colour by shift and mask, and packs three channels into an
 * opaque one.
 */
#pragma once

#include <cstdint>

namespace lumiq {

// An sRGB colour with alpha, packed as 0xAARRGGBB.
using Argb = std::uint32_t;

[[nodiscard]] constexpr int alphaOf(Argb argb)
{
    return int((argb >> 24) & 0xFF);
}
[[nodiscard]] constexpr int redOf(Argb argb)
{
    return int((argb >> 16) & 0xFF);
}
[[nodiscard]] constexpr int greenOf(Argb argb)
{
    return int((argb >> 8) & 0xFF);
}
[[nodiscard]] constexpr int blueOf(Argb argb)
{
    return int(argb & 0xFF);
}
[[nodiscard]] constexpr Argb argbFromRgb(int red, int green, int blue)
{
    // The masks wrap rather than clamp: 256 becomes 0.
    return 0xFF000000u | (Argb(red & 0xFF) << 16) | (Argb(green & 0xFF) << 8) | Argb(blue & 0xFF);
}

} // namespace lumiq
