/*
 * Checks the button family: colours by state and theme, padding, focus ring, tap behaviour, and
 * the equality of the data behind an icon button. Controls are placed at (20, 20) in a headless
 * view and examined through their card surface, through pixels, and through probes that read what
 * the button hands down to its content. Several tests keep one view while they change a button or
 * what surrounds it, because a live button has to drop the look it resolved earlier. Transitions
 * are run to their end before a colour is read. The padding, style chain and data equality tests
 * work on plain values without a view.
 */
#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/controls/icon_button_data.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/render_view.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/icon_theme_scope.h"

#include <gtest/gtest.h>

#include <map>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::onPage;
using toolkit::Color;

// Min keeps the row as wide as its children. Filling the space on offer would stretch the button
// and spoil the exact widths expected below.
toolkit::ComponentPtr row(std::vector<toolkit::ComponentPtr> children)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    return toolkit::Flex::row(std::move(children), options);
}

// Keeps one view per test, together with the context last recorded by a leaf. A button has to be
// on screen before shapeRect() is used, since the surface it finds is not checked for null.
class ButtonTest : public ::testing::Test {
protected:
    void show(toolkit::ComponentPtr button, double textScale = 1.0,
              toolkit::NavigationMode mode = toolkit::NavigationMode::Traditional)
    {
        testing::showOnPage(view, std::move(button), textScale, mode);
    }

    // A leaf of a given size that records its context.
    toolkit::ComponentPtr leaf(QSizeF size = {10, 10})
    {
        // The box is fixed in both directions, so the button's size can be added up from it. Where
        // several leaves are built, the last one leaves its context in the fixture.
        return toolkit::ConstrainedBox::sized(
            size.width(), size.height(),
            pelaxon::testing::probe([this](toolkit::BuildContext& c) { context = &c; }));
    }
    [[nodiscard]] RenderCardSurface* surface()
    {
        return testing::findRender<RenderCardSurface>(view.root().renderView());
    }
    // The painted shape in view coordinates.
    [[nodiscard]] QRectF shapeRect()
    {
        // Covers the painted shape only. The surface's own size can be larger, as it may include
        // room for the tap target.
        return surface()->transformTo(nullptr).mapRect(surface()->surfaceRect());
    }

    // Copied by value, because the theme pointer it is read through lives only for this
    // expression.
    const ColorScheme scheme = testing::kitTheme()->colorScheme();
    toolkit::BuildContext* context = nullptr;
    int pressed = 0;
    toolkit::HeadlessView view{{300, 200}};
};

TEST_F(ButtonTest, ADisabledFilledButtonIsGreyedAndStillShowsItsRingOutsideWhenFocusedByKey)
{
    // Empty until the probe has run, so a label that was never built fails the comparison instead
    // of matching some default colour.
    std::optional<Color> labelColour;
    const auto label = pelaxon::testing::probe([&](toolkit::BuildContext& c) {
        labelColour = toolkit::DefaultTextStyle::of(c).style.color;
    });
    // Options without a handler make the button disabled. Directional navigation is chosen because
    // the Tab key below has to focus it in spite of that.
    show(std::make_shared<FilledButton>(LabelButtonOptions{}, row({leaf(), label})), 1.0,
         toolkit::NavigationMode::Directional);
    EXPECT_EQ(labelColour, Color(scheme.onSurface).withAlpha(97 / 255.0));
    const QRectF shape = shapeRect();
    // Two below the top edge at mid-width: inside the fill but above the 10 px content.
    const QPoint inside(int(shape.center().x()), int(shape.top()) + 2);
    // The disabled fill is translucent, about 0.12 of onSurface, so what reaches the screen is its
    // blend with the page.
    const Color fill =
        Color::alphaBlend(Color(scheme.onSurface).withAlpha(31 / 255.0), testing::kPage);
    EXPECT_TRUE(testing::near(view.render().pixel(inside), fill.argb()));

    view.pressKey(Qt::Key_Tab);
    view.advance(milliseconds(300));
    const QImage focused = view.render();
    // The ring's 2 px stroke is centred 2 px outside the capsule's left end.
    const int y = int(shape.center().y());
    // With the left end at 20 the stroke covers 17 to 19, which is pixels 17 and 18. The wide
    // tolerance allows for the softened edge of the curve.
    EXPECT_TRUE(testing::near(focused.pixel(int(shape.left()) - 3, y), scheme.primary, 40));
    EXPECT_TRUE(testing::near(focused.pixel(int(shape.left()) - 2, y), scheme.primary, 40));
    // One pixel inside the edge the fill is unchanged, so the ring lies wholly outside the shape.
    EXPECT_TRUE(testing::near(focused.pixel(int(shape.left()) + 1, y), fill.argb()));
    EXPECT_TRUE(view.isIdle());
}

