#include "app/xboard/widgets/xb_tokens.h"

#include "app/xboard/widgets/xb_brand_theme.h"

#include "lumiq_ui/theme/theme.h"

namespace xbpanel {
namespace {

toolkit::TextStyle rampStyle(toolkit::Color color, double size, std::optional<int> weight = {},
                             std::optional<double> letterSpacing = {})
{
    toolkit::TextStyle style;
    style.color = color;
    style.fontSize = size;
    style.fontWeight = weight;
    style.letterSpacing = letterSpacing;
    return style;
}

} // namespace

const XbTokens& XbTokens::dark()
{
    static const XbTokens tokens{
        .background = toolkit::Color(0xFF0A0C11),
        .sheet = toolkit::Color(0xFF13161D),
        .card = toolkit::Color(0xFF13161D),
        .fill = toolkit::Color(0xFF171A22),
        .text = toolkit::Color(0xFFF1F3F8),
        .textMuted = toolkit::Color(0xFF9BA3B5),
        .outline = toolkit::Color(0xFF23262F),
        .divider = toolkit::Color(0xFF1A1D25),
        .shadow = {toolkit::Color(0x80000000), QPointF(0, 8), 20, -10},
        .shadowRaised = {toolkit::Color(0x99000000), QPointF(0, 18), 40, -14},
        .warningText = toolkit::Color(0xFFE6B15E),
        .successText = toolkit::Color(0xFF5CC98A),
    };
    return tokens;
}

const XbTokens& XbTokens::light()
{
    static const XbTokens tokens{
        .background = toolkit::Color(0xFFEEEEEE),
        .sheet = toolkit::Color(0xFFF9F9F9),
        .card = toolkit::Color(0xFFF9F9F9),
        .fill = toolkit::Color(0xFFE2E2E2),
        .text = toolkit::Color(0xFF11141B),
        .textMuted = toolkit::Color(0xFF565D6B),
        .outline = toolkit::Color(0xFFDEDEDE),
        .divider = toolkit::Color(0xFFE8E8E8),
        .shadow = {toolkit::Color(0x0A0F172A), QPointF(0, 6), 16, -8},
        .shadowRaised = {toolkit::Color(0x290F172A), QPointF(0, 16), 36, -14},
        .warningText = toolkit::Color(0xFF8A6321),
        .successText = toolkit::Color(0xFF157A3A),
    };
    return tokens;
}

const XbTokens& XbTokens::of(toolkit::BuildContext& context)
{
    if (const XbBrandThemeData* brand = XbBrandThemeScope::maybeOf(context))
        return brand->tokens;
    return lumiq::Theme::of(context).colorScheme().isDark() ? dark() : light();
}

XbTypeRamp XbTypeRamp::forTokens(const XbTokens& tokens)
{
    const toolkit::Color text = tokens.text;
    const toolkit::Color muted = tokens.textMuted;
    return {
        .headlineSmall = rampStyle(text, 20, 700, -0.4),
        .titleLarge = rampStyle(text, 20, 700, -0.4),
        .titleMedium = rampStyle(text, 15, 600),
        .titleSmall = rampStyle(text, 13.5, 600),
        .bodyLarge = rampStyle(text, 16),
        .bodyMedium = rampStyle(text, 14),
        .bodySmall = rampStyle(muted, 12.5),
        .labelLarge = rampStyle(text, 15, 600),
        .labelMedium = rampStyle(muted, 12, 500),
    };
}

const XbTypeRamp& XbTypeRamp::of(toolkit::BuildContext& context)
{
    if (const XbBrandThemeData* brand = XbBrandThemeScope::maybeOf(context))
        return brand->ramp;
    static const XbTypeRamp darkRamp = forTokens(XbTokens::dark());
    static const XbTypeRamp lightRamp = forTokens(XbTokens::light());
    return lumiq::Theme::of(context).colorScheme().isDark() ? darkRamp : lightRamp;
}

} // namespace xbpanel
