/*
 * Turns a colour into six hexadecimal digits and back, and keeps the text of a field in which such
 * digits are typed. Each edit is filtered, stored and then parsed, and the callback runs only when
 * parsing gives a colour. Colours from the host arrive through setColor, which checks them against
 * the last host colour and against what the text spells before it rewrites anything.
 */
#include "app/widgets/palette/hex_color_field.h"

#include <cctype>
#include <cstdio>

namespace widgets {

namespace {

constexpr std::size_t kHexDigits = 6;

} // namespace

std::string hexTextOf(lumiq::Argb color)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", lumiq::redOf(color), lumiq::greenOf(color),
                  lumiq::blueOf(color));
    return text;
}

std::optional<lumiq::Argb> parseHexColor(const std::string& text)
{
    if (text.size() != kHexDigits)
        return std::nullopt;
    lumiq::Argb rgb = 0;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        // Moves the earlier digits up by four bits and adds the new one: "1A" goes from 1 to 1 *
        // 16 + 10 = 26.
        rgb = rgb * 16 + lumiq::Argb(digit);
    }
    return 0xFF000000u | rgb;
}

std::string filterHexInput(const std::string& text)
{
    std::string kept;
    for (const char c : text) {
        if (kept.size() == kHexDigits)
            break;
        if (std::isxdigit(static_cast<unsigned char>(c)))
            kept.push_back(char(std::toupper(static_cast<unsigned char>(c))));
    }
    return kept;
}

HexColorField::HexColorField(lumiq::Argb color, std::function<void(lumiq::Argb)> onChanged)
    : m_color(color), m_onChanged(std::move(onChanged)), m_text(hexTextOf(color))
{}

void HexColorField::edit(const std::string& text)
{
    m_text = filterHexInput(text);
    if (const std::optional<lumiq::Argb> color = parseHexColor(m_text))
        m_onChanged(*color);
}

void HexColorField::setColor(lumiq::Argb color)
{
    if (color == m_color)
        return;
    m_color = color;
    // Unfinished text parses to none, which differs from every colour, so a new host colour
    // replaces it.
    if (parseHexColor(m_text) != color)
        m_text = hexTextOf(color);
}

} // namespace widgets
