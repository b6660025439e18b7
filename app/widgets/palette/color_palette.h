#pragma once

#include "app/widgets/palette/color_models.h"
#include "app/widgets/palette/color_picks.h"

#include "lumiq_ui/hct/argb.h"

#include <optional>

// The colour picker's state: one colour, chosen from the preset grid, the spectrum or the
// hue, saturation and brightness sliders.
namespace widgets {

enum class PaletteMode { Grid, Spectrum, Sliders };

class ColorPalette final {
public:
    explicit ColorPalette(lumiq::Argb color);

    [[nodiscard]] lumiq::Argb color() const { return m_color; }
    // What the sliders show. It keeps the sliders' own hue and saturation while the colour
    // still matches them, since black and greys carry no hue of their own.
    [[nodiscard]] const HsvColor& hsv() const { return m_hsv; }
    [[nodiscard]] PaletteMode mode() const { return m_mode; }
    [[nodiscard]] PickFraction spectrumMarker() const;

    void setMode(PaletteMode mode) { m_mode = mode; }
    // A colour chosen elsewhere (the hex field) or from the grid.
    void pick(lumiq::Argb color);
    void pickSpectrum(double x, double y, double width, double height);
    void pickHsv(const HsvColor& hsv);

private:
    lumiq::Argb m_color;
    HsvColor m_hsv;
    PaletteMode m_mode = PaletteMode::Grid;
    std::optional<SpectrumPick> m_lastSpectrumPick;
};

} // namespace widgets
