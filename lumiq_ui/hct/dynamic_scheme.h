#pragma once

#include "lumiq_ui/hct/color_style.h"
#include "lumiq_ui/hct/hct.h"
#include "lumiq_ui/hct/tonal_palette.h"

#include <cstdint>
#include <memory>

namespace lumiq {

// Fidelity is content with the complementary hue, not the analogous one, as its tertiary
// palette: a brand colour keeps its own chroma and gains a contrasting accent.
enum class Variant { Content, Fidelity, TonalSpot, Monochrome };

// The palettes of a source colour under one variant and brightness, from which the dynamic
// colour roles are solved. Palettes are shared between schemes of one seed and variant, so
// that their tone caches serve both brightnesses.
class DynamicScheme {
public:
    using Palette = std::shared_ptr<const TonalPalette>;

    // The scheme for `style`'s variant (vivid and tinted: content, soft: tonal spot,
    // monochrome: monochrome). The last scheme made is remembered: the next request with the
    // same source colour and variant reuses its palettes.
    [[nodiscard]] static DynamicScheme forVariant(const Hct& source, bool isDark, ColorStyle style);
    // The scheme for a variant, remembered in the same way.
    [[nodiscard]] static DynamicScheme forVariant(const Hct& source, bool isDark, Variant variant);
    [[nodiscard]] static Variant variantOf(ColorStyle style);

    [[nodiscard]] Argb sourceColorArgb() const { return m_source.toInt(); }
    [[nodiscard]] const Hct& sourceColorHct() const { return m_source; }
    [[nodiscard]] Variant variant() const { return m_variant; }
    [[nodiscard]] bool isDark() const { return m_isDark; }
    [[nodiscard]] const TonalPalette& primaryPalette() const { return *m_primary; }
    [[nodiscard]] const TonalPalette& secondaryPalette() const { return *m_secondary; }
    [[nodiscard]] const TonalPalette& tertiaryPalette() const { return *m_tertiary; }
    [[nodiscard]] const TonalPalette& neutralPalette() const { return *m_neutral; }
    [[nodiscard]] const TonalPalette& neutralVariantPalette() const { return *m_neutralVariant; }
    [[nodiscard]] const TonalPalette& errorPalette() const { return *m_error; }

    // Distinguishes scheme objects in the roles' caches; never reused within a process.
    [[nodiscard]] std::uint64_t id() const { return m_id; }

private:
    struct Palettes {
        Palette primary;
        Palette secondary;
        Palette tertiary;
        Palette neutral;
        Palette neutralVariant;
    };

    DynamicScheme(const Hct& source, Variant variant, bool isDark, const Palettes& palettes);
    [[nodiscard]] static Palettes palettesFor(const Hct& source, Variant variant);

    Hct m_source;
    Variant m_variant;
    bool m_isDark;
    Palette m_primary;
    Palette m_secondary;
    Palette m_tertiary;
    Palette m_neutral;
    Palette m_neutralVariant;
    Palette m_error;
    std::uint64_t m_id;
};

} // namespace lumiq
