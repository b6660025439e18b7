/*
 * Shows a live miniature of the application that follows the theme and navigation bar settings and
 * lets its bar slots switch pages. Two providers condense the settings; the state watches the bar
 * style and listens for scheme changes, which it blends over time. Page moves and scheme blends
 * run on separate controllers whose ticks call setState, and build() puts their current values
 * into one MiniScreenLook. Both controllers are created on first use, so the code that reads them
 * copes with their absence.
 */
#include "app/views/theme/preview/theme_live_preview.h"

#include "app/providers/settings_holders.h"
#include "app/providers/theme_state.h"
#include "app/ui/screen_state.h"
#include "app/views/theme/preview/color_scheme_tween.h"
#include "app/views/theme/preview/mini_screen.h"

#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/animation/curves.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <chrono>
#include <optional>

namespace views::theme {
namespace {

using namespace std::chrono_literals;

// Follows the current brightness: a change of it switches to the scheme generated for the new one.
const reactive::Provider<lumiq::ColorScheme> livePreviewSchemeProvider{[](reactive::Ref& ref) {
    const models::Brightness brightness = ref.watch(providers::currentBrightnessProvider);
    return ref.watch(providers::genColorSchemeProvider({brightness, std::nullopt, std::nullopt}));
}};

struct LiveBarStyle {
    bool floating = true;
    bool glass = false;
    models::TabAnimation tabAnimation = models::TabAnimation::Fade;
    bool operator==(const LiveBarStyle&) const = default;
};

// Both selects narrow the watch to the fields used here, so other changes to the settings do not
// matter. Any glass mode other than None counts as glass.
const reactive::Provider<LiveBarStyle> liveBarStyleProvider{[](reactive::Ref& ref) {
    const auto [floating, tabAnimation] =
        ref.watch(providers::appSettingProvider.select([](const models::AppSettingProps& app) {
            return std::pair(app.floatingNavigationBar, app.tabAnimation);
        }));
    const bool glass =
        ref.watch(providers::themeSettingProvider.select([](const models::ThemeProps& theme) {
            return theme.liquidGlass != models::LiquidGlassMode::None;
        }));
    return LiveBarStyle{floating, glass, tabAnimation};
}};

QPainterPath livePreviewRounded(QSizeF size)
{
    return toolkit::roundedPath(QRectF(QPointF(), size), toolkit::BorderRadius::circular(28),
                                toolkit::CornerStyle::Superellipse);
}

class ThemeLivePreviewState final : public ui::ScreenState<ThemeLivePreview> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const LiveBarStyle bar = watch(liveBarStyleProvider);
        MiniScreenLook look;
        look.scheme = shownScheme();
        look.floatingBar = bar.floating;
        look.glass = bar.glass;
        look.page = m_page;
        look.previousPage = m_previous;
        // Without a page being left the progress is 1, the resting state. During a move the
        // controller's linear value passes through the curve chosen in select().
        look.progress = m_previous && m_slide ? m_curve->transform(m_slide->value()) : 1.0;
        look.tabAnimation = bar.tabAnimation;
        // Gives each pair of flags its own number from 0 to 3, such as 2 for floating without
        // glass. The key changes only with the bar's style, so page moves and scheme blends update
        // the same miniature instead of starting a cross-fade.
        const long long barKey = (bar.floating ? 2 : 0) + (bar.glass ? 1 : 0);
        toolkit::AnimatedSwitcherOptions crossFade;
        crossFade.duration = 300ms;
        toolkit::ComponentPtr miniature = std::make_shared<toolkit::AnimatedSwitcher>(
            std::make_shared<MiniScreen>(
                std::move(look), [this](int page) { select(page); }, toolkit::Key::value(barKey)),
            std::move(crossFade));
        const double width = ThemeLivePreview::kMiniatureWidth;
        miniature = toolkit::ConstrainedBox::sized(
            width, width / ThemeLivePreview::kAspectRatio,
            std::make_shared<toolkit::ClipPath>(&livePreviewRounded, std::move(miniature)));
        // The same level colours the panel and is handed down through the surface scope, so
        // components inside resolve their surfaces against the panel they lie on.
        const lumiq::SurfaceLevel level = lumiq::raisedSurfaceLevelOf(context);
        const toolkit::Color panel(lumiq::colorIn(level, lumiq::colorSchemeOf(context)));
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{16, 0, 16, 0},
            std::make_shared<toolkit::ClipPath>(
                &livePreviewRounded,
                toolkit::DecoratedBox::colored(
                    panel,
                    std::make_shared<toolkit::Padding>(
                        toolkit::EdgeInsets{0, 24, 0, 24},
                        std::make_shared<toolkit::Align>(
                            std::make_shared<lumiq::SurfaceScope>(level, std::move(miniature)),
                            toolkit::Alignment::center, std::nullopt, 1.0)))));
    }

