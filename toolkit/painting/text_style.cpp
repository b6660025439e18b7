#include "toolkit/painting/text_style.h"

namespace toolkit {

namespace {

// Logical pixels to typographic points at the 96 dots per inch that logical pixels stand for.
constexpr double kPointsPerPixel = 0.75;

} // namespace

TextStyle TextStyle::merge(const TextStyle& other) const
{
    TextStyle result = *this;
    const auto take = [](auto& field, const auto& value) {
        if (value)
            field = value;
    };
    take(result.color, other.color);
    take(result.fontFamily, other.fontFamily);
    take(result.fontFamilyFallback, other.fontFamilyFallback);
    take(result.fontSize, other.fontSize);
    take(result.fontWeight, other.fontWeight);
    take(result.italic, other.italic);
    take(result.letterSpacing, other.letterSpacing);
    take(result.height, other.height);
    take(result.decoration, other.decoration);
    take(result.decorationColor, other.decorationColor);
    return result;
}

QStringList TextStyle::families() const
{
    QStringList result{fontFamily.value_or(QStringLiteral("DejaVu Sans"))};
    if (fontFamilyFallback)
        result += *fontFamilyFallback;
    return result;
}

QFont TextStyle::font(double textScale) const
{
    QFont font;
    font.setFamilies(families());
    font.setPointSizeF(effectiveFontSize() * textScale * kPointsPerPixel);
    font.setWeight(QFont::Weight(fontWeight.value_or(400)));
    font.setItalic(italic.value_or(false));
    if (letterSpacing)
        font.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing * textScale);
    // Shaping decides kerning and ligatures; hinting would move glyphs off the layout's grid
    // between a measurement and the painting at another pixel ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace toolkit
