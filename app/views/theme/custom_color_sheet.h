#pragma once

#include "app/models/settings/theme_props.h"
#include "app/widgets/palette/color_palette.h"
#include "app/widgets/palette/hex_color_field.h"

#include <functional>
#include <optional>
#include <string>

namespace views::theme {

// The custom colour sheet's working colour, shared by the palette, the preview and the hex
// field. Nothing leaves the sheet before "Confirm", and the confirmed colour is handed on only
// once the sheet has closed completely, so the colour list changes after the sheet has gone.
class CustomColorSheet final {
public:
    CustomColorSheet(lumiq::Argb initial, std::function<void(models::ArgbColor)> onConfirmed);
    CustomColorSheet(const CustomColorSheet&) = delete;
    CustomColorSheet& operator=(const CustomColorSheet&) = delete;

    [[nodiscard]] lumiq::Argb workingColor() const { return m_palette.color(); }
    [[nodiscard]] const widgets::ColorPalette& palette() const { return m_palette; }
    [[nodiscard]] const std::string& hexText() const { return m_hexField.text(); }

    void setPaletteMode(widgets::PaletteMode mode) { m_palette.setMode(mode); }
    void pick(lumiq::Argb color);
    void pickSpectrum(double x, double y, double width, double height);
    void pickHsv(const widgets::HsvColor& hsv);
    void editHex(const std::string& text);

    // "Confirm": the screen closes the sheet next.
    void confirm();
    // The sheet has left the screen, however it was closed.
    void closed();

private:
    void showInHexField();

    widgets::ColorPalette m_palette;
    widgets::HexColorField m_hexField;
    std::function<void(models::ArgbColor)> m_onConfirmed;
    std::optional<models::ArgbColor> m_confirmed;
};

} // namespace views::theme
