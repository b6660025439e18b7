/*
 * Turns a brand colour and a brightness into the finished set of theme objects that the panel
 * installs. A request first searches a small static store; on a miss it picks the token set,
 * derives the colour scheme and type ramp, builds the button and input themes from them, and
 * stores the result. Because themes are compared by identity, returning the stored object is what
 * keeps an unchanged colour from looking like a new theme.
 */
#include "app/xboard/widgets/xb_brand_theme_data.h"

#include "lumiq_ui/hct/color_scheme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/box_constraints.h"

#include <array>

namespace xbpanel {
namespace {

constexpr double kXbControlRadius = 16;
constexpr double kXbButtonHeight = 52;
// While disabled a filled button keeps a faded brand colour rather than the kit's grey, so the
// white progress ring of a busy button stays visible in both brightnesses.
constexpr double kXbDisabledBrandAlpha = 0.45;
constexpr double kXbDisabledLabelAlpha = 0.8;
constexpr std::size_t kXbKeptThemes = 4;

using ColorValue = lumiq::StateValue<toolkit::Color>;

lumiq::Argb argbOf(toolkit::Color color)
{
    return color.argb();
}

// The Disabled entry has to come first, because the first match wins and the entry with no
// required states matches everything. In the other order the disabled colour would never be
// chosen.
ColorValue enabledOr(toolkit::Color enabled, toolkit::Color disabled)
{
    return ColorValue::firstOf({{{lumiq::InteractionState::Disabled}, disabled}, {{}, enabled}});
}

std::shared_ptr<const toolkit::ShapeBorder> controlShape()
{
    return std::make_shared<toolkit::RoundedRectangleBorder>(
        toolkit::BorderRadius::circular(kXbControlRadius));
}

toolkit::TextStyle withSize(toolkit::TextStyle style, double size)
{
    style.fontSize = size;
    return style;
}

toolkit::TextStyle withWeight(toolkit::TextStyle style, int weight)
{
    style.fontWeight = weight;
    return style;
}

std::shared_ptr<const lumiq::ButtonThemeData> buttonsFor(toolkit::Color brand,
                                                         const XbTypeRamp& ramp)
{
    const toolkit::Color white(0xFFFFFFFF);
    lumiq::ButtonStyle filled;
    // An opaque brand colour ends near alpha 115 of 255 when disabled (255 × 0.45), while the
    // white label is set to 204 (255 × 0.8), so the label stays stronger than its background.
    filled.backgroundColor = enabledOr(brand, brand.scaleAlpha(kXbDisabledBrandAlpha));
    filled.foregroundColor = enabledOr(white, white.withAlpha(kXbDisabledLabelAlpha));
    filled.minimumSize = QSizeF(64, kXbButtonHeight);
    // The panel's buttons keep their height on desktop platforms, whose density is compact.
    filled.visualDensity = lumiq::VisualDensity{};
    filled.shape = controlShape();
    filled.textStyle = withSize(ramp.labelLarge, 15.5);

    lumiq::ButtonStyle outlined;
    // One value covers all states, so an outlined button keeps the brand colour for its label when
    // disabled as well.
    outlined.foregroundColor = ColorValue::all(brand);
    outlined.side = lumiq::StateValue<toolkit::BorderSide>::all(
        toolkit::BorderSide{brand.scaleAlpha(0.4), 1.6});
    outlined.minimumSize = QSizeF(64, kXbButtonHeight);
    outlined.visualDensity = lumiq::VisualDensity{};
    outlined.shape = controlShape();
    outlined.textStyle = withWeight(ramp.labelLarge, 700);

    // No height, shape or density is set here, so text buttons don't take on the 52-high frame of
    // the other two kinds.
    lumiq::ButtonStyle text;
    text.foregroundColor = ColorValue::all(brand);
    text.textStyle = withWeight(ramp.bodyMedium, 700);

    return std::make_shared<const lumiq::ButtonThemeData>(lumiq::ButtonThemeData{
        .text = std::move(text), .filled = std::move(filled), .outlined = std::move(outlined)});
}

std::shared_ptr<const lumiq::InputDecorationThemeData>
inputsFor(toolkit::Color brand, const XbTokens& tokens, const lumiq::ColorScheme& scheme)
{
    const auto radius = toolkit::BorderRadius::circular(kXbControlRadius);
    const auto outline = [&](toolkit::BorderSide side) {
        return lumiq::AppInputBorder(side, radius);
    };
    const toolkit::Color error(scheme.error);
    lumiq::InputDecorationThemeData data;
    data.filled = true;
    data.fillColor = tokens.fill;
    data.contentPadding = toolkit::EdgeInsets::all(16);
    // With no side drawn, an idle or disabled field is recognised by its fill alone. The borders
    // still carry the radius, which rounds that fill.
    data.border = std::make_shared<lumiq::AppInputBorder>(outline(toolkit::BorderSide::none()));
    data.enabledBorder = outline(toolkit::BorderSide::none());
    data.disabledBorder = outline(toolkit::BorderSide::none());
    data.focusedBorder = outline({brand, 1.8});
    data.errorBorder = outline({error, 1.4});
    // An invalid field keeps the error colour while focused and shows focus by width alone, going
    // from 1.4 to 1.8, the same width as the normal focused border.
    data.focusedErrorBorder = outline({error, 1.8});
    return std::make_shared<const lumiq::InputDecorationThemeData>(std::move(data));
}

struct KeptTheme {
    toolkit::Color brand;
    lumiq::Brightness brightness;
    std::shared_ptr<const XbBrandThemeData> data;
};

} // namespace

lumiq::ColorScheme xbBrandScheme(toolkit::Color brand, lumiq::Brightness brightness)
{
    const bool light = brightness == lumiq::Brightness::Light;
    const XbTokens& t = light ? XbTokens::light() : XbTokens::dark();
    // The generated scheme must come first, since the assignments below replace single roles in
    // it. Roles not assigned here, such as the error colour that the input borders use, keep their
    // generated values.
    lumiq::ColorScheme s = lumiq::fidelitySchemeFromSeed(brightness, brand.argb());
    s.primary = brand.argb();
    s.onPrimary = 0xFFFFFFFF;
    s.surface = argbOf(t.background);
    // The dark set keeps the generated bright and dim surfaces.
    if (light) {
        s.surfaceBright = argbOf(t.card);
        s.surfaceDim = argbOf(t.fill);
    }
    s.onSurface = argbOf(t.text);
    s.onSurfaceVariant = argbOf(t.textMuted);
    // Two tokens serve five container levels: the lowest two take the card colour and the upper
    // three the fill colour.
    s.surfaceContainerLowest = argbOf(t.card);
    s.surfaceContainerLow = argbOf(t.card);
    s.surfaceContainer = argbOf(t.fill);
    s.surfaceContainerHigh = argbOf(t.fill);
    s.surfaceContainerHighest = argbOf(t.fill);
    s.outline = argbOf(t.outline);
    s.outlineVariant = argbOf(t.outline);
    // Inverse surfaces swap the text and background tokens, so their contrast matches that of
    // normal text.
    s.inverseSurface = argbOf(t.text);
    s.inverseOnSurface = argbOf(t.background);
    // Zero is a fully transparent ARGB value, so the tint adds no colour to a surface.
    s.surfaceTint = 0;
    return s;
}

std::shared_ptr<const XbBrandThemeData> xbBrandThemeData(toolkit::Color brand,
                                                         lumiq::Brightness brightness)
{
    static std::array<KeptTheme, kXbKeptThemes> kept{};
    static std::size_t next = 0;
    for (const KeptTheme& entry : kept) {
        // Unused slots hold default values that could equal a real colour and brightness, so the
        // data pointer is tested first.
        if (entry.data && entry.brand == brand && entry.brightness == brightness)
            return entry.data;
    }

    const XbTokens& tokens =
        brightness == lumiq::Brightness::Light ? XbTokens::light() : XbTokens::dark();
    const lumiq::ColorScheme scheme = xbBrandScheme(brand, brightness);
    const XbTypeRamp ramp = XbTypeRamp::forTokens(tokens);
    auto data = std::make_shared<const XbBrandThemeData>(XbBrandThemeData{
        .brand = brand,
        .theme = lumiq::ThemeData::create(
            {.colorScheme = scheme, .scaffoldBackgroundColor = tokens.background.argb()}),
        .buttons = buttonsFor(brand, ramp),
        .inputs = inputsFor(brand, tokens, scheme),
        .tokens = tokens,
        .ramp = ramp,
        .card = {tokens.card, kXbControlRadius, toolkit::BorderSide{tokens.outline, 1.0}},
    });
    // The slots are reused in a ring, in order of insertion: with four of them, the fifth distinct
    // pair replaces the first. A hit doesn't renew an entry's place. Replaced data lives on for as
    // long as a scope or another holder still shares it.
    kept[next] = {brand, brightness, data};
    next = (next + 1) % kept.size();
    return data;
}

} // namespace xbpanel