TEST_F(ButtonTest, AButtonRebuiltDisabledOrEnabledTakesTheLookOfItsNewState)
{
    std::optional<Color> labelColour;
    // Both variants differ only in whether a handler is set, so a change of look can come from
    // nothing else.
    const auto button = [&](bool enabled) {
        return std::make_shared<FilledButton>(
            LabelButtonOptions{.onPressed = enabled ? std::function<void()>([] {}) : nullptr},
            row({leaf(), pelaxon::testing::probe([&](toolkit::BuildContext& c) {
                     labelColour = toolkit::DefaultTextStyle::of(c).style.color;
                 })}));
    };
    const Color disabledFill =
        Color::alphaBlend(Color(scheme.onSurface).withAlpha(31 / 255.0), testing::kPage);
    // One theme throughout, so that the rebuilds resolve from the same default style.
    const std::shared_ptr<const ThemeData> theme = testing::kitTheme();
    // The first pass builds the button, the second disables it and the third enables it again,
    // which covers the change in both directions on one live button.
    for (const bool enabled : {true, false, true}) {
        SCOPED_TRACE(enabled);
        view.setContent(onPage({20, 20}, button(enabled), theme));
        view.advance(milliseconds(300));
        const QRectF shape = shapeRect();
        const QRgb fill = view.render().pixel(int(shape.center().x()), int(shape.top()) + 2);
        // Both colours are tested in every pass: the fill must match the one of its state and must
        // not match the other.
        EXPECT_EQ(testing::near(fill, disabledFill.argb()), !enabled);
        EXPECT_EQ(testing::near(fill, scheme.primary), enabled);
        EXPECT_EQ(labelColour, enabled ? Color(scheme.onPrimary)
                                       : Color(scheme.onSurface).withAlpha(97 / 255.0));
    }
}

TEST_F(ButtonTest, AButtonTakesTheLookOfAnotherThemeAboveIt)
{
    std::optional<Color> labelColour;
    const auto button = [&] {
        return std::make_shared<FilledButton>(
            LabelButtonOptions{.onPressed = [] {}},
            row({leaf(), pelaxon::testing::probe([&](toolkit::BuildContext& c) {
                     labelColour = toolkit::DefaultTextStyle::of(c).style.color;
                 })}));
    };
    // Ends on the theme it began with, so that a colour kept from the dark pass would show up in
    // the third.
    for (const Brightness brightness : {Brightness::Light, Brightness::Dark, Brightness::Light}) {
        SCOPED_TRACE(int(brightness));
        // Passed to the page explicitly and used for the expected colours too, as the fixture's
        // scheme is only that of the default theme.
        const std::shared_ptr<const ThemeData> theme = testing::kitTheme(brightness);
        view.setContent(onPage({20, 20}, button(), theme));
        view.advance(milliseconds(300));
        const QRectF shape = shapeRect();
        const QRgb fill = view.render().pixel(int(shape.center().x()), int(shape.top()) + 2);
        EXPECT_TRUE(testing::near(fill, theme->colorScheme().primary));
        EXPECT_EQ(labelColour, Color(theme->colorScheme().onPrimary));
    }
}

TEST_F(ButtonTest, AButtonMovedUnderAnotherThemeTakesItsLook)
{
    std::optional<Color> labelColour;
    // Lives outside the loop, so both passes name the same button. That lets it be moved with its
    // state to the other theme instead of being built anew.
    const toolkit::GlobalKey key;
    const std::shared_ptr<const ThemeData> light = testing::kitTheme(Brightness::Light);
    const std::shared_ptr<const ThemeData> dark = testing::kitTheme(Brightness::Dark);
    for (const bool underLight : {false, true}) {
        SCOPED_TRACE(underLight);
        // Places the button under exactly one of the two themes: dark in the first pass, light in
        // the second. A text button's label takes the primary colour, so the label alone tells
        // which theme was used.
        view.setContent(testing::underOneOf(
            light, dark,
            std::make_shared<TextButton>(LabelButtonOptions{.onPressed = [] {}},
                                         pelaxon::testing::probe([&](toolkit::BuildContext& c) {
                                             labelColour =
                                                 toolkit::DefaultTextStyle::of(c).style.color;
                                         }),
                                         key.key()),
            underLight));
        view.advance(milliseconds(300));
        EXPECT_EQ(labelColour, Color((underLight ? light : dark)->colorScheme().primary));
    }
}

