#pragma once

#include "lumiq_ui/hct/argb.h"

#include <optional>
#include <vector>

// Where a tap or drag on the colour picker's grid and spectrum lands.
namespace widgets {

// A point as fractions 0 to 1 of the area's width and height.
struct PickFraction {
    double x = 0;
    double y = 0;
    friend bool operator==(const PickFraction&, const PickFraction&) = default;
};

struct SpectrumPick {
    // Kept beside the colour: the byte colour cannot tell 359.99 from 0.
    double hue = 0;
    lumiq::Argb color = 0;
    PickFraction position;
    friend bool operator==(const SpectrumPick&, const SpectrumPick&) = default;
};

// Ten rows of twelve: greys from white to black, then nine tones of twelve hues, as colourful
// as each hue and tone allows. Built once.
[[nodiscard]] const std::vector<std::vector<lumiq::Argb>>& colorGridRows();

// The swatch under (x, y) in a grid of width by height; points outside pick the nearest
// edge swatch, so a drag that leaves the area keeps picking.
[[nodiscard]] lumiq::Argb colorGridPick(double x, double y, double width, double height);

// Hue from left to right (the right edge stays short of wrapping to red), lightness from 1 at
// the top to 0 at the bottom, full saturation. The point is clamped to the area.
[[nodiscard]] SpectrumPick spectrumPick(double x, double y, double width, double height);

// Where the spectrum's marker sits for color: the last pick's place when it picked this
// colour, since several places give one colour; else the colour's hue and lightness.
[[nodiscard]] PickFraction spectrumMarker(lumiq::Argb color,
                                          const std::optional<SpectrumPick>& lastPick);

} // namespace widgets