protected:
    void initState() override
    {
        // The scheme is read once up front because build() needs one before any change arrives;
        // the listener handles later changes.
        reactive::Container& container = component().container();
        m_scheme = container.read(livePreviewSchemeProvider);
        m_schemeFrom = m_scheme;
        listen(
            livePreviewSchemeProvider,
            [this](const lumiq::ColorScheme*, const lumiq::ColorScheme& next) { blendTo(next); });
        // Another tab animation is shown at once, by a move to the next page.
        listen(
            liveBarStyleProvider.select([](const LiveBarStyle& bar) { return bar.tabAnimation; }),
            [this](const auto*, const auto&) { select((m_page + 1) % 4); });
    }
    void dispose() override
    {
        // The controllers' listeners capture this state, so the controllers are released along
        // with it.
        m_slide.reset();
        m_schemeMotion.reset();
    }

private:
    [[nodiscard]] lumiq::ColorScheme shownScheme() const
    {
        // Until the first scheme change there is no controller, and the target is shown as it is.
        if (!m_schemeMotion)
            return m_scheme;
        return lerpColorScheme(m_schemeFrom, m_scheme,
                               toolkit::curves::easeInOut().transform(m_schemeMotion->value()));
    }

    void blendTo(const lumiq::ColorScheme& next)
    {
        if (!m_schemeMotion) {
            toolkit::AnimationControllerOptions blend;
            blend.duration = 300ms;
            // Starting at 1 marks the blend as finished, so the shownScheme() call below yields
            // the old target and not a mix.
            blend.value = 1.0;
            m_schemeMotion = toolkit::TickerMode::createAnimationController(context(), blend);
            (void)m_schemeMotion->addListener([this] { setState(); });
        }
        // The order matters: shownScheme() reads the old target and the running value, so it must
        // come before both the new target and the restart. A change halfway through a blend thus
        // continues from the mixed colours on screen without a jump.
        m_schemeFrom = shownScheme();
        m_scheme = next;
        m_schemeMotion->forward(0.0);
        setState();
    }

    void select(int page)
    {
        // A tap on the current page starts no move.
        if (page == m_page)
            return;
        if (!m_slide) {
            m_slide = toolkit::TickerMode::createAnimationController(context());
            (void)m_slide->addListener([this] { setState(); });
            (void)m_slide->addStatusListener([this] {
                // Once the move has ended the old page is dropped, and build() returns to a single
                // page.
                if (m_slide->status() == toolkit::AnimationStatus::Completed && m_previous)
                    setState([this] { m_previous.reset(); });
            });
        }
        // Read and not watched, as this runs from taps and listeners outside build(). The style is
        // looked up on each move, so duration and curve fit the current setting.
        const bool fade = component().container().read(liveBarStyleProvider).tabAnimation ==
                          models::TabAnimation::Fade;
        m_slide->setDuration(fade ? 220ms : 300ms);
        m_curve = fade ? &toolkit::curves::easeInOut() : &toolkit::curves::easeOut();
        // A move started during another leaves from the page that was arriving: going to 2 while 0
        // gives way to 1 makes 1 the previous page, and the progress restarts at 0.
        setState([&] {
            m_previous = m_page;
            m_page = page;
        });
        m_slide->forward(0.0);
    }

    int m_page = 0;
    // Set only from the start of a move until its completion.
    std::optional<int> m_previous;
    std::unique_ptr<toolkit::AnimationController> m_slide;
    const toolkit::Curve* m_curve = &toolkit::curves::easeOut();
    lumiq::ColorScheme m_scheme;
    // The colours on screen when the latest blend began; m_scheme is its target.
    lumiq::ColorScheme m_schemeFrom;
    std::unique_ptr<toolkit::AnimationController> m_schemeMotion;
};

} // namespace

std::unique_ptr<toolkit::State> ThemeLivePreview::createState() const
{
    return std::make_unique<ThemeLivePreviewState>();
}

} // namespace views::theme