TEST_F(ButtonTest, AButtonRebuiltUnderOtherScopesLooksAsOneBuiltThere)
{
    // Each of the first three steps changes one thing: direction, then text scale, then
    // brightness. The last step takes all three back at once.
    const struct {
        toolkit::TextDirection direction;
        double textScale;
        Brightness brightness;
    } scenes[] = {
        {toolkit::TextDirection::LeftToRight, 1.0, Brightness::Light},
        {toolkit::TextDirection::RightToLeft, 1.0, Brightness::Light},
        {toolkit::TextDirection::RightToLeft, 1.6, Brightness::Light},
        {toolkit::TextDirection::RightToLeft, 1.6, Brightness::Dark},
        {toolkit::TextDirection::LeftToRight, 1.0, Brightness::Light},
    };
    // One theme object per brightness, shared by both views and by repeated steps, so differences
    // in the picture cannot stem from separately made themes.
    std::map<Brightness, std::shared_ptr<const ThemeData>> themes{
        {Brightness::Light, testing::kitTheme(Brightness::Light)},
        {Brightness::Dark, testing::kitTheme(Brightness::Dark)}};
    const auto scene = [&](toolkit::HeadlessView& into, const auto& at) {
        // Starts from the view's current facts and changes only the text scale, leaving its other
        // settings alone.
        toolkit::MediaFacts facts = into.root().mediaFacts();
        facts.textScale = at.textScale;
        into.setMediaFacts(facts);
        // Plain coloured boxes of different widths replace icon and label, so a mirrored order, a
        // stale gap or a stale padding shows directly in the pixels.
        into.setContent(std::make_shared<toolkit::DirectionScope>(
            at.direction,
            onPage({20, 20},
                   std::make_shared<TextButton>(
                       LabelButtonOptions{.icon = toolkit::DecoratedBox::colored(Color(0xFF00AA00),
                                                                                 leaf({12, 12})),
                                          .onPressed = [] {}},
                       toolkit::DecoratedBox::colored(Color(0xFF0000AA), leaf({30, 10}))),
                   themes[at.brightness])));
        into.pump();
        into.advance(milliseconds(300));
        return into.render();
    };
    for (std::size_t i = 0; i < std::size(scenes); ++i) {
        SCOPED_TRACE(i);
        toolkit::HeadlessView fresh{{300, 200}};
        // The used view has been through all earlier scenes while the other has seen only this
        // one. Any state left over from before makes the two images differ.
        EXPECT_TRUE(scene(view, scenes[i]) == scene(fresh, scenes[i]));
    }
}

TEST_F(ButtonTest, MinIconButtonThemeMakesIconButtonsCompact)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        std::optional<double> iconSize;
        // The icon's box is fixed at 40, so the button's size stays the same at both text scales
        // and only the icon size handed down varies.
        const auto icon = toolkit::ConstrainedBox::sized(
            40, 40, pelaxon::testing::probe([&](toolkit::BuildContext& c) {
                iconSize = toolkit::IconThemeScope::of(c).size;
            }));
        show(std::make_shared<MinIconButtonTheme>(std::make_shared<IconButton>(
                 IconButtonOptions{.onPressed = [] {}, .icon = row({icon, leaf()})})),
             scale);
        // Icons grow by half of what the text gains: 20 at scale 1 and 20 × 1.5 = 30 at scale 2.
        EXPECT_EQ(iconSize, 20 * (1 + (scale - 1) / 2));
        // Padding 4 across; the density removes the vertical padding and the tap target adds
        // nothing.
        EXPECT_EQ(shapeRect(), QRectF(20, 20, 50 + 8, 40));
        // The surface is no larger than the painted shape, which shows that no extra room for
        // tapping was put around it.
        EXPECT_EQ(surface()->size(), QSizeF(58, 40));
    }
}

