#include "lumiq_ui/kit/font_substitutions.h"

#include <array>

namespace lumiq {

std::span<const FontSubstitution> fontSubstitutions()
{
    // The set-up script installs exactly these families, so renders depend on nothing else.
    // Inter stands in for Segoe UI: it comes closer to its widths and weights than DejaVu Sans,
    // which is wider and heavier, and its package carries every weight the type scale uses,
    // semi-bold among them.
    // Twemoji's own colour font draws nothing through this Qt, hence Noto Color Emoji.
    // The code editor's family is Debian's package of it, which names it with a space.
    static constexpr std::array<FontSubstitution, 8> kPairs{{
        {"Segoe UI", "Inter"},
        {"Microsoft YaHei UI", "Noto Sans CJK SC"},
        {"Microsoft JhengHei UI", "Noto Sans CJK TC"},
        {"Yu Gothic UI", "Noto Sans CJK JP"},
        {"Meiryo UI", "Noto Sans CJK JP"},
        {"Malgun Gothic", "Noto Sans CJK KR"},
        {"Twemoji", "Noto Color Emoji"},
        {"JetBrainsMono", "JetBrains Mono"},
    }};
    return kPairs;
}

} // namespace lumiq
