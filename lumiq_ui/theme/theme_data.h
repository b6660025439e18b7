#pragma once

#include "lumiq_ui/hct/color_scheme.h"
#include "lumiq_ui/theme/app_text_style.h"
#include "lumiq_ui/theme/tap_target_size.h"
#include "lumiq_ui/theme/target_platform.h"
#include "lumiq_ui/theme/visual_density.h"

#include "toolkit/painting/text_style.h"

#include <array>
#include <memory>
#include <optional>

namespace lumiq {

// What a theme is made from; every value left out gets the platform's default.
struct ThemeOptions {
    // Picks the default scheme when no scheme is given; ignored otherwise and never stored.
    std::optional<Brightness> brightness = {};
    std::optional<ColorScheme> colorScheme = {};
    std::optional<TargetPlatform> platform = {};
    std::optional<QString> fontFamily = {};
    std::optional<QStringList> fontFamilyFallback = {};
    std::optional<VisualDensity> visualDensity = {};
    std::optional<TapTargetSize> tapTargetSize = {};
    std::optional<Argb> scaffoldBackgroundColor = {};
    std::optional<ColorScheme> elevatedColorScheme = {};
};

// What ThemeData::copyWith may replace. Nothing can be cleared back to none this way.
struct ThemeChanges {
    std::optional<ColorScheme> colorScheme = {};
    std::optional<TargetPlatform> platform = {};
    std::optional<QString> fontFamily = {};
    std::optional<QStringList> fontFamilyFallback = {};
    std::optional<VisualDensity> visualDensity = {};
    std::optional<Argb> scaffoldBackgroundColor = {};
};

// The kit's look: colours, platform conventions, fonts and density. Immutable and compared by
// identity only: dependants of a Theme rebuild whenever it holds another object, so callers keep
// and reuse their themes rather than making equal ones.
class ThemeData final : public std::enable_shared_from_this<ThemeData> {
public:
    [[nodiscard]] static std::shared_ptr<const ThemeData> create(ThemeOptions options = {});

    [[nodiscard]] const ColorScheme& colorScheme() const { return m_colorScheme; }
    [[nodiscard]] TargetPlatform platform() const { return m_platform; }
    [[nodiscard]] const std::optional<QString>& fontFamily() const { return m_fontFamily; }
    [[nodiscard]] const std::optional<QStringList>& fontFamilyFallback() const
    {
        return m_fontFamilyFallback;
    }
    [[nodiscard]] const VisualDensity& visualDensity() const { return m_visualDensity; }
    [[nodiscard]] TapTargetSize tapTargetSize() const { return m_tapTargetSize; }
    [[nodiscard]] Argb scaffoldBackgroundColor() const { return m_scaffoldBackgroundColor; }
    [[nodiscard]] const std::optional<ColorScheme>& elevatedColorScheme() const
    {
        return m_elevatedColorScheme;
    }

    // A new theme with the changes. A new scheme without a new background recomputes the
    // background from it; the tap target size and the elevated scheme are always carried over.
    [[nodiscard]] std::shared_ptr<const ThemeData> copyWith(ThemeChanges changes = {}) const;
    // The theme of elevated layers: this very object without an elevated scheme.
    [[nodiscard]] std::shared_ptr<const ThemeData> elevated() const;
    [[nodiscard]] InteractiveSize minInteractiveSize() const
    {
        return lumiq::minInteractiveSize(m_tapTargetSize, m_visualDensity);
    }

    // The base styles of large and of all other text, built on first read. They set colour and
    // family only: sizes, heights and weights come from the type scale.
    [[nodiscard]] const toolkit::TextStyle& displayTextStyle() const;
    [[nodiscard]] const toolkit::TextStyle& bodyTextStyle() const;
    // An entry of the type scale on its base style, made on first read and kept with the theme,
    // so that every label of a list does not make it again.
    [[nodiscard]] const toolkit::TextStyle& textStyle(AppTextStyle entry, bool emphasized) const;

private:
    struct Token {};

public:
    ThemeData(Token, ThemeOptions options);

private:
    [[nodiscard]] toolkit::TextStyle baseTextStyle(bool display) const;

    ColorScheme m_colorScheme;
    TargetPlatform m_platform;
    std::optional<QString> m_fontFamily;
    std::optional<QStringList> m_fontFamilyFallback;
    VisualDensity m_visualDensity;
    TapTargetSize m_tapTargetSize;
    Argb m_scaffoldBackgroundColor;
    std::optional<ColorScheme> m_elevatedColorScheme;
    mutable std::optional<toolkit::TextStyle> m_displayTextStyle;
    mutable std::optional<toolkit::TextStyle> m_bodyTextStyle;
    // By entry, plain then emphasized.
    mutable std::array<std::optional<toolkit::TextStyle>, 2 * kAppTextStyleCount> m_textStyles;
};

} // namespace lumiq
