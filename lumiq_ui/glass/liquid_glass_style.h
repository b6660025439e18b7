#pragma once

#include "toolkit/painting/color.h"

#include <optional>

namespace lumiq {

// The look of one glass surface: a tint and the factors the pane painter turns into shader
// uniforms and fallback painting, and the backdrop capture reads to size and blur what lies
// behind the pane. Pure data; components get styles from the presets and the operations below.
// The defaults are the neutral style a glass layer holds before its first paint. Lengths are
// logical pixels.
struct LiquidGlassStyle {
    // Laid over the glass; its alpha is the tint strength.
    toolkit::Color tint{0x00000000};
    // Signed; positive on light schemes, negative on dark ones.
    double tone = 0.0;
    // Gaussian sigma of the main backdrop capture, before the capture's downsampling.
    double blur = 2.5;
    // Weight of a second, more blurred capture; above 0 requests that capture.
    double haze = 0.0;
    double hazeBlur = 0.0;
    // Displacement of the backdrop at the edge; negative samples outside the pane and widens
    // the captured margin by its magnitude.
    double refraction = 60.0;
    // Width of the refracting edge band.
    double bezel = 20.0;
    double saturation = 1.5;
    double brightness = 1.0;
    // Alpha and stroke width of the white edge highlight.
    double edgeLight = 0.6;
    double edgeWidth = 1.3;
    double sheen = 0.0;
    double sheenSpan = 0.0;
    double sheenLevel = 0.0;
    double glint = 0.0;
    // Extra outward reach; widens the capture margin and is dropped at standard quality.
    double reach = 0.0;
    // Extra blur spread; counts like blur when the capture margin is sized.
    double spread = 0.0;
    // Strength of the dark inner edge, near and far; an absent far shade is the near one.
    double shade = 0.0;
    std::optional<double> shadeFar = std::nullopt;

    [[nodiscard]] double effectiveShadeFar() const { return shadeFar.value_or(shade); }

    // A copy with `blur` replaced, and `hazeBlur` too when it is given.
    [[nodiscard]] LiquidGlassStyle withBlur(double blur,
                                            std::optional<double> hazeBlur = std::nullopt) const;

    // A copy faded towards no glass by t in [0, 1] (clamped): at 0 it adds no tint, blur, haze,
    // refraction, edge light or shade and leaves the backdrop's colours alone, while the shape
    // factors (hazeBlur, bezel, edgeWidth and the sheen triple) stay.
    [[nodiscard]] LiquidGlassStyle faded(double t) const;

    // Interpolation for morphing surfaces: the tints by colour, every factor linearly. The far
    // shade interpolates the effective far shades, so the result always carries one.
    [[nodiscard]] static LiquidGlassStyle lerp(const LiquidGlassStyle& a, const LiquidGlassStyle& b,
                                               double t);

    bool operator==(const LiquidGlassStyle&) const = default;
};

} // namespace lumiq
