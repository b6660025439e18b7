#pragma once

#include "lumiq_ui/hct/argb.h"
#include "lumiq_ui/hct/hct.h"

#include <array>

namespace lumiq {

// All tones of one hue and chroma. The chroma is used unchanged (there is no key colour);
// tones the gamut cannot carry at that chroma come out less colourful.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma);
    [[nodiscard]] static TonalPalette fromHct(const Hct& hct);

    [[nodiscard]] double hue() const { return m_hue; }
    [[nodiscard]] double chroma() const { return m_chroma; }

    // The colour at an integer tone 0-100, solved once and then kept.
    [[nodiscard]] Argb tone(int tone) const;
    // The colour at any tone, not cached.
    [[nodiscard]] Hct getHct(double tone) const;

private:
    double m_hue;
    double m_chroma;
    mutable std::array<Argb, 101> m_tones{};
    mutable std::array<bool, 101> m_known{};
};

} // namespace lumiq
