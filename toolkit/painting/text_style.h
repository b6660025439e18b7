#pragma once

#include "toolkit/painting/color.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

namespace toolkit {

// Lines drawn along the glyphs; any combination.
enum class TextDecoration : unsigned { None = 0, Underline = 1, Overline = 2, LineThrough = 4 };

[[nodiscard]] constexpr TextDecoration operator|(TextDecoration a, TextDecoration b)
{
    return TextDecoration(unsigned(a) | unsigned(b));
}
[[nodiscard]] constexpr bool hasDecoration(TextDecoration set, TextDecoration one)
{
    return (unsigned(set) & unsigned(one)) != 0;
}

// How text looks. Unset fields inherit from the style it is merged onto.
//
// The height factor sets the line height as a multiple of the font size; the space it adds to
// (or takes from) the font's own ascent and descent is split evenly above and below the glyphs.
struct TextStyle {
    std::optional<Color> color;
    std::optional<QString> fontFamily;
    // Families tried in order for characters the family lacks, before the platform's own
    // fallback. A set list replaces the inherited one as a whole.
    std::optional<QStringList> fontFamilyFallback;
    std::optional<double> fontSize;
    std::optional<int> fontWeight; // 100 to 900
    std::optional<bool> italic;
    std::optional<double> letterSpacing;
    std::optional<double> height;
    std::optional<TextDecoration> decoration;
    // The colour of the decoration lines; the text colour when unset.
    std::optional<Color> decorationColor;

    // This style with every field that `other` sets taken from `other`.
    [[nodiscard]] TextStyle merge(const TextStyle& other) const;

    // The font at the given text scale; unset fields use the toolkit's defaults (DejaVu Sans 14).
    // The fallback families follow the family in the font's family list.
    [[nodiscard]] QFont font(double textScale = 1.0) const;
    [[nodiscard]] double effectiveFontSize() const { return fontSize.value_or(kDefaultFontSize); }
    // The family list the font asks for: the family, then the fallback families.
    [[nodiscard]] QStringList families() const;

    static constexpr double kDefaultFontSize = 14.0;

    bool operator==(const TextStyle&) const = default;
};

} // namespace toolkit
