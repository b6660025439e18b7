#pragma once

// Contrast ratios (WCAG: (Y lighter + 5) / (Y darker + 5)) between tones.
namespace lumiq::contrast {

// Tones are clamped to 0-100.
[[nodiscard]] double ratioOfTones(double toneA, double toneB);
// The tone lighter than `tone` that reaches `ratio`, or −1 when there is none.
[[nodiscard]] double lighter(double tone, double ratio);
// The tone darker than `tone` that reaches `ratio`, or −1 when there is none.
[[nodiscard]] double darker(double tone, double ratio);
// As above, but 100 and 0 instead of −1.
[[nodiscard]] double lighterUnsafe(double tone, double ratio);
[[nodiscard]] double darkerUnsafe(double tone, double ratio);

} // namespace lumiq::contrast
