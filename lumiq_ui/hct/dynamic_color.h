#pragma once

#include "lumiq_ui/hct/argb.h"
#include "lumiq_ui/hct/hct.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumiq {

class DynamicColor;
class DynamicScheme;
class TonalPalette;

enum class TonePolarity { Lighter, Nearer };

// Two roles that keep `delta` tones apart, e.g. a container and its accent.
struct ToneDeltaPair {
    const DynamicColor* roleA;
    const DynamicColor* roleB;
    double delta;
    TonePolarity polarity;
    bool stayTogether;
};

// A colour role: a palette and a tone per scheme, whose tone is moved as far as needed to keep
// its contrast against the role it sits on (and its distance to its pair partner).
class DynamicColor {
public:
    using PaletteFunction = std::function<const TonalPalette&(const DynamicScheme&)>;
    using ToneFunction = std::function<double(const DynamicScheme&)>;
    // The role this one sits on; it may depend on the scheme.
    using BackgroundFunction = std::function<const DynamicColor&(const DynamicScheme&)>;
    using PairFunction = std::function<ToneDeltaPair(const DynamicScheme&)>;

    struct Options {
        bool isBackground = false;
        BackgroundFunction background;
        BackgroundFunction secondBackground;
        // The minimum contrast ratio against the background; present on every role that has one.
        std::optional<double> contrast;
        PairFunction toneDeltaPair;
    };

    DynamicColor(std::string name, PaletteFunction palette, ToneFunction tone, Options options);
    DynamicColor(const DynamicColor&) = delete;
    DynamicColor& operator=(const DynamicColor&) = delete;

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] bool isBackground() const { return m_options.isBackground; }

    [[nodiscard]] Argb getArgb(const DynamicScheme& scheme) const;
    // Cached per scheme; a role remembers at most five schemes.
    [[nodiscard]] Hct getHct(const DynamicScheme& scheme) const;
    // The tone after contrast and pair constraints.
    [[nodiscard]] double getTone(const DynamicScheme& scheme) const;
    // The role's own tone before any constraint.
    [[nodiscard]] double tone(const DynamicScheme& scheme) const { return m_tone(scheme); }
    [[nodiscard]] const TonalPalette& palette(const DynamicScheme& scheme) const
    {
        return m_palette(scheme);
    }

    // The tone that reads best on `backgroundTone` with at least `ratio`, preferring the
    // lighter side for backgrounds that prefer a light foreground.
    [[nodiscard]] static double foregroundTone(double backgroundTone, double ratio);
    [[nodiscard]] static bool tonePrefersLightForeground(double tone);

private:
    [[nodiscard]] double toneInPair(const DynamicScheme& scheme, const ToneDeltaPair& pair) const;
    [[nodiscard]] double toneAgainstBackgrounds(const DynamicScheme& scheme) const;

    std::string m_name;
    PaletteFunction m_palette;
    ToneFunction m_tone;
    Options m_options;
    mutable std::vector<std::pair<std::uint64_t, Hct>> m_cache;
};

} // namespace lumiq
