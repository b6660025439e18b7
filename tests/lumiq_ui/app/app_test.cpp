/*
 * Mounts LumiqApp in a headless view and checks what arrives at the page inside it: text scale,
 * theme, glass, selection colours and the order of the scopes around it. Most tests go through the
 * fixture's show(), which puts a probe in as the home page; the probe copies what it can see into
 * `seen`, and the test reads that afterwards. Platform facts are set on the view before show(),
 * and calling show() again updates the same view, so later steps also test the change from the
 * earlier state. The idle test builds a separate view for each case.
 */
#include "lumiq_ui/app/app.h"
#include "lumiq_ui/app/theme_cross_fade.h"
#include "lumiq_ui/chrome/app_bar.h"
#include "lumiq_ui/chrome/navigation_dock.h"
#include "lumiq_ui/chrome/navigation_sidebar.h"
#include "lumiq_ui/chrome/scaffold.h"
#include "lumiq_ui/chrome/scaffold_bar.h"
#include "lumiq_ui/controls/banner.h"
#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/glass/render_liquid_glass_host.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/press/remote_focus_adapter.h"
#include "lumiq_ui/scroll/scroll_behavior.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/app_shell.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/scroll_behavior.h"
#include "toolkit/widgets/selection_style.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace lumiq {
namespace {

using pelaxon::testing::probe;

// Serves as an upper text scale bound that caps nothing.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What the home page sees of the kit stack above it.
struct Seen {
    // The context and the route are borrowed from the mounted tree, so they can be used only while
    // the view keeps the page that recorded them.
    toolkit::BuildContext* context = nullptr;
    const ThemeData* theme = nullptr;
    double mediaTextScale = 0;
    double measureTextScale = 0;
    bool glassEnabled = true;
    // Empty when the page finds no glass scope above it.
    std::optional<LiquidGlassQuality> glassQuality;
    toolkit::SelectionStyle::Data selection;
    toolkit::ModalRoute* route = nullptr;
};

// Keeps one view for a whole test. The two themes are held here as shared pointers, so a test can
// tell by address which of them reached the page.
class AppRoot : public ::testing::Test {
protected:
    // Mounts the app with the given options and brings it up to date, so `seen` is filled on
    // return. A missing theme is replaced by the light one, since the app's constructor throws
    // without a theme. The home in the options is always overwritten by the probe, so a test that
    // needs its own home, or none, has to mount the app itself.
    void show(LumiqAppOptions options)
    {
        if (!options.theme)
            options.theme = light;
        // Replaces the whole record on each build of the page, so `seen` holds the latest build
        // and nothing left over from an earlier one.
        options.home = probe([this](toolkit::BuildContext& context) {
            // The scope may be absent; glass then counts as off and the quality stays empty, in
            // place of a null dereference.
            const LiquidGlassScope* glass = LiquidGlassScope::maybeOf(context);
            seen = {&context,
                    &Theme::of(context),
                    toolkit::MediaScope::textScaleOf(context),
                    Measure::of(context).textScale(),
                    glass && glass->enabled(),
                    glass ? glass->quality() : std::nullopt,
                    toolkit::SelectionStyle::of(context),
                    toolkit::ModalRoute::of(context)};
        });
        view.setContent(std::make_shared<LumiqApp>(std::move(options)));
        view.pump();
    }
    // Changes a copy of the view's current facts and hands it back, so the other facts keep their
    // values. Leaving out the brightness sets it to light again, even if an earlier call made it
    // dark.
    void setPlatform(double textScale, toolkit::Brightness brightness = toolkit::Brightness::Light)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.textScale = textScale;
        facts.platformBrightness = brightness;
        view.setMediaFacts(facts);
    }
    // The components from the view down to the home page, outermost first.
    [[nodiscard]] std::vector<const toolkit::Component*> path() const
    {
        // Climbs from the page to the root and inserts each component at the front, which turns
        // the inner-to-outer walk into outermost first. A null context gives an empty list.
        std::vector<const toolkit::Component*> components;
        for (auto* at = dynamic_cast<toolkit::Element*>(seen.context); at; at = at->parent())
            components.insert(components.begin(), &at->component());
        return components;
    }
    // Searches from the home page outwards and returns the first component that is a T or derives
    // from it, or null when there is none. The pointer is borrowed from the tree.
    template <typename T>
    [[nodiscard]] const T* nearest() const
    {
        const std::vector<const toolkit::Component*> components = path();
        for (auto at = components.rbegin(); at != components.rend(); ++at) {
            if (const auto* found = dynamic_cast<const T*>(*at))
                return found;
        }
        return nullptr;
    }

