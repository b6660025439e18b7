#pragma once

#include "app/models/record/wire_enum.h"

// The choices of the theme settings.
namespace models {

enum class ThemeMode { System, Light, Dark };

constexpr auto wireTable(ThemeMode)
{
    using enum ThemeMode;
    return records::wires<ThemeMode>({{System, "system"}, {Light, "light"}, {Dark, "dark"}});
}

// The variant of the generated colour scheme.
enum class ColorStyle { Vivid, Tinted, Soft, Monochrome };

constexpr auto wireTable(ColorStyle)
{
    using enum ColorStyle;
    return records::wires<ColorStyle>(
        {{Vivid, "vivid"}, {Tinted, "tinted"}, {Soft, "soft"}, {Monochrome, "monochrome"}});
}

// The glass effect: off, or the quality it is drawn at.
enum class LiquidGlassMode { None, Standard, Ultra };

constexpr auto wireTable(LiquidGlassMode)
{
    using enum LiquidGlassMode;
    return records::wires<LiquidGlassMode>(
        {{None, "none"}, {Standard, "standard"}, {Ultra, "ultra"}});
}

} // namespace models
