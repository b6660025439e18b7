#pragma once

#include "toolkit/painting/box_shadow.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/text_style.h"

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// The fixed accents of the panel views besides the tokens.
inline constexpr toolkit::Color kXbWarningAccent{0xFFE08A1E};
inline constexpr toolkit::Color kXbUrgentAccent{0xFFDC3B2C};

// The panel's design tokens: every panel view takes its colours from one of the two sets.
struct XbTokens {
    // Page background, and the scheme's surface.
    toolkit::Color background;
    // Bottom sheets and dialogs.
    toolkit::Color sheet;
    // Cards and the toast; the base that tinted colours are blended onto.
    toolkit::Color card;
    // Secondary surfaces: field fills, icon plates, skeleton base, tonal buttons.
    toolkit::Color fill;
    toolkit::Color text;
    // Secondary text, hints, chevrons.
    toolkit::Color textMuted;
    // 1-pixel borders of cards and options.
    toolkit::Color outline;
    // Between list rows; the skeleton's highlight.
    toolkit::Color divider;
    toolkit::BoxShadow shadow;
    toolkit::BoxShadow shadowRaised;
    // Text on tinted surfaces (toast, sync banner, pending states).
    toolkit::Color warningText;
    toolkit::Color successText;

    [[nodiscard]] static const XbTokens& dark();
    [[nodiscard]] static const XbTokens& light();

    // The tokens of the nearest brand theme; below none, the set that suits the kit theme's
    // brightness. The context becomes a dependant of whichever it read.
    [[nodiscard]] static const XbTokens& of(toolkit::BuildContext& context);

    bool operator==(const XbTokens&) const = default;
};

// The panel's type ramp, already coloured with the tokens' text colours.
struct XbTypeRamp {
    toolkit::TextStyle headlineSmall;
    toolkit::TextStyle titleLarge;
    toolkit::TextStyle titleMedium;
    toolkit::TextStyle titleSmall;
    toolkit::TextStyle bodyLarge;
    toolkit::TextStyle bodyMedium;
    toolkit::TextStyle bodySmall;
    toolkit::TextStyle labelLarge;
    toolkit::TextStyle labelMedium;

    [[nodiscard]] static XbTypeRamp forTokens(const XbTokens& tokens);
    // The ramp of the nearest brand theme, else the one of the tokens XbTokens::of reads.
    [[nodiscard]] static const XbTypeRamp& of(toolkit::BuildContext& context);
};

} // namespace xbpanel
