#pragma once

#include "toolkit/painting/color.h"

#include <QFont>
#include <QString>

#include <optional>

namespace toolkit {

// How text looks. Unset fields inherit from the style it is merged onto.
struct TextStyle {
    std::optional<Color> color;
    std::optional<QString> fontFamily;
    std::optional<double> fontSize;
    std::optional<int> fontWeight; // 100 to 900
    std::optional<bool> italic;
    std::optional<double> letterSpacing;
    std::optional<double> height; // line height as a multiple of the font size

    // This style with every field that `other` sets taken from `other`.
    [[nodiscard]] TextStyle merge(const TextStyle& other) const
    {
        TextStyle result = *this;
        const auto take = [](auto& field, const auto& value) {
            if (value)
                field = value;
        };
        take(result.color, other.color);
        take(result.fontFamily, other.fontFamily);
        take(result.fontSize, other.fontSize);
        take(result.fontWeight, other.fontWeight);
        take(result.italic, other.italic);
        take(result.letterSpacing, other.letterSpacing);
        take(result.height, other.height);
        return result;
    }

    // The font at the given text scale; unset fields use the toolkit's defaults (DejaVu Sans 14).
    [[nodiscard]] QFont font(double textScale = 1.0) const
    {
        QFont font(fontFamily.value_or(QStringLiteral("DejaVu Sans")));
        font.setPointSizeF(fontSize.value_or(14.0) * textScale * 0.75);
        font.setWeight(QFont::Weight(fontWeight.value_or(400)));
        font.setItalic(italic.value_or(false));
        if (letterSpacing)
            font.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing * textScale);
        return font;
    }

    bool operator==(const TextStyle&) const = default;
};

} // namespace toolkit
