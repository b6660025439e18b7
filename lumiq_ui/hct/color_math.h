#pragma once

#include "lumiq_ui/hct/argb.h"

#include <array>

// The colour science shared by the HCT engine: sRGB transfer, CIE XYZ, L*a*b* and L*.
// Linear components are on a 0-100 scale.
namespace lumiq::color_math {

using Vector3 = std::array<double, 3>;

[[nodiscard]] double linearized(int component);
[[nodiscard]] int delinearized(double linear);
// delinearized without rounding or clamping, on a 0-255 scale.
[[nodiscard]] double trueDelinearized(double linear);

[[nodiscard]] double yFromLstar(double lstar);
[[nodiscard]] double lstarFromY(double y);
[[nodiscard]] double lstarFromArgb(Argb argb);
// The grey with that L*.
[[nodiscard]] Argb argbFromLstar(double lstar);
[[nodiscard]] Argb argbFromLinrgb(const Vector3& linrgb);

[[nodiscard]] Vector3 xyzFromArgb(Argb argb);
[[nodiscard]] Vector3 labFromArgb(Argb argb);

[[nodiscard]] double sanitizeDegrees(double degrees);
[[nodiscard]] int sanitizeDegrees(int degrees);
// JavaScript-style rounding (halves go up), which the published thresholds are stated in.
[[nodiscard]] double roundHalfUp(double value);

} // namespace lumiq::color_math
