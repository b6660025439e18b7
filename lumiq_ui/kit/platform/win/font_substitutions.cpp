#include "lumiq_ui/kit/font_substitutions.h"

#include <array>

namespace lumiq {

std::span<const FontSubstitution> fontSubstitutions()
{
    // The interface and Han families are the system's own. Emoji are drawn with Segoe UI Emoji:
    // its layered colour glyphs go through DirectWrite, whereas the colour bitmaps of other
    // emoji fonts are not known to be drawn by Qt's Windows font engine.
    static constexpr std::array<FontSubstitution, 1> kPairs{{
        {"Twemoji", "Segoe UI Emoji"},
    }};
    return kPairs;
}

} // namespace lumiq
