/*
 * Keeps the colour and the slider values in step: the spectrum and slider picks both finish in
 * pick.
 */
#include "app/widgets/palette/color_palette.h"

namespace widgets {

ColorPalette::ColorPalette(lumiq::Argb color) : m_color(color), m_hsv(HsvColor::fromArgb(color)) {}

PickFraction ColorPalette::spectrumMarker() const
{
    return widgets::spectrumMarker(m_color, m_lastSpectrumPick);
}

void ColorPalette::pick(lumiq::Argb color)
{
    m_color = color;
    // Slider values that still round to this colour are kept.
    if (m_hsv.toArgb() != color)
        m_hsv = HsvColor::fromArgb(color);
}

void ColorPalette::pickSpectrum(double x, double y, double width, double height)
{
    m_lastSpectrumPick = spectrumPick(x, y, width, height);
    pick(m_lastSpectrumPick->color);
}

void ColorPalette::pickHsv(const HsvColor& hsv)
{
    // Stored first, so pick finds a match and black keeps its chosen hue.
    m_hsv = hsv;
    pick(hsv.toArgb());
}

} // namespace widgets
