/*
 * Covers how surfaces get their colour level from their surroundings and what depends on it:
 * raised containers, plain surfaces with side and shadow, filled inputs and the focus ring. Levels
 * pass down the tree through a scope, so these tests nest components and use probes to read what a
 * descendant sees. The surface and ring tests render instead and check single pixels on both sides
 * of an edge.
 */
#include "lumiq_ui/inputs/filled_input_theme.h"
#include "lumiq_ui/inputs/input_decoration_theme.h"
#include "lumiq_ui/press/focus_ring.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/press/surface_scope.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/stateless_component.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using pelaxon::testing::probe;
using testing::kPage;
using testing::onPage;
using toolkit::Color;

// A container following the raised-container rule, recording the level it took.
class Raised final : public toolkit::StatelessComponent {
public:
    // The log is kept by reference and has to outlive the component.
    Raised(std::vector<SurfaceLevel>& log, toolkit::ComponentPtr child)
        : m_log(log), m_child(std::move(child))
    {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The level is read from the surroundings first and then put in scope for the child, so a
        // nested container steps up from this one. Each build adds an entry, so a comparison with
        // the whole list also shows that nothing was built twice.
        const SurfaceLevel level = raisedSurfaceLevelOf(context);
        m_log.push_back(level);
        return std::make_shared<SurfaceScope>(
            level, m_child ? m_child : toolkit::ConstrainedBox::sized(1, 1));
    }

private:
    std::vector<SurfaceLevel>& m_log;
    toolkit::ComponentPtr m_child;
};

// Starting without a scope, four nested containers take Card, Block, Inset and Inset again: the
// last step has nowhere higher to go and repeats.
TEST(SurfaceLevels, RaisedContainersStepUpToInsetAndStayThere)
{
    std::vector<SurfaceLevel> levels;
    SurfaceLevel bare = SurfaceLevel::Inset;
    toolkit::HeadlessView view({50, 50});
    view.setContent(std::make_shared<Raised>(
        levels, std::make_shared<Raised>(
                    levels, std::make_shared<Raised>(
                                levels, std::make_shared<Raised>(
                                            levels, probe([&bare](toolkit::BuildContext& c) {
                                                bare = surfaceLevelOf(c);
                                            }))))));
    view.pump();
    EXPECT_EQ(levels, (std::vector<SurfaceLevel>{SurfaceLevel::Card, SurfaceLevel::Block,
                                                 SurfaceLevel::Inset, SurfaceLevel::Inset}));
    EXPECT_EQ(bare, SurfaceLevel::Inset);
}

// The same role serves different purposes in the two schemes: surfaceContainer is the raised
// colour in dark but the page colour in light. Only Inset maps to one role in both.
TEST(SurfaceLevels, WithoutAScopeTheRaisedColourIsTheCardsAndInsetIsTheSameInBothSchemes)
{
    for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
        const auto theme = testing::kitTheme(brightness);
        const ColorScheme& scheme = theme->colorScheme();
        Argb raised = 0;
        Argb page = 0;
        toolkit::HeadlessView view({50, 50});
        // The colours are worked out inside the probe because the level and the scheme both come
        // from a build context below the theme.
        view.setContent(std::make_shared<Theme>(theme, probe([&](toolkit::BuildContext& c) {
                                                    raised = colorIn(raisedSurfaceLevelOf(c),
                                                                     colorSchemeOf(c));
                                                    page = pageSurfaceColorOf(c);
                                                })));
        view.pump();
        const bool dark = brightness == Brightness::Dark;
        EXPECT_EQ(raised, dark ? scheme.surfaceContainer : scheme.surfaceBright);
        EXPECT_EQ(page, dark ? scheme.surface : scheme.surfaceContainer);
        EXPECT_EQ(colorIn(SurfaceLevel::Inset, scheme), scheme.surfaceContainerHighest);
    }
}

// A 40 × 40 surface at (20, 20) over a tap target of the same size.
class SurfaceOverTapTarget : public ::testing::Test {
protected:
    // The surface is the later child of the stack and so lies on top of the tap target. A tap is
    // counted behind it only if the surface lets the press through.
    QImage show(SurfaceOptions options)
    {
        toolkit::GestureCallbacks taps;
        taps.onTap = [this] { ++tapsBehind; };
        view.setContent(onPage(
            {20, 20},
            std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
                std::make_shared<toolkit::GestureDetector>(
                    taps, toolkit::ConstrainedBox::sized(40, 40), toolkit::HitTestBehavior::Opaque),
                std::make_shared<Surface>(std::move(options),
                                          toolkit::ConstrainedBox::sized(40, 40))})));
        return view.render();
    }

    int tapsBehind = 0;
    toolkit::HeadlessView view{{100, 100}};
};

TEST_F(SurfaceOverTapTarget, WithoutAColourItPaintsOnlyTheSideAndLetsPressesThrough)
{
    // The elevation is given on purpose: without a colour even a raised surface must cast no
    // shadow. The box covers rows 20 to 59, so row 63 lies just below it, where a shadow would
    // fall.
    const QImage image = show({.shape = testing::square({Color(0xFF0000FF), 2.0}), .elevation = 6});
    EXPECT_EQ(image.pixel(20, 40), 0xFF0000FF) << "the side is drawn";
    EXPECT_EQ(image.pixel(40, 40), kPage.argb()) << "no background";
    EXPECT_EQ(image.pixel(40, 63), kPage.argb()) << "no shadow";
    view.tap({40, 40});
    EXPECT_EQ(tapsBehind, 1);
}

