/*
 * Solves the final tone of a colour role for a scheme and caches the colour its palette gives at
 * that tone. A role with a pair is solved together with its partner against one background; a role
 * without a pair is checked against up to two backgrounds, or keeps its own tone if it has none.
 * Backgrounds are themselves roles solved through getTone, so a chain of backgrounds must end at a
 * role without one.
 */
#include "lumiq_ui/hct/dynamic_color.h"

#include "lumiq_ui/hct/color_math.h"
#include "lumiq_ui/hct/contrast.h"
#include "lumiq_ui/hct/dynamic_scheme.h"
#include "lumiq_ui/hct/tonal_palette.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

constexpr std::size_t kCacheLimit = 4;

// Puts the nearer tone at the band's edge and pushes the farther one on if the gap needs it: with
// delta 10, 55 and 65 become 60 and 70 in a dark scheme, 55 and 45 become 49 and 39 in a light
// one.
void moveOutOfMuddyBand(double& nearTone, double& farTone, double delta, double direction)
{
    if (direction > 0) {
        nearTone = 60.0;
        farTone = std::max(farTone, nearTone + delta * direction);
    } else {
        nearTone = 49.0;
        farTone = std::min(farTone, nearTone + delta * direction);
    }
}

bool inMuddyBand(double tone)
{
    return 50.0 <= tone && tone < 60.0;
}

} // namespace

DynamicColor::DynamicColor(std::string name, PaletteFunction palette, ToneFunction tone,
                           Options options)
    : m_name(std::move(name)), m_palette(std::move(palette)), m_tone(std::move(tone)),
      m_options(std::move(options))
{}

Argb DynamicColor::getArgb(const DynamicScheme& scheme) const
{
    return getHct(scheme).toInt();
}

Hct DynamicColor::getHct(const DynamicScheme& scheme) const
{
    for (const auto& [id, hct] : m_cache) {
        if (id == scheme.id())
            return hct;
    }
    const Hct answer = palette(scheme).getHct(getTone(scheme));
    // Tested before the insert, so a sixth scheme empties the cache and is then its only entry.
    if (m_cache.size() > kCacheLimit)
        m_cache.clear();
    m_cache.emplace_back(scheme.id(), answer);
    return answer;
}

double DynamicColor::getTone(const DynamicScheme& scheme) const
{
    if (m_options.toneDeltaPair)
        return toneInPair(scheme, m_options.toneDeltaPair(scheme));
    return toneAgainstBackgrounds(scheme);
}

// Each partner runs this calculation and returns its own half, so the two agree only if they name
// the same pair and background. A role with a pair must have a background, which is called here
// without a check.
double DynamicColor::toneInPair(const DynamicScheme& scheme, const ToneDeltaPair& pair) const
{
    const double backgroundTone = m_options.background(scheme).getTone(scheme);
    const bool aIsNearer = pair.polarity == TonePolarity::Nearer || !scheme.isDark();
    const DynamicColor& nearer = aIsNearer ? *pair.roleA : *pair.roleB;
    const DynamicColor& farther = aIsNearer ? *pair.roleB : *pair.roleA;
    const double direction = scheme.isDark() ? 1.0 : -1.0;
    const double delta = pair.delta;

    const auto legibleTone = [&](const DynamicColor& role) {
        // Takes the raw tone, because the partner's getTone could come back here for the same pair
        // and never end.
        const double initial = role.tone(scheme);
        const double ratio = role.m_options.contrast.value_or(1.0);
        return contrast::ratioOfTones(backgroundTone, initial) >= ratio
                   ? initial
                   : foregroundTone(backgroundTone, ratio);
    };
    double nearTone = legibleTone(nearer);
    double farTone = legibleTone(farther);

    if ((farTone - nearTone) * direction < delta) {
        // The farther tone gives way first, the nearer one only when the clamp stops it: in a dark
        // scheme with delta 10, 95 and 97 become 95 and 100, then 90 and 100.
        farTone = std::clamp(nearTone + delta * direction, 0.0, 100.0);
        if ((farTone - nearTone) * direction < delta)
            nearTone = std::clamp(farTone - delta * direction, 0.0, 100.0);
    }
    // Tones 50-59 are neither light nor dark enough to carry text either way.
    if (inMuddyBand(nearTone)) {
        moveOutOfMuddyBand(nearTone, farTone, delta, direction);
    } else if (inMuddyBand(farTone)) {
        if (pair.stayTogether)
            moveOutOfMuddyBand(nearTone, farTone, delta, direction);
        else
            farTone = direction > 0 ? 60.0 : 49.0;
    }
    return this == &nearer ? nearTone : farTone;
}

double DynamicColor::toneAgainstBackgrounds(const DynamicScheme& scheme) const
{
    double answer = tone(scheme);
    if (!m_options.background)
        return answer;
    const double backgroundTone = m_options.background(scheme).getTone(scheme);
    const double ratio = m_options.contrast.value_or(1.0);
    if (contrast::ratioOfTones(backgroundTone, answer) < ratio)
        answer = foregroundTone(backgroundTone, ratio);
    // A background role takes 49 if that keeps the ratio, else 60: on tone 20 at ratio 3, 49 gives
    // about 2.83, so 60 is used.
    if (m_options.isBackground && inMuddyBand(answer))
        answer = contrast::ratioOfTones(49.0, backgroundTone) >= ratio ? 49.0 : 60.0;
    if (!m_options.secondBackground)
        return answer;

    const double secondTone = m_options.secondBackground(scheme).getTone(scheme);
    const double upper = std::max(backgroundTone, secondTone);
    const double lower = std::min(backgroundTone, secondTone);
    if (contrast::ratioOfTones(upper, answer) >= ratio &&
        contrast::ratioOfTones(lower, answer) >= ratio)
        return answer;
    // A tone lighter than the upper or darker than the lower background clears both; -1 marks a
    // side with no answer.
    const double light = contrast::lighter(upper, ratio);
    const double dark = contrast::darker(lower, ratio);
    if (tonePrefersLightForeground(backgroundTone) || tonePrefersLightForeground(secondTone))
        return light < 0 ? 100.0 : light;
    if ((light >= 0) != (dark >= 0))
        return light >= 0 ? light : dark;
    return dark < 0 ? 0.0 : dark;
}

double DynamicColor::foregroundTone(double backgroundTone, double ratio)
{
    const double lighterTone = contrast::lighterUnsafe(backgroundTone, ratio);
    const double darkerTone = contrast::darkerUnsafe(backgroundTone, ratio);
    const double lighterRatio = contrast::ratioOfTones(lighterTone, backgroundTone);
    const double darkerRatio = contrast::ratioOfTones(darkerTone, backgroundTone);
    if (tonePrefersLightForeground(backgroundTone)) {
        // When neither side reaches the ratio, the lighter tone still wins a near tie. On tone 50
        // at ratio 7, white gives about 4.48 and black 4.68, too wide a gap, so black is used.
        const bool negligibleDifference = std::abs(lighterRatio - darkerRatio) < 0.1 &&
                                          lighterRatio < ratio && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference
                   ? lighterTone
                   : darkerTone;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darkerTone : lighterTone;
}

bool DynamicColor::tonePrefersLightForeground(double tone)
{
    return color_math::roundHalfUp(tone) < 60.0;
}

} // namespace lumiq
