#pragma once

#include <QColor>

#include <cstdint>

namespace toolkit {

// A non-premultiplied 32-bit ARGB colour, written as 0xAARRGGBB.
class Color final {
public:
    constexpr Color() = default;
    constexpr explicit Color(std::uint32_t argb) : m_argb(argb) {}
    [[nodiscard]] static Color fromArgb(int alpha, int red, int green, int blue);

    [[nodiscard]] constexpr std::uint32_t argb() const { return m_argb; }
    [[nodiscard]] constexpr int alpha() const { return int(m_argb >> 24); }
    [[nodiscard]] constexpr int red() const { return int((m_argb >> 16) & 0xFF); }
    [[nodiscard]] constexpr int green() const { return int((m_argb >> 8) & 0xFF); }
    [[nodiscard]] constexpr int blue() const { return int(m_argb & 0xFF); }
    // Alpha as a fraction from 0 to 1.
    [[nodiscard]] double opacity() const { return alpha() / 255.0; }
    [[nodiscard]] bool isTransparent() const { return alpha() == 0; }

    // The same colour with alpha set to the fraction (clamped to [0, 1]).
    [[nodiscard]] Color withAlpha(double fraction) const;
    // The same colour with its alpha multiplied by the fraction.
    [[nodiscard]] Color scaleAlpha(double fraction) const;

    // Channel-wise linear interpolation, t unclamped but channels clamped to [0, 255].
    [[nodiscard]] static Color lerp(Color a, Color b, double t);
    // The foreground composed over the background by its alpha (source-over).
    [[nodiscard]] static Color alphaBlend(Color foreground, Color background);

    [[nodiscard]] QColor toQColor() const;

    friend constexpr bool operator==(Color, Color) = default;

private:
    std::uint32_t m_argb = 0;
};

[[nodiscard]] inline Color lerpValue(Color a, Color b, double t)
{
    return Color::lerp(a, b, t);
}

} // namespace toolkit