TEST_F(SurfaceOverTapTarget, WithAColourItCastsItsShadowAndHoldsPresses)
{
    const QImage image = show({.color = Color(0xFF00FF00),
                               .shape = testing::square(),
                               .elevation = 6,
                               .shadowColor = Color(0x99000000)});
    EXPECT_EQ(image.pixel(40, 40), 0xFF00FF00);
    // Row 62 is the third row below the box. The limit of 250 allows for a soft shadow while still
    // telling it from the white page at 255.
    EXPECT_LT(qRed(image.pixel(40, 62)), 250) << "a shadow darkens the page below";
    view.tap({40, 40});
    EXPECT_EQ(tapsBehind, 0);
}

// The field sits in a card and fills one level up, with the block colour. A second probe beside
// the card, outside the input theme, shows that the kit's default decoration is left alone there.
TEST(FilledInputThemeData, InACardFillsWithTheBlockColourAndOutlinesOnlyWhenFocused)
{
    const auto theme = testing::kitTheme();
    const ColorScheme& scheme = theme->colorScheme();
    InputDecorationThemeData data;
    InputDecorationThemeData fallback;
    toolkit::HeadlessView view({50, 50});
    view.setContent(std::make_shared<Theme>(
        theme, std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
                   probe([&](toolkit::BuildContext& c) { fallback = InputDecorationTheme::of(c); }),
                   std::make_shared<SurfaceScope>(
                       SurfaceLevel::Card,
                       std::make_shared<FilledInputTheme>(toolkit::BorderRadius::circular(10),
                                                          toolkit::EdgeInsets::all(8), std::nullopt,
                                                          probe([&](toolkit::BuildContext& c) {
                                                              data = InputDecorationTheme::of(c);
                                                          })))})));
    view.pump();

    EXPECT_TRUE(data.filled);
    EXPECT_EQ(data.fillColor, Color(colorIn(SurfaceLevel::Block, scheme)));
    EXPECT_EQ(data.contentPadding, toolkit::EdgeInsets::all(8));
    // A border with the given radius and no side. The enabled, disabled and error states must all
    // equal it, so an error is outlined only while the field has focus.
    const AppInputBorder plain{toolkit::BorderSide::none(), toolkit::BorderRadius::circular(10)};
    ASSERT_TRUE(data.border);
    EXPECT_TRUE(data.border->equals(plain));
    for (const auto& border : {data.enabledBorder, data.disabledBorder, data.errorBorder})
        EXPECT_EQ(border, plain);
    EXPECT_EQ(data.focusedBorder,
              plain.copyWith(std::nullopt, toolkit::BorderSide{Color(scheme.primary), 2.0}));
    EXPECT_EQ(data.focusedErrorBorder,
              plain.copyWith(std::nullopt, toolkit::BorderSide{Color(scheme.error), 2.0}));

    EXPECT_FALSE(fallback.filled);
    ASSERT_TRUE(fallback.border);
    EXPECT_TRUE(fallback.border->equals(AppInputBorder::kitDefault()));
    EXPECT_FALSE(fallback.focusedBorder);
}

// The ring is 2 px wide and the shape starts at x = 20. Standing off, it fills columns 17 and 18,
// so its middle lies at x = 18, two pixels outside, with column 19 left as a gap. Otherwise it
// fills columns 20 and 21, just inside the edge.
TEST(FocusRingComponent, StandingOffCentresItsRingTwoPixelsOutsideTheShape)
{
    const struct {
        RingStandsOff standsOff;
        int firstRingPixel;
        int lastRingPixel;
    } cases[] = {{RingStandsOff::Yes, 17, 18}, {RingStandsOff::No, 20, 21}};
    const Argb primary = testing::kitTheme()->colorScheme().primary;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standsOff == RingStandsOff::Yes ? "off" : "inside");
        toolkit::FocusOptions focus;
        // Focus is taken without any key press, so the ring is there in the first picture.
        focus.autofocus = true;
        toolkit::HeadlessView view({100, 100});
        view.setContent(onPage({20, 20}, std::make_shared<FocusRing>(
                                             testing::square(), c.standsOff,
                                             std::make_shared<toolkit::Focus>(
                                                 focus, toolkit::ConstrainedBox::sized(40, 40)))));
        view.pump();
        const QImage image = view.render();
        EXPECT_EQ(image.pixel(c.firstRingPixel, 40), primary);
        EXPECT_EQ(image.pixel(c.lastRingPixel, 40), primary);
        // The pixels on either side must be plain page colour, which pins the width of the ring as
        // well as its place.
        EXPECT_EQ(image.pixel(c.firstRingPixel - 1, 40), kPage.argb());
        EXPECT_EQ(image.pixel(c.lastRingPixel + 1, 40), kPage.argb());
    }
}

} // namespace
} // namespace lumiq
