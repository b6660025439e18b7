#pragma once

#include "lumiq_ui/hct/argb.h"

namespace lumiq {

// A colour in HCT: hue and chroma of CAM16 under the sRGB viewing conditions, tone = CIE L*.
// Hue and chroma are always those computed back from `argb`, never the requested values, so a
// request beyond the sRGB gamut yields the chroma that the gamut allows.
class Hct {
public:
    [[nodiscard]] static Hct fromInt(Argb argb);
    // Solves the colour nearest to the request and reads it back.
    [[nodiscard]] static Hct from(double hue, double chroma, double tone);

    [[nodiscard]] Argb toInt() const { return m_argb; }
    [[nodiscard]] double hue() const { return m_hue; }
    [[nodiscard]] double chroma() const { return m_chroma; }
    [[nodiscard]] double tone() const { return m_tone; }

    bool operator==(const Hct& other) const { return m_argb == other.m_argb; }

private:
    Hct(Argb argb, double hue, double chroma, double tone)
        : m_argb(argb), m_hue(hue), m_chroma(chroma), m_tone(tone)
    {}

    Argb m_argb;
    double m_hue;
    double m_chroma;
    double m_tone;
};

} // namespace lumiq
