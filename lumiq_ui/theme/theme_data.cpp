/*
 * Resolves a set of optional choices into a complete theme and derives its text styles on demand.
 * Variants are made by filling a new set of options from the current theme and going through
 * create again, so the source theme keeps its values. Text styles build on each other: an entry's
 * style is made from the display or body base, which takes its colour from the scheme and its
 * fonts from the options or the platform.
 */
#include "lumiq_ui/theme/theme_data.h"

#include "lumiq_ui/kit/platform_fonts.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/typography.h"

namespace lumiq {

// The density, tap target size and background defaults read m_platform and m_colorScheme, so the
// class must declare those two before the members that use them.
ThemeData::ThemeData(Token, ThemeOptions options)
    : m_colorScheme(options.colorScheme
                        ? *options.colorScheme
                        : defaultSchemeFor(options.brightness.value_or(Brightness::Light))),
      m_platform(options.platform.value_or(TargetPlatform::Windows)),
      m_fontFamily(std::move(options.fontFamily)),
      m_fontFamilyFallback(std::move(options.fontFamilyFallback)),
      m_visualDensity(options.visualDensity.value_or(
          isDesktop(m_platform) ? VisualDensity{-2.0, -2.0} : VisualDensity{})),
      m_tapTargetSize(options.tapTargetSize.value_or(
          isDesktop(m_platform) ? TapTargetSize::ShrinkWrap : TapTargetSize::Padded)),
      m_scaffoldBackgroundColor(
          options.scaffoldBackgroundColor.value_or(colorIn(SurfaceLevel::Page, m_colorScheme))),
      m_elevatedColorScheme(std::move(options.elevatedColorScheme))
{}

std::shared_ptr<const ThemeData> ThemeData::create(ThemeOptions options)
{
    return std::make_shared<const ThemeData>(Token{}, std::move(options));
}

std::shared_ptr<const ThemeData> ThemeData::copyWith(ThemeChanges changes) const
{
    const bool newScheme = changes.colorScheme.has_value();
    ThemeOptions options;
    options.colorScheme = newScheme ? std::move(changes.colorScheme) : m_colorScheme;
    options.platform = changes.platform.value_or(m_platform);
    options.fontFamily = changes.fontFamily ? std::move(changes.fontFamily) : m_fontFamily;
    options.fontFamilyFallback =
        changes.fontFamilyFallback ? std::move(changes.fontFamilyFallback) : m_fontFamilyFallback;
    options.visualDensity = changes.visualDensity.value_or(m_visualDensity);
    // Density and tap target size are passed on as already resolved, so a new platform does not
    // choose them again: a default Windows theme copied to Android keeps its -2 density and
    // ShrinkWrap.
    options.tapTargetSize = m_tapTargetSize;
    // With a new scheme the old background would belong to the old colours.
    if (changes.scaffoldBackgroundColor)
        options.scaffoldBackgroundColor = changes.scaffoldBackgroundColor;
    else if (!newScheme)
        options.scaffoldBackgroundColor = m_scaffoldBackgroundColor;
    options.elevatedColorScheme = m_elevatedColorScheme;
    return create(std::move(options));
}

std::shared_ptr<const ThemeData> ThemeData::elevated() const
{
    // Sharing itself needs the theme to be owned by a shared_ptr, as create makes it.
    if (!m_elevatedColorScheme)
        return shared_from_this();
    // No background is passed along, so the copy takes the page colour of the elevated scheme.
    return copyWith({.colorScheme = *m_elevatedColorScheme});
}

const toolkit::TextStyle& ThemeData::displayTextStyle() const
{
    if (!m_displayTextStyle)
        m_displayTextStyle = baseTextStyle(true);
    return *m_displayTextStyle;
}

const toolkit::TextStyle& ThemeData::bodyTextStyle() const
{
    if (!m_bodyTextStyle)
        m_bodyTextStyle = baseTextStyle(false);
    return *m_bodyTextStyle;
}

const toolkit::TextStyle& ThemeData::textStyle(AppTextStyle entry, bool emphasized) const
{
    // Two slots for each entry, plain then emphasized: Title3, whose value is 5, uses 10 and 11.
    std::optional<toolkit::TextStyle>& kept =
        m_textStyles[std::size_t(entry) * 2 + (emphasized ? 1 : 0)];
    if (!kept)
        kept = applyTextStyle(entry, usesDisplayBase(entry) ? displayTextStyle() : bodyTextStyle(),
                              emphasized);
    return *kept;
}

toolkit::TextStyle ThemeData::baseTextStyle(bool display) const
{
    const PlatformFonts defaults =
        platformFonts(m_platform, display ? TextRole::Display : TextRole::Body);
    toolkit::TextStyle style;
    style.color = toolkit::Color(m_colorScheme.onSurface);
    style.decorationColor = style.color;
    style.decoration = toolkit::TextDecoration::None;
    style.fontFamily = m_fontFamily.value_or(defaults.family);
    // Family and fallback are chosen separately, so a theme that sets only a family still gets the
    // platform's fallback fonts.
    style.fontFamilyFallback = m_fontFamilyFallback ? m_fontFamilyFallback : defaults.fallback;
    return style;
}

} // namespace lumiq
