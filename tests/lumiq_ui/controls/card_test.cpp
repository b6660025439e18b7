/*
 * Builds cards in a headless view and checks what they paint, which colours they hand to their
 * content, and how taps and keys reach them. The fixture shows content on a page at (20, 20), so
 * pixel and tap positions are counted from there. A probe inside the card writes the colours it
 * finds into fixture fields, and the checks compare these or a rendered pixel with the colour
 * scheme. Tests that switch themes or move focus advance the clock first, because they expect the
 * settled look.
 */
#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/press/skip_traversal_focus_node.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/icon_theme_scope.h"

#include <gtest/gtest.h>

#include <map>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::onPage;
using toolkit::Color;

class CardTest : public ::testing::Test {
protected:
    void show(toolkit::ComponentPtr content, double textScale = 1.0)
    {
        testing::showOnPage(view, std::move(content), textScale);
    }

    // A 40 × 40 leaf that reads the colours its card gives it.
    toolkit::ComponentPtr content()
    {
        return toolkit::ConstrainedBox::sized(
            40, 40, pelaxon::testing::probe([this](toolkit::BuildContext& c) {
                text = toolkit::DefaultTextStyle::of(c).style.color;
                icon = toolkit::IconThemeScope::of(c).color;
            }));
    }

    const ColorScheme scheme = testing::kitTheme()->colorScheme();
    // Both fields are declared before the view and so outlive it, since the probe in the view's
    // content writes to them.
    std::optional<Color> text;
    std::optional<Color> icon;
    toolkit::HeadlessView view{{300, 200}};
};

