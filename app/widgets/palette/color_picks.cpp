/*
 * Builds the table of preset colours and translates positions in the grid and the spectrum into
 * colours. For the spectrum it also goes the other way, placing a marker for a colour. The grid is
 * computed on first use and shared from then on.
 */
#include "app/widgets/palette/color_picks.h"

#include "app/widgets/palette/color_models.h"

#include "lumiq_ui/hct/hct.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace widgets {

namespace {

constexpr int kGridColumns = 12;
// Nine tones, with the row of greys above them, make ten rows.
constexpr std::array<double, 9> kGridTones{25, 33, 41, 49, 57, 65, 73, 81, 89};
constexpr std::array<double, kGridColumns> kGridHues{230, 262, 285, 310, 340, 20,
                                                     40,  60,  80,  100, 120, 145};
// More than any hue reaches, so the solver returns the most colourful colour it finds.
constexpr double kGridChroma = 200;
// Keeps the right edge just short of 360, which would wrap round to hue 0.
constexpr double kLastSpectrumHue = 359.99;

std::vector<std::vector<lumiq::Argb>> buildGridRows()
{
    std::vector<std::vector<lumiq::Argb>> rows;
    std::vector<lumiq::Argb> greys;
    // Eleven equal steps of about 9.09 lead from tone 100, white, to tone 0, black.
    for (int i = 0; i < kGridColumns; ++i)
        greys.push_back(lumiq::Hct::from(0, 0, 100 - i * 100.0 / 11).toInt());
    rows.push_back(std::move(greys));
    for (const double tone : kGridTones) {
        std::vector<lumiq::Argb> row;
        for (const double hue : kGridHues)
            row.push_back(lumiq::Hct::from(hue, kGridChroma, tone).toInt());
        rows.push_back(std::move(row));
    }
    return rows;
}

int cellIndex(double offset, double extent, int count)
{
    // An offset equal to the extent would give the index count, so it is clamped: 240 of 240 over
    // 12 columns gives 12, then 11. The extent must be above zero.
    return std::clamp(int(std::floor(offset / extent * count)), 0, count - 1);
}

} // namespace

const std::vector<std::vector<lumiq::Argb>>& colorGridRows()
{
    static const std::vector<std::vector<lumiq::Argb>> rows = buildGridRows();
    return rows;
}

lumiq::Argb colorGridPick(double x, double y, double width, double height)
{
    const auto& rows = colorGridRows();
    const int row = cellIndex(y, height, int(rows.size()));
    return rows[std::size_t(row)][std::size_t(cellIndex(x, width, kGridColumns))];
}

// Hue runs from left to right and lightness from 1 at the top to 0 at the bottom, at full
// saturation. Points outside count as the nearest edge; width and height must be above zero.
SpectrumPick spectrumPick(double x, double y, double width, double height)
{
    const PickFraction f{std::clamp(x, 0.0, width) / width, std::clamp(y, 0.0, height) / height};
    const double hue = std::clamp(f.x * 360, 0.0, kLastSpectrumHue);
    const HslColor color{1, hue, 1, 1 - f.y};
    return {hue, color.toArgb(), f};
}

PickFraction spectrumMarker(lumiq::Argb color, const std::optional<SpectrumPick>& lastPick)
{
    // The colour alone cannot give every position back: the whole top edge is white, and the right
    // edge rounds to the same red as the left. The remembered position keeps the marker where the
    // user put it.
    if (lastPick && lastPick->color == color)
        return lastPick->position;
    // Saturation has no axis here, so a dull colour lands where its hue and lightness are, and
    // greys on the left edge.
    const HslColor hsl = HslColor::fromArgb(color);
    return {hsl.hue / 360, 1 - hsl.lightness};
}

} // namespace widgets
