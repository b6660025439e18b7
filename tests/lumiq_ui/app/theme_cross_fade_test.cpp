/*
 * Checks how a theme change is covered: an image of the old look lies over the new one and fades
 * out linearly in 200 ms. Each test gives the view a theme, draws or pumps a frame, advances the
 * view's clock and reads one pixel and the captured image. The first theme, a repeated theme
 * object, disabled animations and an app that is hidden or paused must start no fade, and a resize
 * must end a running one.
 */
#include "lumiq_ui/app/theme_cross_fade.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// Fills its place with the surface colour of the theme above it.
class SurfaceFill final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return toolkit::DecoratedBox::colored(toolkit::Color(colorSchemeOf(context).surface),
                                              nullptr);
    }
};

// Searches depth first, starting with the node itself, and returns null when there is no
// cross-fade. overlay() dereferences the result, so it needs content that has already been built.
RenderThemeCrossFade* crossFadeIn(toolkit::RenderObject& node)
{
    if (auto* fade = dynamic_cast<RenderThemeCrossFade*>(&node))
        return fade;
    RenderThemeCrossFade* found = nullptr;
    // The visitor cannot stop the visit, so this check keeps a match from being overwritten by the
    // null of a later sibling.
    node.visitChildren([&found](toolkit::RenderObject& child) {
        if (!found)
            found = crossFadeIn(child);
    });
    return found;
}

class CrossFade : public ::testing::Test {
protected:
    // Sets the content without pumping; the tests draw or pump a frame before they read overlay().
    void show(std::shared_ptr<const ThemeData> theme)
    {
        view.setContent(std::make_shared<Theme>(
            std::move(theme), std::make_shared<ThemeCrossFade>(std::make_shared<SurfaceFill>())));
    }
    [[nodiscard]] QRgb pixel() { return view.render().pixel(20, 20); }
    [[nodiscard]] const QImage& overlay() { return crossFadeIn(view.root().renderView())->image(); }

    toolkit::HeadlessView view{{100, 80}};
    std::shared_ptr<const ThemeData> light = testing::kitTheme(Brightness::Light);
    std::shared_ptr<const ThemeData> dark = testing::kitTheme(Brightness::Dark);
    // Read from the themes above, so these members must stay declared after them.
    QRgb lightSurface = light->colorScheme().surface;
    QRgb darkSurface = dark->colorScheme().surface;
};

TEST_F(CrossFade, FadesLinearlyFromTheOldLookAndThenDisposesIt)
{
    show(light);
    EXPECT_EQ(pixel(), lightSurface);
    // Nothing came before the first theme.
    EXPECT_TRUE(overlay().isNull());

    show(dark);
    // No time has passed since the change, so the old look still covers the new one.
    EXPECT_TRUE(testing::near(pixel(), lightSurface));
    EXPECT_FALSE(overlay().isNull());
    view.advance(milliseconds(100));
    // 100 of 200 ms is a fraction of 0.5. The tolerance of 3 leaves room for rounding in the
    // blend.
    const QRgb half =
        toolkit::Color::lerp(toolkit::Color(lightSurface), toolkit::Color(darkSurface), 0.5).argb();
    const QRgb mid = pixel();
    EXPECT_TRUE(testing::near(mid, half, 3)) << std::hex << mid << " " << half;
    view.advance(milliseconds(100));
    EXPECT_EQ(pixel(), darkSurface);
    EXPECT_TRUE(overlay().isNull());
    view.advance(milliseconds(16));
    EXPECT_TRUE(view.isIdle());
}

TEST_F(CrossFade, CapturesForEveryNewThemeObjectEvenAnEqualOne)
{
    show(light);
    view.pump();
    // The same pointer as before, which counts as no change.
    show(light);
    view.pump();
    EXPECT_TRUE(overlay().isNull());
    EXPECT_TRUE(view.isIdle());

    // Another object with equal contents. Themes are told apart by identity here, so a fade starts
    // although the colours match.
    show(testing::kitTheme(Brightness::Light));
    view.pump();
    EXPECT_FALSE(overlay().isNull());
    EXPECT_FALSE(view.isIdle());
}

TEST_F(CrossFade, AChangeDuringAFadeStartsFromTheMixedFrame)
{
    show(light);
    view.pump();
    show(dark);
    view.pump();
    view.advance(milliseconds(100));
    const QRgb mixed = pixel();
    // Without a clear distance from the light surface, the check after the next change would also
    // pass for a fade that started from the plain light look.
    ASSERT_FALSE(testing::near(mixed, lightSurface, 8));

    show(light);
    EXPECT_TRUE(testing::near(pixel(), mixed));
    view.advance(milliseconds(200));
    EXPECT_EQ(pixel(), lightSurface);
}

TEST_F(CrossFade, ShowsTheNewThemeAtOnceWhenAnimationsAreOffOrTheAppIsAway)
{
    const struct {
        const char* name;
        bool disableAnimations;
        toolkit::AppLifecycleState lifecycle;
    } cases[] = {
        {"animations off", true, toolkit::AppLifecycleState::Resumed},
        {"hidden", false, toolkit::AppLifecycleState::Hidden},
        {"paused", false, toolkit::AppLifecycleState::Paused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own view, so no fade or lifecycle state carries over from the case
        // before.
        toolkit::HeadlessView away({100, 80});
        toolkit::MediaFacts facts = away.root().mediaFacts();
        facts.disableAnimations = c.disableAnimations;
        away.setMediaFacts(facts);
        away.root().lifecycle().setValue(c.lifecycle);
        const auto under = [](std::shared_ptr<const ThemeData> theme) {
            return std::make_shared<Theme>(std::move(theme), std::make_shared<ThemeCrossFade>(
                                                                 std::make_shared<SurfaceFill>()));
        };
        away.setContent(under(light));
        away.pump();
        away.setContent(under(dark));
        // The very first frame after the change must be fully dark, with no time advanced.
        EXPECT_EQ(away.render().pixel(20, 20), darkSurface);
        EXPECT_TRUE(crossFadeIn(away.root().renderView())->image().isNull());
        EXPECT_TRUE(away.isIdle());
    }
}

TEST_F(CrossFade, AResizedWindowShowsTheNewThemeAtOnce)
{
    show(light);
    view.pump();
    show(dark);
    view.pump();
    // A quarter of the way through the fade, so the pixel would still be a mix if the resize did
    // not end it.
    view.advance(milliseconds(50));
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.size = QSizeF(120, 80);
    view.setMediaFacts(facts);
    EXPECT_EQ(pixel(), darkSurface);
}

} // namespace
} // namespace lumiq
