/*
 * Builds schemes by mapping a style to a variant, deriving five palettes from the source's hue and
 * chroma, and adding a fixed error palette and a fresh id. One static slot holds the last scheme,
 * so asking for light and then dark of one seed derives the five palettes once.
 */
#include "lumiq_ui/hct/dynamic_scheme.h"

#include "lumiq_ui/hct/analogous_hue.h"
#include "lumiq_ui/hct/color_math.h"
#include "lumiq_ui/hct/dislike.h"

#include <algorithm>
#include <optional>

namespace lumiq {
namespace {

std::uint64_t nextSchemeId()
{
    static std::uint64_t counter = 0;
    return ++counter;
}

DynamicScheme::Palette palette(double hue, double chroma)
{
    return std::make_shared<const TonalPalette>(hue, chroma);
}

struct LastScheme {
    Argb source;
    Variant variant;
    std::optional<DynamicScheme> scheme;
};

} // namespace

// The error palette ignores the source and is built anew for each constructed scheme, unlike the
// five passed in.
DynamicScheme::DynamicScheme(const Hct& source, Variant variant, bool isDark,
                             const Palettes& palettes)
    : m_source(source), m_variant(variant), m_isDark(isDark), m_primary(palettes.primary),
      m_secondary(palettes.secondary), m_tertiary(palettes.tertiary), m_neutral(palettes.neutral),
      m_neutralVariant(palettes.neutralVariant), m_error(palette(25.0, 84.0)), m_id(nextSchemeId())
{}

Variant DynamicScheme::variantOf(ColorStyle style)
{
    switch (style) {
    case ColorStyle::Vivid:
    case ColorStyle::Tinted:
        return Variant::Content;
    case ColorStyle::Soft:
        return Variant::TonalSpot;
    case ColorStyle::Monochrome:
        return Variant::Monochrome;
    }
    return Variant::Content;
}

DynamicScheme::Palettes DynamicScheme::palettesFor(const Hct& source, Variant variant)
{
    const double h = source.hue();
    const double c = source.chroma();
    switch (variant) {
    case Variant::Content: {
        const Hct tertiary = fixIfDisliked(analogousHue(source));
        // Secondary chroma drops by 32 or by half, whichever leaves more: 80 gives 48, 40 gives
        // 20, and the two meet at 64.
        return {palette(h, c), palette(h, std::max(c - 32.0, c * 0.5)),
                palette(tertiary.hue(), tertiary.chroma()), palette(h, c / 8.0),
                palette(h, c / 8.0 + 4.0)};
    }
    case Variant::Fidelity: {
        const Hct tertiary = fixIfDisliked(complementHue(source));
        return {palette(h, c), palette(h, std::max(c - 32.0, c * 0.5)),
                palette(tertiary.hue(), tertiary.chroma()), palette(h, c / 8.0),
                palette(h, c / 8.0 + 4.0)};
    }
    case Variant::TonalSpot:
        // The tertiary hue lies 60 degrees further on, wrapped: 330 gives 30.
        return {palette(h, 36.0), palette(h, 16.0),
                palette(color_math::sanitizeDegrees(h + 60.0), 24.0), palette(h, 6.0),
                palette(h, 8.0)};
    case Variant::Monochrome:
        break;
    }
    // At chroma 0 all five roles can share one palette object and its tone cache.
    const Palette grey = palette(h, 0.0);
    return {grey, grey, grey, grey, grey};
}

DynamicScheme DynamicScheme::forVariant(const Hct& source, bool isDark, ColorStyle style)
{
    return forVariant(source, isDark, variantOf(style));
}

DynamicScheme DynamicScheme::forVariant(const Hct& source, bool isDark, Variant variant)
{
    static LastScheme last{0, Variant::Content, std::nullopt};
    Palettes palettes;
    // Brightness is left out of the test because none of these palettes depends on it.
    if (last.scheme && last.source == source.toInt() && last.variant == variant) {
        const DynamicScheme& cached = *last.scheme;
        palettes = {cached.m_primary, cached.m_secondary, cached.m_tertiary, cached.m_neutral,
                    cached.m_neutralVariant};
    } else {
        palettes = palettesFor(source, variant);
    }
    // Constructed even on a hit, so that the scheme gets its own id; with a shared id, roles would
    // return colours cached for the other brightness.
    DynamicScheme scheme(source, variant, isDark, palettes);
    last.source = source.toInt();
    last.variant = variant;
    last.scheme = scheme;
    return scheme;
}

} // namespace lumiq
