/*
 * Holds a hue and a chroma and solves colours of that pair on demand, keeping the results for
 * whole tones.
 */
#include "lumiq_ui/hct/tonal_palette.h"

#include "lumiq_ui/hct/hct_solver.h"

#include <cassert>

namespace lumiq {

TonalPalette::TonalPalette(double hue, double chroma) : m_hue(hue), m_chroma(chroma) {}

TonalPalette TonalPalette::fromHct(const Hct& hct)
{
    return TonalPalette(hct.hue(), hct.chroma());
}

Argb TonalPalette::tone(int tone) const
{
    assert(tone >= 0 && tone <= 100);
    // Although const, the first request for a tone writes the cache, so threads that share a
    // palette must synchronise.
    if (!m_known[tone]) {
        m_tones[tone] = hct_solver::solveToInt(m_hue, m_chroma, tone);
        m_known[tone] = true;
    }
    return m_tones[tone];
}

Hct TonalPalette::getHct(double tone) const
{
    return Hct::from(m_hue, m_chroma, tone);
}

} // namespace lumiq
