/*
 * Looks up entries of one constant table and turns them into the metrics a text style takes, with
 * the line height made relative to the font size.
 */
#include "lumiq_ui/theme/app_text_style.h"

#include <cmath>

namespace lumiq {
namespace {

// Rows are found by the enum's value, so they must stay in the order AppTextStyle declares.
constexpr std::array<TypeScaleEntry, 13> kScale = {{
    {40, 44, 400, 700}, // display
    {34, 41, 400, 700}, // largeTitle
    {28, 34, 400, 700}, // title1
    {24, 30, 600, 700}, // pageTitle
    {22, 28, 400, 700}, // title2
    {20, 25, 400, 600}, // title3
    {17, 22, 600, 600}, // headline
    {17, 22, 400, 600}, // body
    {16, 21, 400, 600}, // callout
    {15, 20, 400, 600}, // subheadline
    {13, 18, 400, 600}, // footnote
    {12, 16, 400, 600}, // caption1
    {11, 13, 400, 600}, // caption2
}};

} // namespace

const TypeScaleEntry& typeScaleEntry(AppTextStyle style)
{
    return kScale[static_cast<std::size_t>(style)];
}

bool usesDisplayBase(AppTextStyle style)
{
    const double size = typeScaleEntry(style).size;
    return std::isnan(size) || size >= typeScaleEntry(AppTextStyle::Title3).size;
}

TypeMetrics typeMetrics(AppTextStyle style, bool emphasized)
{
    const TypeScaleEntry& entry = typeScaleEntry(style);
    // Body gives a height factor of 22 / 17, about 1.29, and weight 400, or 600 when emphasized.
    return {entry.size, entry.lineHeight / entry.size,
            emphasized ? entry.emphasizedWeight : entry.weight, 0.0};
}

} // namespace lumiq