TEST_F(ButtonTest, AnIconButtonWithATooltipStillTakesPressesAndKeepsItsSize)
{
    int presses = 0;
    const auto button = [&](std::optional<QString> tooltip) {
        return std::make_shared<IconButton>(IconButtonOptions{
            .onPressed = [&presses] { ++presses; }, .icon = leaf({24, 24}), .tooltip = tooltip});
    };
    // Measured first without a tooltip, as the reference for both the size and the point to tap.
    show(button(std::nullopt));
    const QRectF plain = shapeRect();
    show(button(QString("Clear")));
    EXPECT_EQ(shapeRect(), plain);
    // The button with the tooltip is the one on screen now, so the count shows that the tooltip's
    // wrapping lets the press through.
    view.tap(plain.center());
    view.advance(std::chrono::milliseconds(300));
    EXPECT_EQ(presses, 1);
}

TEST_F(ButtonTest, TextButtonPaddingFollowsTheTextScaleAndTheDensity)
{
    DirectionalInsets padding;
    // Only a probe is shown: the default style is resolved from its context, without a button's
    // density or layout coming in.
    show(pelaxon::testing::probe([&](toolkit::BuildContext& c) {
             padding = *defaultButtonStyle(c, ButtonKind::Text, true).padding;
         }),
         1.4);
    // 1.4 × the 15 px default text is 1.5 × 14: halfway from the first to the second step.
    EXPECT_EQ(padding, (DirectionalInsets{8, 4, 10, 4}));

    // An icon and a 40 px high label at text scale 1.5 on the 14 px base: spacing 6; the
    // desktop density then takes the 4 px away at top and bottom.
    show(
        std::make_shared<TextButton>(LabelButtonOptions{.icon = leaf({20, 20}), .onPressed = [] {}},
                                     toolkit::ConstrainedBox::sized(30, 40)),
        1.4);
    // 74.4 in all: the start padding of 8, the icon, a gap of 6.4, the label and the end padding
    // of 10. The tolerance covers rounding in the fractional gap.
    EXPECT_NEAR(shapeRect().width(), 8 + 20 + 6.4 + 30 + 10, 1e-9);
    EXPECT_EQ(shapeRect().height(), 40);
}