    toolkit::HeadlessView view{{400, 300}};
    std::shared_ptr<const ThemeData> light = testing::kitTheme(Brightness::Light);
    std::shared_ptr<const ThemeData> dark = testing::kitTheme(Brightness::Dark);
    Seen seen;
};

TEST_F(AppRoot, ClampsTheTextScaleForTheMediaFactsAndTheMeasure)
{
    // The user's scale replaces the platform's before the bounds apply: with platform 2.0 and user
    // 0.5, the 0.5 is raised to the minimum 0.8. With bounds of 0 and infinity the platform's
    // value passes through unchanged.
    const struct {
        double platform;
        std::optional<double> user;
        double min;
        double max;
        double expected;
    } cases[] = {
        {2.0, std::nullopt, 0.8, 1.4, 1.4}, // the platform's scale, capped
        {2.0, 0.5, 0.8, 1.4, 0.8},          // the user's scale wins over the platform's
        {1.2, std::nullopt, 0.8, 1.4, 1.2},
        {2.0, std::nullopt, 0.0, kInfinity, 2.0}, // the start-up failure view leaves it alone
        {0.5, std::nullopt, 0.0, kInfinity, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        // Set before show(), so the build that fills `seen` already works with this platform
        // scale.
        setPlatform(c.platform);
        show({.textScale = c.user, .minTextScale = c.min, .maxTextScale = c.max});
        // Exact comparison of doubles is fine here, as each expected value is one of the row's own
        // inputs, not a computed number. Both readings must agree, or text and the sizes measured
        // for it would use different scales.
        EXPECT_EQ(seen.mediaTextScale, c.expected);
        EXPECT_EQ(seen.measureTextScale, c.expected);
    }
}

TEST_F(AppRoot, RefusesReversedTextScaleBoundsAndAMissingTheme)
{
    // Constructs the app directly, because show() would fill in a theme and hide the missing one.
    EXPECT_THROW(LumiqApp({.theme = light, .minTextScale = 1.4, .maxTextScale = 0.8}),
                 std::invalid_argument);
    EXPECT_THROW(LumiqApp({}), std::invalid_argument);
    // The static helper refuses reversed bounds by itself, here a minimum of 2.0 and a maximum of
    // 1.0, without an app being built.
    EXPECT_THROW((void)LumiqApp::effectiveTextScale(1.0, std::nullopt, 2.0, 1.0),
                 std::invalid_argument);
    // Equal bounds are valid and pin the scale to one value.
    EXPECT_NO_THROW(LumiqApp({.theme = light, .minTextScale = 1.0, .maxTextScale = 1.0}));
}

TEST_F(AppRoot, GlassFollowsTheQualityAndTheHostCapturesOnlyWithGlass)
{
    // An empty quality turns glass off, yet the scope is still there and reports Standard. The
    // last row repeats the first on purpose: it comes after Ultra in the same view, so it checks
    // that glass can be switched off again and not just start out off.
    const struct {
        std::optional<LiquidGlassQuality> quality;
        bool enabled;
        LiquidGlassQuality reported;
    } cases[] = {
        {std::nullopt, false, LiquidGlassQuality::Standard},
        {LiquidGlassQuality::Standard, true, LiquidGlassQuality::Standard},
        {LiquidGlassQuality::Ultra, true, LiquidGlassQuality::Ultra},
        {std::nullopt, false, LiquidGlassQuality::Standard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled);
        show({.glassQuality = c.quality});
        (void)view.render();
        EXPECT_EQ(seen.glassEnabled, c.enabled);
        EXPECT_EQ(seen.glassQuality, c.reported);
        RenderLiquidGlassHost* host = nullptr;
        // Climbs the render tree from the page to the closest glass host. A failed cast sets
        // `host` back to null, so it's non-null after the loop only if a host was found.
        for (auto* at = seen.context->findRenderObject(); at; at = at->parent()) {
            if ((host = dynamic_cast<RenderLiquidGlassHost*>(at)))
                break;
        }
        ASSERT_TRUE(host);
        // The host stays in the tree in each row; what comes and goes with glass is its layer.
        EXPECT_EQ(host->hostLayer() != nullptr, c.enabled);
    }
}

TEST_F(AppRoot, ChoosesTheThemeByModeAndPlatformBrightness)
{
    using toolkit::Brightness;
    // Only System mode looks at the platform's brightness. Whenever dark is called for but no dark
    // theme was given, the light theme is used, as in the first and last rows.
    const struct {
        ThemeMode mode;
        bool withDark;
        Brightness platform;
        bool expectDark;
    } cases[] = {
        {ThemeMode::System, false, Brightness::Dark, false}, // no dark theme to go to
        {ThemeMode::System, true, Brightness::Dark, true},
        {ThemeMode::System, true, Brightness::Light, false},
        {ThemeMode::Light, true, Brightness::Dark, false},
        {ThemeMode::Dark, true, Brightness::Light, true},
        {ThemeMode::Dark, false, Brightness::Light, false},
    };
    for (const auto& c : cases) {
        // Packs the row into one number for the failure message: the last digit is 1 for a dark
        // platform, the tens digit is 1 when a dark theme is given, and the mode stands in the
        // hundreds.
        SCOPED_TRACE(int(c.mode) * 100 + c.withDark * 10 + (c.platform == Brightness::Dark));
        setPlatform(1.0, c.platform);
        show({.theme = light, .darkTheme = c.withDark ? dark : nullptr, .themeMode = c.mode});
        // Compares addresses: the page has to see the very theme object that was passed in, not an
        // equal copy.
        EXPECT_EQ(seen.theme, c.expectDark ? dark.get() : light.get());
        const ColorScheme& scheme = seen.theme->colorScheme();
        EXPECT_EQ(seen.selection.selectionColor, toolkit::Color(scheme.selectionTint()));
        EXPECT_EQ(seen.selection.cursorColor, toolkit::Color(scheme.primary));
    }
}

TEST_F(AppRoot, InstallsTheScopesInOrderAroundACardHomePage)
{
    const QString family = QStringLiteral("Twemoji");
    int built = 0;
    show({.builder =
              [&built](toolkit::BuildContext&, toolkit::ComponentPtr child) {
                  ++built;
                  return child;
              },
          .glassQuality = LiquidGlassQuality::Standard,
          .emojiFont = EmojiFontChoice{family, EmojiFont::standardPattern()}});
    // The builder may run more than once while the tree settles, so only that it ran is checked,
    // not how often.
    EXPECT_GT(built, 0);
    // The options name no route, so the app itself must have wrapped the home page in a card
    // route.
    EXPECT_TRUE(dynamic_cast<CardPageRoute*>(seen.route));

    using Is = bool (*)(const toolkit::Component&);
    // Listed from the outermost scope to the innermost; the order of the rows is the expected
    // result. Most rows compare typeid, so a derived type doesn't count. The first row also looks
    // at the behaviour inside, which passes over scroll configurations that carry a different one.
    const std::pair<const char*, Is> scopes[] = {
        {"scroll behaviour",
         [](const toolkit::Component& c) {
             const auto* config = dynamic_cast<const toolkit::ScrollConfiguration*>(&c);
             return config && dynamic_cast<const BaseScrollBehavior*>(config->behavior().get());
         }},
        {"shell",
         [](const toolkit::Component& c) { return typeid(c) == typeid(toolkit::AppShell); }},
        {"theme", [](const toolkit::Component& c) { return typeid(c) == typeid(Theme); }},
        {"selection",
         [](const toolkit::Component& c) { return typeid(c) == typeid(toolkit::SelectionStyle); }},
        {"cross-fade",
         [](const toolkit::Component& c) { return typeid(c) == typeid(ThemeCrossFade); }},
        {"measure", [](const toolkit::Component& c) { return typeid(c) == typeid(MeasureScope); }},
        {"glass scope",
         [](const toolkit::Component& c) { return typeid(c) == typeid(LiquidGlassScope); }},
        {"glass host",
         [](const toolkit::Component& c) { return typeid(c) == typeid(LiquidGlassHost); }},
        {"emoji", [](const toolkit::Component& c) { return typeid(c) == typeid(EmojiFont); }},
        {"banners", [](const toolkit::Component& c) { return typeid(c) == typeid(BannerHost); }},
        {"remote focus",
         [](const toolkit::Component& c) { return typeid(c) == typeid(RemoteFocusAdapter); }},
        {"overlay",
         [](const toolkit::Component& c) { return typeid(c) == typeid(toolkit::Overlay); }},
        {"navigator",
         [](const toolkit::Component& c) { return typeid(c) == typeid(toolkit::Navigator); }},
    };
    // Records each scope where it first appears on the way in, so a second one of the same kind
    // deeper down changes nothing. Components outside the table are ignored, which leaves room for
    // others in between.
    QStringList order;
    for (const toolkit::Component* component : path()) {
        for (const auto& [name, is] : scopes) {
            if (is(*component) && !order.contains(QString::fromLatin1(name)))
                order.push_back(QString::fromLatin1(name));
        }
    }
    QStringList expected;
    for (const auto& scope : scopes)
        expected.push_back(QString::fromLatin1(scope.first));
    // A scope that is missing shortens the list, and one out of place reorders it; both fail here
    // with the names printed.
    EXPECT_EQ(order, expected);

    // Being in the tree isn't enough: the page must also reach the scope by lookup and find the
    // configured family in it.
    const EmojiFont* emoji = EmojiFont::maybeOf(*seen.context);
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->family(), family);
}

