#pragma once

#include <array>
#include <cstddef>

namespace lumiq {

// The kit's fixed type scale, in declaration order.
enum class AppTextStyle {
    Display,
    LargeTitle,
    Title1,
    PageTitle,
    Title2,
    Title3,
    Headline,
    Body,
    Callout,
    Subheadline,
    Footnote,
    Caption1,
    Caption2,
};
inline constexpr std::size_t kAppTextStyleCount = std::size_t(AppTextStyle::Caption2) + 1;

// One entry of the scale: sizes in logical pixels, weights on the 100-900 scale.
struct TypeScaleEntry {
    double size;
    double lineHeight;
    int weight;
    int emphasizedWeight;
};

// What an entry sets on a base text style; every other property of the base stays.
struct TypeMetrics {
    double fontSize;
    // Line height as a multiple of the font size.
    double heightFactor;
    int weight;
    double letterSpacing;
    bool operator==(const TypeMetrics&) const = default;
};

[[nodiscard]] const TypeScaleEntry& typeScaleEntry(AppTextStyle style);

// Entries at least as large as title3 (20) sit on the display base style, the rest on the
// body base style.
[[nodiscard]] bool usesDisplayBase(AppTextStyle style);

[[nodiscard]] TypeMetrics typeMetrics(AppTextStyle style, bool emphasized = false);

} // namespace lumiq
