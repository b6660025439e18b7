/*
 * Decodes the theme section, translating older colour and glass settings as it goes. fromSection
 * is the tolerant entry: it settles a missing section itself and passes a present one to fromJson
 * through the decoder that skips damaged values.
 */
#include "app/models/settings/theme_props.h"

#include "app/models/record/tolerant_decoding.h"

namespace models {
namespace {

using records::Json;
using records::JsonReader;

// The stored colour style, or the style an older scheme variant stands for; none when
// neither says.
std::optional<ColorStyle> readColorStyle(const JsonReader& in)
{
    // Once this key is present, "schemeVariant" is not consulted, whatever the value is.
    if (in.json().contains("colorStyle"))
        return JsonReader::decodeAt<std::optional<ColorStyle>>("colorStyle",
                                                               in.json()["colorStyle"]);
    const Json* variant = in.find("schemeVariant");
    if (!variant || !variant->is_string())
        return std::nullopt;
    const std::string& name = variant->get_ref<const std::string&>();
    if (name == "monochrome")
        return ColorStyle::Monochrome;
    if (name == "tonalSpot" || name == "neutral")
        return ColorStyle::Soft;
    // An unlisted variant counts as no choice, which fromJson turns into Vivid.
    return std::nullopt;
}

// Older documents stored the glass effect as on or off.
LiquidGlassMode readLiquidGlass(const JsonReader& in)
{
    const Json* value = in.find("liquidGlass");
    if (!value)
        return LiquidGlassMode::None;
    // Booleans are handled before the enum decoder sees the value: true becomes Standard and false
    // None.
    if (value->is_boolean())
        return value->get<bool>() ? LiquidGlassMode::Standard : LiquidGlassMode::None;
    return JsonReader::decodeAt<LiquidGlassMode>("liquidGlass", *value);
}

} // namespace

const std::vector<ArgbColor>& defaultPrimaryColors()
{
    static const std::vector<ArgbColor> colors{0xFF007AFF, 0xFFCB30E0, 0xFFFF2D55, 0xFFFF383C,
                                               0xFFFF8D28, 0xFFFFCC00, 0xFF34C759, 0xFF8E8E93};
    return colors;
}

ThemeProps ThemeProps::fromJson(const Json& json)
{
    const JsonReader in(json);
    ThemeProps props;
    // Clears the initial colour first, so that a default cannot stand in for one the document does
    // not give.
    props.primaryColor = std::nullopt;
    in.read("primaryColor", props.primaryColor);
    in.read("primaryColors", props.primaryColors);
    in.read("themeMode", props.themeMode);
    props.colorStyle = readColorStyle(in).value_or(ColorStyle::Vivid);
    in.read("pureBlack", props.pureBlack);
    in.read("sidebarBlur", props.sidebarBlur);
    props.liquidGlass = readLiquidGlass(in);
    in.read("textScale", props.textScale);
    in.read("systemFontFamily", props.fontFamily);
    return props;
}

ThemeProps ThemeProps::fromSection(const Json* section)
{
    // Returns the untouched defaults, initial primary colour included, whereas an empty object
    // goes through fromJson, which clears that colour.
    if (!section || section->is_null())
        return {};
    return records::decodeSkippingDamaged(&ThemeProps::fromJson, *section, "theme settings");
}

} // namespace models