TEST_F(AppRoot, WithoutABuilderTheRemoteFocusAdapterIsTheBannerHostsChild)
{
    show({});
    const BannerHost* banners = nearest<BannerHost>();
    ASSERT_TRUE(banners);
    // Looks at the direct child, so nothing may stand between the two when there is no builder.
    EXPECT_TRUE(dynamic_cast<const RemoteFocusAdapter*>(banners->child().get()));

    // A builder added later moves the pages under it: the home page keeps its place.
    const toolkit::BuildContext* home = seen.context;
    show({.builder = [](toolkit::BuildContext&, toolkit::ComponentPtr child) { return child; }});
    // The same context means that the page's element was moved along with its state and not
    // created anew.
    EXPECT_EQ(seen.context, home);
    banners = nearest<BannerHost>();
    ASSERT_TRUE(banners);
    // The builder returns its child untouched, yet the adapter is no longer the direct child: the
    // builder adds a level of its own. The next check shows that the adapter is still above the
    // page.
    EXPECT_FALSE(dynamic_cast<const RemoteFocusAdapter*>(banners->child().get()));
    EXPECT_TRUE(nearest<RemoteFocusAdapter>());
}

TEST_F(AppRoot, NamedRoutesComeFromTheFactoryAndTheKeyNamesTheRootNavigator)
{
    // This test mounts the app by hand, because show() would put its probe in as the home page.
    QStringList asked;
    toolkit::GlobalKey navigator;
    // Notes each name it is asked for and hands the settings on to the route it makes. The list
    // then shows which pages came from the factory and in what order.
    const auto factory = [&asked](const toolkit::RouteSettings& settings) -> toolkit::RoutePtr {
        asked.push_back(settings.name);
        return std::make_shared<CardPageRoute>(
            [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(10, 10); },
            settings);
    };
    // Without a home the first page is the factory's too.
    view.setContent(std::make_shared<LumiqApp>(
        LumiqAppOptions{.navigatorKey = navigator, .onGenerateRoute = factory, .theme = light}));
    view.pump();
    // The key leads to a state only once the navigator is mounted, hence after the pump.
    auto* state = navigator.currentState<toolkit::NavigatorState>();
    ASSERT_TRUE(state);
    (void)state->pushNamed(QStringLiteral("/next"));
    // Gives the page transition a second to run before the history is read.
    view.advance(std::chrono::milliseconds(1000));
    // The first page is requested as "/", ahead of the pushed name.
    EXPECT_EQ(asked, QStringList({"/", "/next"}));
    ASSERT_EQ(state->history().size(), 2u);
    EXPECT_TRUE(dynamic_cast<CardPageRoute*>(state->currentRoute()));
}

