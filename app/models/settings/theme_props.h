#pragma once

#include "app/enum/theme_enums.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// 32-bit ARGB colour values.
using ArgbColor = std::int64_t;

inline constexpr ArgbColor kDefaultPrimaryColor = 0xFF007AFF;

// Blue, purple, pink, red, orange, yellow, green, grey: what the primary-colour picker offers.
[[nodiscard]] const std::vector<ArgbColor>& defaultPrimaryColors();

// The application's own text scale, used instead of the system's while enabled.
struct TextScale {
    bool enable = false;
    double scale = 1.0;

    static constexpr auto fields()
    {
        using R = TextScale;
        return records::fields("TextScale", records::field("enable", &R::enable),
                               records::field("scale", &R::scale));
    }
    [[nodiscard]] static TextScale fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    friend bool operator==(const TextScale&, const TextScale&) = default;
};

struct ThemeProps {
    // None seeds the colour scheme from the system's accent colour.
    std::optional<ArgbColor> primaryColor = kDefaultPrimaryColor;
    std::vector<ArgbColor> primaryColors = defaultPrimaryColors();
    ThemeMode themeMode = ThemeMode::System;
    ColorStyle colorStyle = ColorStyle::Vivid;
    bool pureBlack = false;
    bool sidebarBlur = false;
    LiquidGlassMode liquidGlass = LiquidGlassMode::None;
    TextScale textScale;
    // None uses the default font.
    std::optional<std::string> fontFamily;

    static constexpr auto fields()
    {
        using R = ThemeProps;
        using records::field;
        return records::fields(
            "ThemeProps", field("primaryColor", &R::primaryColor),
            field("primaryColors", &R::primaryColors), field("themeMode", &R::themeMode),
            field("colorStyle", &R::colorStyle), field("pureBlack", &R::pureBlack),
            field("sidebarBlur", &R::sidebarBlur), field("liquidGlass", &R::liquidGlass),
            field("textScale", &R::textScale),
            field("fontFamily", "systemFontFamily", &R::fontFamily));
    }
    // A present section without "primaryColor" has no chosen colour. Older documents: the
    // scheme variant under "schemeVariant" and the glass effect as a boolean are translated.
    [[nodiscard]] static ThemeProps fromJson(const records::Json& json);
    // An absent or null section is the default record; a present one is read with its
    // damaged values dropped ("theme settings").
    [[nodiscard]] static ThemeProps fromSection(const records::Json* section);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ThemeProps&, const ThemeProps&) = default;
};

} // namespace models
