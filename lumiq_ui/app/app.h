#pragma once

#include "lumiq_ui/glass/liquid_glass_quality.h"
#include "lumiq_ui/theme/theme_data.h"

#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stateful_component.h"

#include <QRegularExpression>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace lumiq {

// Which of the application's two themes shows: the platform's choice, or one of them always.
enum class ThemeMode { System, Light, Dark };

// The family emoji are drawn in, and the pattern that finds them (EmojiFont).
struct EmojiFontChoice {
    QString family = {};
    std::shared_ptr<const QRegularExpression> pattern = {};
};

struct LumiqAppOptions {
    // Names the root navigator's state for code outside the tree.
    toolkit::GlobalKey navigatorKey = {};
    // The first page, shown as a card route like every other page.
    toolkit::ComponentPtr home = {};
    // Makes the routes pushed by name (and the first one when there is no home).
    toolkit::RouteFactory onGenerateRoute = {};
    // Wraps the innermost part of the kit stack: where the application adds scopes of its own
    // (localisations, providers) that every page and overlay sees.
    std::function<toolkit::ComponentPtr(toolkit::BuildContext& context,
                                        toolkit::ComponentPtr child)>
        builder = {};
    // The light theme, and the fallback of every mode; required.
    std::shared_ptr<const ThemeData> theme = {};
    std::shared_ptr<const ThemeData> darkTheme = {};
    ThemeMode themeMode = ThemeMode::System;
    // The user's fixed text scale; none follows the platform. Either is clamped into
    // [minTextScale, maxTextScale].
    std::optional<double> textScale = {};
    double minTextScale = 0.0;
    double maxTextScale = std::numeric_limits<double>::infinity();
    // None switches glass off.
    std::optional<LiquidGlassQuality> glassQuality = {};
    std::optional<EmojiFontChoice> emojiFont = {};
    // Banners stack in the middle of a wide window, rather than one at a time.
    bool bannersCentered = false;
    double bannerTopOffset = 0.0;
};

// The root of every window built on the kit: the application shell with its root navigator,
// under the scroll behaviour of the kit, and above the navigator, outermost first, the kit
// theme, the selection colours, the theme cross-fade, the clamped text scale with its Measure,
// the glass scope and glass host, the emoji font, the banner host, the application's builder
// and the remote-focus adapter around an overlay.
class LumiqApp final : public toolkit::StatefulComponent {
public:
    // Throws std::invalid_argument ("lumiq_app.theme_missing", "lumiq_app.text_scale_bounds")
    // without a theme, or when the lower text scale bound lies above the upper one.
    explicit LumiqApp(LumiqAppOptions options, toolkit::Key key = {});

    [[nodiscard]] const LumiqAppOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The text scale every kit component below sees: the user's scale, else the platform's,
    // clamped into the bounds. Throws std::invalid_argument when min exceeds max.
    [[nodiscard]] static double effectiveTextScale(double platform, std::optional<double> user,
                                                   double min, double max);

private:
    LumiqAppOptions m_options;
};

} // namespace lumiq