TEST_F(CardTest, ItsLookColoursBackgroundAndContent)
{
    const Color disabled = Color(scheme.onSurface).withAlpha(0.38);
    const auto tap = [] {};
    // The table pins which option wins. A read-only card keeps the normal colours without an
    // onTap, selected alone changes nothing checked here, and an error card without onTap keeps
    // its error background while its content fades.
    const struct {
        const char* name;
        CardOptions options;
        Argb background;
        Color icon;
        Color text;
    } cases[] = {
        {"normal",
         {.onTap = tap},
         colorIn(SurfaceLevel::Card, scheme),
         Color(scheme.primary),
         Color(scheme.onSurfaceVariant)},
        {"without onTap", {}, colorIn(SurfaceLevel::Card, scheme), disabled, disabled},
        {"read-only",
         {.readOnly = true},
         colorIn(SurfaceLevel::Card, scheme),
         Color(scheme.primary),
         Color(scheme.onSurfaceVariant)},
        {"selected",
         {.selected = true, .onTap = tap},
         colorIn(SurfaceLevel::Card, scheme),
         Color(scheme.primary),
         Color(scheme.onSurfaceVariant)},
        {"selected and filled",
         {.selected = true, .fillSelected = true, .onTap = tap},
         scheme.primary,
         Color(scheme.onPrimary),
         Color(scheme.onPrimary)},
        {"error",
         {.error = true, .onTap = tap},
         scheme.errorContainer,
         Color(scheme.onErrorContainer),
         Color(scheme.onErrorContainer)},
        {"disabled error", {.error = true}, scheme.errorContainer, disabled, disabled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardOptions options = c.options;
        // Leaves a band of bare background around the content. Its top strip runs from y 20 to 32,
        // so the pixel at (40, 25) shows the card and not the leaf.
        options.padding = toolkit::EdgeInsets::all(12);
        show(std::make_shared<Card>(options, content()));
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(text, c.text);
        // Inside the padding, clear of the corners.
        EXPECT_EQ(view.render().pixel(40, 25), c.background);
    }
}

TEST_F(CardTest, ItTakesTheLookOfAnotherThemeAboveIt)
{
    // Light comes twice so that one view is switched both ways; a colour kept from the theme
    // before would fail on the second or third pass.
    for (const Brightness brightness : {Brightness::Light, Brightness::Dark, Brightness::Light}) {
        SCOPED_TRACE(int(brightness));
        const std::shared_ptr<const ThemeData> theme = testing::kitTheme(brightness);
        const ColorScheme& colours = theme->colorScheme();
        view.setContent(onPage(
            {20, 20},
            std::make_shared<Card>(
                CardOptions{.onTap = [] {}, .padding = toolkit::EdgeInsets::all(12)}, content()),
            theme));
        view.advance(milliseconds(300));
        EXPECT_EQ(icon, Color(colours.primary));
        EXPECT_EQ(text, Color(colours.onSurfaceVariant));
        EXPECT_EQ(view.render().pixel(40, 25), colorIn(SurfaceLevel::Card, colours));
    }
}

TEST_F(CardTest, ACardMovedUnderAnotherThemeTakesItsLook)
{
    // Both passes use this one key, which lets the second pass move the existing card to its new
    // place instead of building another.
    const toolkit::GlobalKey key;
    const std::shared_ptr<const ThemeData> light = testing::kitTheme(Brightness::Light);
    const std::shared_ptr<const ThemeData> dark = testing::kitTheme(Brightness::Dark);
    for (const bool underLight : {false, true}) {
        SCOPED_TRACE(underLight);
        view.setContent(testing::underOneOf(
            light, dark, std::make_shared<Card>(CardOptions{.onTap = [] {}}, content(), key.key()),
            underLight));
        view.advance(milliseconds(300));
        const ColorScheme& colours = (underLight ? light : dark)->colorScheme();
        EXPECT_EQ(icon, Color(colours.primary));
        EXPECT_EQ(text, Color(colours.onSurfaceVariant));
    }
}

TEST_F(CardTest, ACardRebuiltUnderOtherScopesGivesItsContentWhatOneBuiltThereGives)
{
    // From scene to scene one scope changes at a time: the level, then the icon opacity, then the
    // brightness. The last step takes all three back to the first scene at once, which catches
    // anything left over.
    const struct {
        SurfaceLevel level;
        double iconOpacity;
        Brightness brightness;
    } scenes[] = {
        {SurfaceLevel::Page, 1.0, Brightness::Light}, {SurfaceLevel::Card, 1.0, Brightness::Light},
        {SurfaceLevel::Card, 0.5, Brightness::Light}, {SurfaceLevel::Card, 0.5, Brightness::Dark},
        {SurfaceLevel::Page, 1.0, Brightness::Light},
    };
    std::map<Brightness, std::shared_ptr<const ThemeData>> themes{
        {Brightness::Light, testing::kitTheme(Brightness::Light)},
        {Brightness::Dark, testing::kitTheme(Brightness::Dark)}};
    struct Given {
        QImage image;
        toolkit::TextStyle text;
        toolkit::IconThemeData icons;
    };
    // Both views go through this same code and the same 300 ms, so the one thing left to differ
    // between them is what they showed before.
    const auto scene = [&](toolkit::HeadlessView& into, const auto& at) {
        Given given;
        const auto reads = pelaxon::testing::probe([&given](toolkit::BuildContext& c) {
            given.text = toolkit::DefaultTextStyle::of(c).style;
            given.icons = toolkit::IconThemeScope::of(c);
        });
        into.setContent(
            onPage({20, 20},
                   std::make_shared<SurfaceLevelScope>(
                       at.level,
                       std::make_shared<toolkit::IconThemeScope>(
                           toolkit::IconThemeData{.opacity = at.iconOpacity},
                           std::make_shared<Card>(
                               CardOptions{.onTap = [] {}, .padding = toolkit::EdgeInsets::all(12)},
                               reads))),
                   themes[at.brightness]));
        into.pump();
        into.advance(milliseconds(300));
        given.image = into.render();
        return given;
    };
    for (std::size_t i = 0; i < std::size(scenes); ++i) {
        SCOPED_TRACE(i);
        // A new view for each scene has no earlier content and serves as the reference, while the
        // fixture's view has to update what it already holds.
        toolkit::HeadlessView fresh{{300, 200}};
        const Given rebuilt = scene(view, scenes[i]);
        const Given built = scene(fresh, scenes[i]);
        EXPECT_TRUE(rebuilt.image == built.image);
        EXPECT_TRUE(rebuilt.text == built.text);
        EXPECT_EQ(rebuilt.icons, built.icons);
    }
}

TEST_F(CardTest, OnlyAnEnabledCardCanBePressed)
{
    int taps = 0;
    // Four cards are tapped: normal and read-only, each without and with an onTap. The normal card
    // with one is the only card that may count, so the total is 1.
    for (const bool readOnly : {false, true}) {
        show(std::make_shared<Card>(CardOptions{.readOnly = readOnly}, content()));
        view.tap({40, 40});
        show(std::make_shared<Card>(CardOptions{.readOnly = readOnly, .onTap = [&taps] { ++taps; }},
                                    content()));
        view.tap({40, 40});
        view.advance(milliseconds(500));
    }
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(view.isIdle());
}

TEST_F(CardTest, AnErrorCardsFocusRingIsInTheErrorColour)
{
    show(std::make_shared<Card>(CardOptions{.error = true, .onTap = [] {}}, content()));
    view.pressKey(Qt::Key_Tab);
    view.advance(milliseconds(300));
    // The ring lies inside the shape, along its left edge.
    EXPECT_TRUE(testing::near(view.render().pixel(20, 40), scheme.error, 8));
    EXPECT_TRUE(view.isIdle());
}

TEST_F(CardTest, NestedCardsRaiseTheirLevelUpToInset)
{
    const auto padded = [](toolkit::ComponentPtr child) {
        return std::make_shared<Card>(
            CardOptions{.onTap = [] {}, .padding = toolkit::EdgeInsets::all(10)}, std::move(child));
    };
    // Each card adds 10 px a side, so the left edges lie at 20, 30, 40 and 50, and the x values
    // below hit the middle of each padding strip. The innermost card starts at y 50, so row 60
    // crosses all four.
    show(padded(padded(padded(padded(toolkit::ConstrainedBox::sized(40, 40))))));
    const QImage image = view.render();
    // Down the middle row, 10 px of padding per level from the outer card's left edge.
    const struct {
        SurfaceLevel level;
        int x;
    } probes[] = {{SurfaceLevel::Card, 25},
                  {SurfaceLevel::Block, 35},
                  {SurfaceLevel::Inset, 45},
                  {SurfaceLevel::Inset, 55}};
    // The third and fourth cards expect the same level: once Inset is reached, deeper cards stay
    // at it.
    for (const auto& probe : probes)
        EXPECT_EQ(image.pixel(probe.x, 60), colorIn(probe.level, scheme)) << probe.x;
}

TEST_F(CardTest, RightArrowEntersTheSkippedTrailingActionElseMovesOn)
{
    SkipTraversalFocusNode action("trailing action");
    toolkit::FocusNode next("next");
    // A card without a trailing component still has enterActionOnRight set, so the second pass
    // shows what the key does with nothing to enter.
    const auto card = [](toolkit::ComponentPtr trailing) {
        std::vector<toolkit::ComponentPtr> row{toolkit::ConstrainedBox::sized(40, 40)};
        if (trailing)
            row.push_back(std::move(trailing));
        toolkit::FlexOptions options;
        options.mainAxisSize = toolkit::MainAxisSize::Min;
        return std::make_shared<Card>(CardOptions{.enterActionOnRight = true, .onTap = [] {}},
                                      toolkit::Flex::row(std::move(row), options));
    };
    const auto focusable = [](toolkit::FocusNode& node) {
        toolkit::FocusOptions options;
        // The component holds a pointer to a node that the test owns. The view is a fixture member
        // and outlives the test's locals, so the content must be replaced at the end.
        options.node = &node;
        return std::make_shared<toolkit::Focus>(options, toolkit::ConstrainedBox::sized(20, 20));
    };
    // Tab lands on the card. Right must then focus exactly one of the two nodes, so the key is
    // neither swallowed nor handled twice.
    for (const bool withAction : {true, false}) {
        SCOPED_TRACE(withAction ? "with action" : "without");
        show(toolkit::Flex::column(
            {card(withAction ? focusable(action) : nullptr), focusable(next)}));
        view.pressKey(Qt::Key_Tab);
        view.pressKey(Qt::Key_Right);
        EXPECT_EQ(action.hasPrimaryFocus(), withAction);
        EXPECT_EQ(next.hasPrimaryFocus(), !withAction);
    }
    // The nodes go before the view does.
    show(toolkit::ConstrainedBox::sized(1, 1));
}

TEST_F(CardTest, InfoHeaderSpacingShrinksWithASmallTextScaleButNeverGrows)
{
    // At text scale 0.5 the edge falls from 32 to 24 and the gap from 16 to 12, to three quarters
    // and not to half. At 1.5 both keep their values for 1.0.
    const struct {
        double textScale;
        double edge;
        double gap;
    } cases[] = {{0.5, 24, 12}, {1.0, 32, 16}, {1.5, 32, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textScale);
        // Set by the probe when the header builds its action; it points into the view's content,
        // so each pass needs its own.
        toolkit::BuildContext* action = nullptr;
        const auto header = std::make_shared<InfoHeader>(
            Info{"Rules"}, std::vector<toolkit::ComponentPtr>{pelaxon::testing::probe(
                               [&action](toolkit::BuildContext& ctx) { action = &ctx; })});
        show(std::make_shared<TextScaleMeasure>(
                 toolkit::ConstrainedBox::sized(240, std::nullopt, header)),
             c.textScale);
        const double actionHeight = Measure::of(*action).headlineHeight();
        const QPointF at = action->findRenderBox()->transformTo(nullptr).map(QPointF());
        // The action is 10 px wide and ends one edge short of the 240 px header: x is 20 + 240 -
        // 32 - 10 = 218 for edge 32, and 226 for edge 24.
        EXPECT_NEAR(at.x(), 20 + 240 - c.edge - 10, 1e-9);
        // The action is centred in a band of one headline height h plus a gap above and below, and
        // the band starts edge - gap below the header's top. For edge 32 and gap 16 this gives 20
        // + 16 + (h + 22) / 2 = 47 + h / 2.
        EXPECT_NEAR(at.y(), 20 + (c.edge - c.gap) + (actionHeight + 2 * c.gap - 10) / 2, 1e-9);
    }
}

} // namespace
} // namespace lumiq
