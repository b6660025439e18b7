#include "lumiq_ui/app/app.h"

#include "lumiq_ui/app/theme_cross_fade.h"
#include "lumiq_ui/controls/banner.h"
#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/press/remote_focus_adapter.h"
#include "lumiq_ui/scroll/scroll_behavior.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/app_shell.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/selection_style.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateless_component.h"

#include <algorithm>
#include <stdexcept>

namespace lumiq {

namespace {

// Publishes the media facts with the clamped scale, so that every kit component below sees it.
class ClampedTextScaler final : public toolkit::StatelessComponent {
public:
    ClampedTextScaler(double scale, toolkit::ComponentPtr child)
        : m_scale(scale), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const toolkit::MediaFacts* outer = toolkit::MediaScope::maybeOf(context);
        toolkit::MediaFacts facts = outer ? *outer : toolkit::MediaFacts{};
        facts.textScale = m_scale;
        return std::make_shared<toolkit::MediaScope>(facts, m_child);
    }

private:
    double m_scale;
    toolkit::ComponentPtr m_child;
};

// The user's or the platform's text scale within the application's bounds, with a Measure made
// afresh for it on every build: a new scale, theme or locale starts from empty caches.
class ClampedTextScale final : public toolkit::StatelessComponent {
public:
    ClampedTextScale(std::optional<double> textScale, double min, double max,
                     toolkit::ComponentPtr child)
        : m_textScale(textScale), m_min(min), m_max(max), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const double scale = LumiqApp::effectiveTextScale(toolkit::MediaScope::textScaleOf(context),
                                                          m_textScale, m_min, m_max);
        return std::make_shared<MeasureScope>(
            std::make_shared<Measure>(scale, Theme::of(context).shared_from_this()),
            std::make_shared<ClampedTextScaler>(scale, m_child));
    }

private:
    std::optional<double> m_textScale;
    double m_min;
    double m_max;
    toolkit::ComponentPtr m_child;
};

// Calls the application's builder with a context inside the kit stack.
class AppBuilder final : public toolkit::StatelessComponent {
public:
    AppBuilder(decltype(LumiqAppOptions::builder) builder, toolkit::ComponentPtr child)
        : m_builder(std::move(builder)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return m_builder(context, m_child);
    }

private:
    decltype(LumiqAppOptions::builder) m_builder;
    toolkit::ComponentPtr m_child;
};

class LumiqAppState final : public toolkit::StateOf<LumiqApp> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::AppShellOptions shell;
        // Read from the latest component at each push, as the shell itself does.
        shell.routeFactory = [this](const toolkit::RouteSettings& settings) -> toolkit::RoutePtr {
            const LumiqAppOptions& options = component().options();
            if (options.home && settings.name == QStringLiteral("/")) {
                return std::make_shared<CardPageRoute>(
                    [home = options.home](toolkit::BuildContext&) { return home; }, settings);
            }
            return options.onGenerateRoute ? options.onGenerateRoute(settings) : nullptr;
        };
        shell.builder = [this](toolkit::BuildContext& context, toolkit::ComponentPtr navigator) {
            return buildKitStack(context, std::move(navigator));
        };
        shell.navigatorKey = component().options().navigatorKey;
        return std::make_shared<toolkit::ScrollConfiguration>(
            std::make_shared<BaseScrollBehavior>(), std::make_shared<toolkit::AppShell>(shell));
    }

private:
    [[nodiscard]] std::shared_ptr<const ThemeData> chosenTheme(toolkit::BuildContext& context) const
    {
        const LumiqAppOptions& options = component().options();
        const bool dark =
            options.themeMode == ThemeMode::Dark ||
            (options.themeMode == ThemeMode::System &&
             toolkit::MediaScope::platformBrightnessOf(context) == toolkit::Brightness::Dark);
        return dark && options.darkTheme ? options.darkTheme : options.theme;
    }

    toolkit::ComponentPtr buildKitStack(toolkit::BuildContext& context,
                                        toolkit::ComponentPtr navigator)
    {
        const LumiqAppOptions& options = component().options();
        const std::shared_ptr<const ThemeData> theme = chosenTheme(context);
        const ColorScheme& scheme = theme->colorScheme();
        const bool glass = options.glassQuality.has_value();

        toolkit::ComponentPtr inner = std::make_shared<RemoteFocusAdapter>(
            RemoteFocus::Off,
            overlayAround(navigator ? std::move(navigator) : toolkit::ConstrainedBox::sized(0, 0)));
        if (options.builder)
            inner = std::make_shared<AppBuilder>(options.builder, std::move(inner));
        inner = std::make_shared<BannerHost>(options.bannersCentered, options.bannerTopOffset,
                                             std::move(inner));
        if (options.emojiFont) {
            inner = std::make_shared<EmojiFont>(options.emojiFont->family,
                                                options.emojiFont->pattern, std::move(inner));
        }
        inner = std::make_shared<LiquidGlassHost>(glass, std::move(inner));
        inner = std::make_shared<LiquidGlassScope>(
            glass, options.glassQuality.value_or(LiquidGlassQuality::Standard), std::move(inner));
        inner = std::make_shared<ClampedTextScale>(options.textScale, options.minTextScale,
                                                   options.maxTextScale, std::move(inner));
        inner = std::make_shared<ThemeCrossFade>(std::move(inner), ThemeCrossFade::kDuration);
        inner = std::make_shared<toolkit::SelectionStyle>(
            toolkit::SelectionStyle::Data{.selectionColor = toolkit::Color(scheme.selectionTint()),
                                          .cursorColor = toolkit::Color(scheme.primary)},
            std::move(inner));
        return std::make_shared<Theme>(theme, std::move(inner));
    }

    // One overlay, and one entry in it, for the life of the state, showing whatever the shell
    // hands in last. The overlay's key carries it, and the navigator with its pages, across a
    // stack that gains or loses a layer (a builder, the emoji font).
    toolkit::ComponentPtr overlayAround(toolkit::ComponentPtr child)
    {
        if (!m_entry) {
            m_entry = std::make_shared<toolkit::OverlayEntry>(
                [this](toolkit::BuildContext&) { return m_shellChild; }, toolkit::EntryOpaque::Yes,
                toolkit::MaintainState::Yes);
        }
        if (child != m_shellChild) {
            const bool shown = m_shellChild != nullptr;
            m_shellChild = std::move(child);
            if (shown)
                m_entry->markNeedsBuild();
        }
        return std::make_shared<toolkit::Overlay>(std::vector<toolkit::OverlayEntryPtr>{m_entry},
                                                  m_overlayKey.key());
    }

    toolkit::GlobalKey m_overlayKey;
    toolkit::OverlayEntryPtr m_entry;
    toolkit::ComponentPtr m_shellChild;
};

} // namespace

LumiqApp::LumiqApp(LumiqAppOptions options, toolkit::Key key)
    : StatefulComponent(std::move(key)), m_options(std::move(options))
{
    if (!m_options.theme)
        throw std::invalid_argument("lumiq_app.theme_missing: a LumiqApp needs a light theme");
    (void)effectiveTextScale(1.0, std::nullopt, m_options.minTextScale, m_options.maxTextScale);
}

std::unique_ptr<toolkit::State> LumiqApp::createState() const
{
    return std::make_unique<LumiqAppState>();
}

double LumiqApp::effectiveTextScale(double platform, std::optional<double> user, double min,
                                    double max)
{
    if (!(min <= max)) {
        throw std::invalid_argument(
            "lumiq_app.text_scale_bounds: the lowest text scale lies above the highest");
    }
    return std::clamp(user.value_or(platform), min, max);
}

} // namespace lumiq
