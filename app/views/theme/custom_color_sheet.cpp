/*
 * Routes each edit through the palette, whose colour counts as the truth, and copies the result
 * back into the hex field; a confirmed colour waits in m_confirmed until closed() hands it on.
 */
#include "app/views/theme/custom_color_sheet.h"

#include <utility>

namespace views::theme {

CustomColorSheet::CustomColorSheet(lumiq::Argb initial,
                                   std::function<void(models::ArgbColor)> onConfirmed)
    : m_palette(initial), m_hexField(initial, [this](lumiq::Argb color) { m_palette.pick(color); }),
      m_onConfirmed(std::move(onConfirmed))
{}

void CustomColorSheet::pick(lumiq::Argb color)
{
    m_palette.pick(color);
    showInHexField();
}

void CustomColorSheet::pickSpectrum(double x, double y, double width, double height)
{
    m_palette.pickSpectrum(x, y, width, height);
    showInHexField();
}

void CustomColorSheet::pickHsv(const widgets::HsvColor& hsv)
{
    m_palette.pickHsv(hsv);
    showInHexField();
}

void CustomColorSheet::editHex(const std::string& text)
{
    m_hexField.edit(text);
    showInHexField();
}

void CustomColorSheet::confirm()
{
    m_confirmed = m_palette.color();
}

void CustomColorSheet::closed()
{
    // The exchange empties m_confirmed before the callback runs, so a second closed() reports
    // nothing, just like a close without confirm().
    if (const auto confirmed = std::exchange(m_confirmed, std::nullopt))
        m_onConfirmed(*confirmed);
}

void CustomColorSheet::showInHexField()
{
    m_hexField.setColor(m_palette.color());
}

} // namespace views::theme