TEST(DensityPadding, GrowsAcrossOnlyByPositiveDensityAndNeverBelowZero)
{
    // One unit of density counts for 4 px on a side. At -2 the vertical padding loses 8, so 8
    // becomes 0 and 10 becomes 2, while the horizontal padding stays. At +1 both directions gain
    // 4.
    const struct {
        const char* name;
        toolkit::EdgeInsets insets;
        VisualDensity density;
        toolkit::EdgeInsets expected;
    } cases[] = {
        {"desktop", {8, 8, 8, 8}, {-2, -2}, {8, 0, 8, 0}},
        {"desktop, thick", {4, 10, 4, 10}, {-2, -2}, {4, 2, 4, 2}},
        {"standard", {4, 4, 4, 4}, {}, {4, 4, 4, 4}},
        {"comfortable", {0, 0, 0, 0}, {1, 1}, {4, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(densityPadding(c.insets, c.density), c.expected);
    }
}

TEST(ButtonStyleChain, APresentValueThatResolvesToNothingFallsThrough)
{
    // Sets a background for the disabled state only. The property is therefore present in this
    // style but has no value for an enabled button.
    const ButtonStyle own = styleFrom({.disabledBackgroundColor = Color(0xFF111111)});
    const ButtonStyle fallback = styleFrom({.backgroundColor = Color(0xFF222222)});
    // The missing middle style is skipped. `own` is passed by address and must live as long as the
    // chain.
    const ButtonStyleChain chain(&own, nullptr, fallback);
    // With no states `own` yields nothing and the fallback answers. With Disabled, `own` comes
    // first and wins.
    EXPECT_EQ(chain.resolve(&ButtonStyle::backgroundColor, {}), Color(0xFF222222));
    EXPECT_EQ(chain.resolve(&ButtonStyle::backgroundColor, {InteractionState::Disabled}),
              Color(0xFF111111));
}

TEST_F(ButtonTest, AnElasticButtonTurnsTheButtonsOwnPressLookOff)
{
    for (const bool elastic : {false, true}) {
        SCOPED_TRACE(elastic ? "elastic" : "plain");
        const toolkit::ComponentPtr button = std::make_shared<FilledButton>(
            LabelButtonOptions{.onPressed = [this] { ++pressed; }}, leaf());
        show(elastic ? std::make_shared<ElasticButton>(true, button) : button);
        const QPointF centre = shapeRect().center();
        // Held down and not tapped, so the pressed look can be examined before the release.
        view.pointerDown(centre, toolkit::PointerDeviceKind::Touch);
        view.advance(milliseconds(100));
        EXPECT_EQ(surface()->isTinted(), !elastic);
        if (elastic) {
            // The leaf's context lies below the elastic wrapper, so the lookup upwards finds its
            // state. In the plain pass there is no wrapper to find, hence the condition.
            EXPECT_GT(ElasticPress::maybeStateOf(*context)->pressAmount(), 0.5);
        }
        view.pointerUp(centre, toolkit::PointerDeviceKind::Touch);
        // Long enough for the spring to come to rest after the release.
        view.advance(milliseconds(2000));
        EXPECT_TRUE(view.isIdle());
    }
    // One press from each pass: the elastic wrapper changes the look and still lets the press
    // reach the button.
    EXPECT_EQ(pressed, 2);
}

TEST_F(ButtonTest, ALoadingActionIsDisabledAndASelectedOneIsFilled)
{
    const SharedCallback action = sharedCallback([this] { ++pressed; });
    const auto glyph = std::make_shared<const Glyph>();
    // Both passes share one action and one counter. The loading button is tapped first, so a total
    // of 1 means that its tap was ignored.
    for (const bool loading : {true, false}) {
        SCOPED_TRACE(loading ? "loading" : "ready");
        show(std::make_shared<AppBarActionButton>(
            IconButtonData{.glyph = glyph, .onPressed = action, .isLoading = loading},
            leaf({24, 24})));
        view.tap(shapeRect().center());
        view.advance(milliseconds(500));
        // The loading button's arc keeps turning; the ready one comes to rest.
        EXPECT_EQ(view.isIdle(), !loading);
    }
    EXPECT_EQ(pressed, 1);

    show(std::make_shared<AppBarActionButton>(
        IconButtonData{.glyph = glyph, .onPressed = action, .isSelected = true}, leaf({24, 24})));
    // Away from the mouse, which would tint it.
    view.mouseLeave();
    view.advance(milliseconds(300));
    const QRectF shape = shapeRect();
    EXPECT_EQ(view.render().pixel(int(shape.center().x()), int(shape.top()) + 3), scheme.primary);
}

TEST(IconButtonDataEquality, GlyphsAndCallbacksCompareByIdentity)
{
    const auto glyph = std::make_shared<const Glyph>();
    const SharedCallback action = sharedCallback([] {});
    const IconButtonData base{.glyph = glyph, .onPressed = action, .tooltip = "Save"};

    // The tooltip is built separately, so it compares by content while glyph and callback are the
    // same objects. Equal data must also hash alike.
    const IconButtonData same{.glyph = glyph, .onPressed = action, .tooltip = QString("Save")};
    EXPECT_EQ(base, same);
    EXPECT_EQ(std::hash<IconButtonData>{}(base), std::hash<IconButtonData>{}(same));

    // Each entry changes a single field of `base`. The copied glyph and callback have the same
    // content at a new address and so count as different. A selection of false also differs from
    // one left unset, which keeps "not selected" apart from "not selectable".
    const struct {
        const char* name;
        IconButtonData other;
    } differing[] = {
        {"equal new glyph",
         {.glyph = std::make_shared<const Glyph>(*glyph), .onPressed = action, .tooltip = "Save"}},
        {"copied callback",
         {.glyph = glyph, .onPressed = sharedCallback(*action), .tooltip = "Save"}},
        {"other tooltip", {.glyph = glyph, .onPressed = action, .tooltip = "Delete"}},
        {"loading", {.glyph = glyph, .onPressed = action, .tooltip = "Save", .isLoading = true}},
        {"selection said",
         {.glyph = glyph, .onPressed = action, .tooltip = "Save", .isSelected = false}},
    };
    for (const auto& c : differing) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(base, c.other);
    }
    // The glyph is printed by its address, which varies between runs, so only the text before and
    // after it is compared. A selection left unset prints as null.
    EXPECT_TRUE(base.toString().startsWith("IconButtonData(glyph: Glyph@0x"));
    EXPECT_TRUE(base.toString().endsWith(", tooltip: Save, isLoading: false, isSelected: null)"));
}

} // namespace
} // namespace lumiq