TEST_F(AppRoot, ASwitchOfThemeModeFadesTheWholeWindow)
{
    show({.theme = light, .darkTheme = dark, .themeMode = ThemeMode::Light});
    const QRgb before = view.render().pixel(200, 200);
    show({.theme = light, .darkTheme = dark, .themeMode = ThemeMode::Dark});
    // The first frame after the switch must still show the old picture. A jump straight to the
    // dark colours would fail here, though the final colour would be right.
    EXPECT_EQ(view.render().pixel(200, 200), before);
    view.advance(std::chrono::milliseconds(200));
    const QRgb after = view.render().pixel(200, 200);
    EXPECT_NE(after, before);
    // After 200 ms the pixel has the dark page colour itself, not a blend, so the fade must be
    // over by then.
    EXPECT_EQ(after, colorIn(SurfaceLevel::Page, dark->colorScheme()));
}

TEST(AppRootIdle, ARestingRootWithAScaffoldDockOrSidebarHasNothingPending)
{
    // Makes a new scaffold on each call, so the cases don't share component objects between their
    // views.
    const auto scaffold = [] {
        return std::make_shared<LumiqScaffold>(ScaffoldOptions{
            .appBar = std::make_shared<ScaffoldBar>(
                ScaffoldBarOptions{.builder = [](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                    return std::make_shared<AppBar>(
                        AppBarOptions{.title = std::make_shared<toolkit::Text>("Proxies")});
                }}),
            .body = std::make_shared<toolkit::Text>("Rows")});
    };
    const std::vector<NavigationDockDestination> dockPages{
        {checkGlyph(), "Proxies"}, {chevronForwardGlyph(), "Profiles"}, {checkGlyph(), "Logs"}};
    const std::vector<SidebarDestination> sidebarPages{{checkGlyph(), "Proxies"},
                                                       {chevronForwardGlyph(), "Profiles"}};
    // `mobile` is handed to the view scope above the app; only the dock case sets it.
    const struct {
        const char* name;
        bool mobile;
        toolkit::ComponentPtr home;
    } cases[] = {
        {"scaffold", false, scaffold()},
        {"dock", true,
         toolkit::Flex::column({toolkit::Flexible::expanded(scaffold()),
                                std::make_shared<NavigationDock>(dockPages, 0, [](int) {})})},
        {"sidebar", false,
         toolkit::Flex::row(
             {std::make_shared<NavigationSidebar>(sidebarPages, 1, false, [](int) {}),
              toolkit::Flexible::expanded(scaffold())})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh view for each case, so work left pending by one can't show up in another. The
        // view scope below is told the same 400 by 600 size by hand.
        toolkit::HeadlessView view({400, 600});
        view.setContent(
            std::make_shared<ViewScope>(QSizeF(400, 600), c.mobile, QSizeF(),
                                        std::make_shared<LumiqApp>(LumiqAppOptions{
                                            .home = c.home,
                                            .theme = testing::kitTheme(),
                                            .glassQuality = LiquidGlassQuality::Standard})));
        // Two seconds give opening animations time to finish. Anything that keeps asking for
        // frames after that, such as a repeating animation, leaves the view busy and fails the
        // check.
        view.advance(std::chrono::milliseconds(2000));
        EXPECT_TRUE(view.isIdle());
    }
}

} // namespace
} // namespace lumiq
