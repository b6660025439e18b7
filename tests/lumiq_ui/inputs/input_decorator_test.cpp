/*
 * Checks how the decoration of an input is resolved and how it looks on the page. The first tests
 * call effectiveInputBorder and defaultInputPadding directly, on decorations completed by
 * withDefaults. The others mount an InputDecorator through DecoratorScene::show and measure it
 * from outside: pixels on its top edge, a coloured bar right below it, and the place of the leaf
 * that stands in for the input. Showing again in the same view changes the mounted field, so a
 * test shows the starting state, shows the next one and then advances the clock to watch the
 * transition.
 */
#include "lumiq_ui/inputs/filled_input_theme.h"
#include "lumiq_ui/inputs/input_decoration_theme.h"
#include "lumiq_ui/inputs/input_decorator.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_opacity.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::kitTheme;
using testing::near;
using toolkit::BorderSide;
using toolkit::Color;

// The static keeps the theme alive for the rest of the run, so the returned reference stays valid.
const ColorScheme& scheme()
{
    static const auto kTheme = kitTheme();
    return kTheme->colorScheme();
}

// sizeOfField looks for exactly this colour, so nothing inside a tested field may use it.
constexpr Color kMarker{0xFFFF00FF};

// Supplies the kit outline where the decoration has no border. One that is already set stays,
// which the borderless cases below depend on.
InputDecoration withDefaults(InputDecoration decoration)
{
    return decoration.applyDefaults(InputDecorationThemeData{
        .border = std::make_shared<AppInputBorder>(AppInputBorder::kitDefault())});
}

TEST(EffectiveInputBorder, ColoursTheKitOutlineByState)
{
    const ColorScheme& s = scheme();
    const struct {
        const char* name;
        bool enabled;
        bool filled;
        // Values without names stand for focused, hovered and error, in this order. The cases fix
        // the precedence: disabled beats everything, then comes error, then focus, then hover. The
        // disabled filled case sets all three flags and still gets the disabled colour and a width
        // of 1. The width is 2 just for an enabled, focused field.
        InputState state;
        Color color;
        double width;
    } cases[] = {
        {"focused", true, false, {.focused = true}, Color(s.primary), 2},
        {"focused and hovered", true, false, {true, true, false}, Color(s.primary), 2},
        {"hovered", true, false, {.hovered = true}, Color(s.onSurface), 1},
        {"idle", true, false, {}, Color(s.outline), 1},
        {"idle filled", true, true, {}, Color(s.onSurfaceVariant), 1},
        {"error focused", true, false, {true, false, true}, Color(s.error), 2},
        {"error hovered", true, false, {false, true, true}, Color(s.onErrorContainer), 1},
        {"error", true, false, {.error = true}, Color(s.error), 1},
        {"disabled filled", false, true, {true, true, true}, Color(s.onSurface).withAlpha(0.38), 1},
        {"disabled", false, false, {.focused = true}, Color(s.onSurface).withAlpha(0.12), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto border = effectiveInputBorder(
            withDefaults({.filled = c.filled, .enabled = c.enabled}), s, c.state);
        const auto* app = dynamic_cast<const AppInputBorder*>(border.get());
        // The width, colour and radius exist on the kit outline alone, so a border of another kind
        // ends the test here.
        ASSERT_TRUE(app);
        EXPECT_EQ(app->borderSide().color, c.color);
        EXPECT_DOUBLE_EQ(app->borderSide().width, c.width);
        EXPECT_EQ(app->borderRadius(), toolkit::BorderRadius::circular(16));
    }
}

TEST(EffectiveInputBorder, StateBordersWinAndABorderlessBaseNeverShowsASide)
{
    const AppInputBorder ring(BorderSide{Color(0xFF123456), 3}, toolkit::BorderRadius::circular(4));
    const InputDecoration borderless = withDefaults({.border = NoInputBorder::instance()});
    // The base decides whether there is a side at all: with a borderless one, focus, hover and
    // error give back the same shared instance and no coloured line.
    for (const InputState state : {InputState{}, InputState{.focused = true},
                                   InputState{.hovered = true}, InputState{.error = true}})
        EXPECT_EQ(effectiveInputBorder(borderless, scheme(), state), NoInputBorder::instance());

    InputDecoration overridden = borderless;
    // A border set for one state wins over the borderless base, but for that state alone: the idle
    // look two lines down is still without a border.
    overridden.focusedBorder = ring;
    EXPECT_TRUE(effectiveInputBorder(overridden, scheme(), {.focused = true})->equals(ring));
    EXPECT_EQ(effectiveInputBorder(overridden, scheme(), {}), NoInputBorder::instance());
    overridden.enabled = false;
    EXPECT_EQ(effectiveInputBorder(overridden, scheme(), {.focused = true}),
              NoInputBorder::instance())
        << "a disabled field is never focused";
}

TEST(DefaultInputPadding, FollowsTheBorderDensityAndFill)
{
    // The first and third values are the start and end insets. Density takes 4 off each of the
    // other two, 20 and 12 becoming 16 and 8. A borderless field has side insets when it is
    // filled, where the text would otherwise touch the edge of the fill, and none when it is not.
    const struct {
        const char* name;
        InputDecoration decoration;
        std::shared_ptr<const InputBorder> border;
        DirectionalInsets expected;
    } cases[] = {
        {"kit outline", {}, std::make_shared<AppInputBorder>(), {12, 20, 12, 12}},
        {"dense kit outline",
         {.isDense = true},
         std::make_shared<AppInputBorder>(),
         {12, 16, 12, 8}},
        {"collapsed", {.isCollapsed = true}, std::make_shared<AppInputBorder>(), {}},
        {"borderless filled", {.filled = true}, NoInputBorder::instance(), {12, 8, 12, 8}},
        {"borderless dense", {.isDense = true}, NoInputBorder::instance(), {0, 4, 0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(defaultInputPadding(withDefaults(c.decoration), *c.border), c.expected);
    }
}

// One decorated field 200 wide at (20, 20) on the page, around a leaf whose place it reports.
class DecoratorScene : public ::testing::Test {
protected:
    // Puts the field, 200 wide, into a column with the marker bar under it. It may be called again
    // and again on the same view. Each call pumps once and leaves the clock alone, so an animated
    // change has just begun when it returns.
    void show(InputDecorator::Options options,
              toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight)
    {
        toolkit::ComponentPtr field = std::make_shared<InputDecorator>(
            std::move(options),
            pelaxon::testing::probe([this](toolkit::BuildContext& context) { m_leaf = &context; }));
        // Read while the tree is built, so a test has to set the flag before it calls show.
        if (m_filled) {
            field = std::make_shared<FilledInputTheme>(toolkit::BorderRadius::circular(10),
                                                       toolkit::EdgeInsets::all(12), std::nullopt,
                                                       field);
        }
        // The column is as high as its children and has no gap between them, so the marker starts
        // on the row where the field ends. Stretching gives both the full width.
        field = std::make_shared<toolkit::DirectionScope>(
            direction,
            toolkit::ConstrainedBox::sized(
                200, std::nullopt,
                std::make_shared<toolkit::Flex>(
                    toolkit::FlexOptions{.direction = toolkit::Axis::Vertical,
                                         .mainAxisSize = toolkit::MainAxisSize::Min,
                                         .crossAxisAlignment =
                                             toolkit::CrossAxisAlignment::Stretch},
                    std::vector<toolkit::ComponentPtr>{
                        field, toolkit::ConstrainedBox::sized(
                                   std::nullopt, 4, toolkit::DecoratedBox::colored(kMarker))})));
        view.setContent(testing::onPage({20, 20}, std::move(field)));
        view.pump();
    }
    // The facts belong to the view and not to the content, so they hold for the calls of show that
    // follow.
    void setAnimationsOff()
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.disableAnimations = true;
        view.setMediaFacts(facts);
    }

    // The leaf's rectangle in the field's coordinates.
    [[nodiscard]] QRectF leaf() const
    {
        // Needs an earlier show: until the probe has been built there is no context to ask.
        auto* box = dynamic_cast<toolkit::RenderBox*>(m_leaf->findRenderObject());
        // Maps the leaf's origin to the root's coordinates; the field's own offset of (20, 20) on
        // the page is then taken off.
        const QPointF at = box->transformTo(nullptr).map(QPointF());
        return {at - QPointF(20, 20), box->size()};
    }
    // The height of the whole field: where the marker below it starts.
    [[nodiscard]] double sizeOfField()
    {
        const QImage image = view.render();
        // Goes down the middle of the field, 20 + 200 / 2 = 120, from its top edge. A marker found
        // at y 68 means a height of 48, and -1 says that none was found.
        for (int y = 20; y < image.height(); ++y) {
            if (image.pixel(120, y) == kMarker.toQColor().rgba())
                return y - 20;
        }
        return -1;
    }
    // The colour on the field's top edge, half way along.
    [[nodiscard]] QRgb topEdge(int row = 0) { return view.render().pixel(120, 20 + row); }
    // The opacity object at this index, parents before children and siblings in visiting order, or
    // null if there are fewer. The tree owns it, so the tests ask again after each show instead of
    // keeping the pointer.
    [[nodiscard]] toolkit::RenderOpacity* fade(int index = 0)
    {
        std::vector<toolkit::RenderOpacity*> found;
        collect(view.root().renderView(), found);
        return index < int(found.size()) ? found[index] : nullptr;
    }

    bool m_filled = false;
    toolkit::HeadlessView view{QSizeF(300, 200)};

private:
    static void collect(toolkit::RenderObject& node, std::vector<toolkit::RenderOpacity*>& found)
    {
        if (auto* opacity = dynamic_cast<toolkit::RenderOpacity*>(&node))
            found.push_back(opacity);
        node.visitChildren([&found](toolkit::RenderObject& child) { collect(child, found); });
    }

    // Set by the probe whenever it is built, and not owned here.
    toolkit::BuildContext* m_leaf = nullptr;
};

TEST_F(DecoratorScene, TheHintFadesWithTextYetKeepsItsTwoLines)
{
    const InputDecoration twoLines{.hintText = "Host name\nor address", .hintMaxLines = 2};
    show({.decoration = {.hintText = "Host"}});
    const double oneLine = sizeOfField();
    show({.decoration = twoLines});
    const double empty = sizeOfField();
    EXPECT_GT(empty, oneLine);
    ASSERT_TRUE(fade());
    EXPECT_DOUBLE_EQ(fade()->opacity(), 1.0);

    show({.decoration = twoLines, .isEmpty = false});
    // The hint must be gone after 37 ms, far less than the 200 ms that the other tests give to
    // affixes and borders.
    view.advance(milliseconds(20 + 17));
    EXPECT_DOUBLE_EQ(fade()->opacity(), 0.0);
    // The invisible hint goes on taking up its two lines, so the field does not jump when the
    // first character is typed.
    EXPECT_EQ(sizeOfField(), empty);
}

TEST_F(DecoratorScene, AffixTextsShowOnlyWithText)
{
    show({.decoration = {.prefixText = "https://"}});
    // The prefix is in the tree from the start but transparent. There is no hint here, so it is
    // the first opacity object found.
    ASSERT_TRUE(fade());
    EXPECT_DOUBLE_EQ(fade()->opacity(), 0.0);
    show({.decoration = {.prefixText = "https://"}, .isEmpty = false});
    view.advance(milliseconds(200));
    EXPECT_DOUBLE_EQ(fade()->opacity(), 1.0);
    // Without a prefix the leaf starts at 16, an inset of 12 and a gap of 4. The further 20 can
    // then come from nothing but the prefix.
    EXPECT_GT(leaf().left(), 16 + 20) << "the input follows the prefix";
}

TEST_F(DecoratorScene, AnEmptyErrorGivesTheErrorLookAndKeepsAnEmptyLine)
{
    show({.decoration = {}});
    const double plain = sizeOfField();
    EXPECT_TRUE(near(topEdge(), scheme().outline));
    // An error text that is set but empty is not the same as none: it colours the border and takes
    // up a line below the field.
    show({.decoration = {.errorText = ""}});
    view.advance(milliseconds(200));
    EXPECT_TRUE(near(topEdge(), scheme().error));
    EXPECT_EQ(plain, 48);
    EXPECT_GT(sizeOfField(), plain + 4 + 10) << "the empty line keeps its height";
}

TEST_F(DecoratorScene, FocusTurnsTheSidePrimaryAndTwoWideOverTheChromeDuration)
{
    show({.decoration = {}});
    show({.decoration = {}, .isFocused = true});
    // At 80 ms the edge must match neither end, which tells a blend from a jump. After 200 ms in
    // total the transition is over and the view has nothing left to run.
    view.advance(milliseconds(80));
    const QRgb midway = topEdge();
    EXPECT_FALSE(near(midway, scheme().outline, 8));
    EXPECT_FALSE(near(midway, scheme().primary, 8));
    view.advance(milliseconds(120));
    EXPECT_TRUE(near(topEdge(0), scheme().primary));
    // The second row is covered as well, so the line is 2 wide and grows inwards from the edge.
    EXPECT_TRUE(near(topEdge(1), scheme().primary));
    EXPECT_TRUE(view.isIdle());
}

TEST_F(DecoratorScene, WithAnimationsOffFocusShowsAtOnceWhileTheHintStillFades)
{
    setAnimationsOff();
    show({.decoration = {.hintText = "Host"}});
    show({.decoration = {.hintText = "Host"}, .isFocused = true, .isEmpty = false});
    // Read without advancing the clock. The second row is reached just by the focused width of 2,
    // so this checks the width and the colour together.
    EXPECT_TRUE(near(topEdge(1), scheme().primary));
    ASSERT_TRUE(fade());
    EXPECT_GT(fade()->opacity(), 0.0) << "the hint fades even so";
    view.advance(milliseconds(40));
    EXPECT_DOUBLE_EQ(fade()->opacity(), 0.0);
}

TEST_F(DecoratorScene, UnderAFilledThemeOnlyAFocusedFieldIsOutlined)
{
    m_filled = true;
    const ColorScheme& s = scheme();
    show({.decoration = {.errorText = "Bad"}, .isHovering = true});
    // Row 3 is past the widest line of 2 and shows the bare fill. An edge of the same colour means
    // no outline, although both an error and hovering are set.
    const QRgb fill = topEdge(3);
    EXPECT_TRUE(near(topEdge(), fill)) << "no outline, and no hover look";
    const struct {
        const char* name;
        std::optional<QString> error;
        Argb ring;
    } cases[] = {{"focused", std::nullopt, s.primary}, {"focused in error", "Bad", s.error}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show({.decoration = {.errorText = c.error}, .isFocused = true});
        // Each case starts from the look the one before has left, so the ring gets time to settle
        // on its new colour.
        view.advance(milliseconds(200));
        EXPECT_TRUE(near(topEdge(1), c.ring));
    }
}

TEST_F(DecoratorScene, InsetsFollowDensityIconsAndReadingDirection)
{
    // The desktop theme's compact density takes 8 off the height and off the icon's box.
    show({.decoration = {.isDense = true}});
    // The dense insets of 16 and 8, less 8 for the compact density, come on top of a content
    // height of 10. That makes 26, well below the 48 of a plain field.
    EXPECT_EQ(sizeOfField(), 10 + (16 + 8 - 8)) << "centred, and no minimum height";
    EXPECT_EQ(leaf().left(), 12 + 4);

    show({.decoration = {.prefixIcon = toolkit::ConstrainedBox::sized(20, 20)}});
    // The icon is 20 wide but sits in a box of 48 - 8 = 40, and the leaf follows 4 after the box,
    // at 44. The start inset of 12 plays no part.
    EXPECT_EQ(leaf().left(), 48 - 8 + 4) << "4 after the icon, whatever the insets";

    const InputDecoration lopsided{.contentPadding = DirectionalInsets{30, 10, 6, 10}};
    show({.decoration = lopsided});
    // The gap of 4 is added to the inset on both sides: 30 + 4 = 34 from the left, and 200 - 6 - 4
    // = 190 for the right edge.
    EXPECT_EQ(leaf().left(), 34);
    EXPECT_EQ(leaf().right(), 190);
    show({.decoration = lopsided}, toolkit::TextDirection::RightToLeft);
    // Read from right to left the insets swap sides: 6 + 4 = 10 on the left, and 200 - 30 - 4 =
    // 166 for the right edge.
    EXPECT_EQ(leaf().left(), 10);
    EXPECT_EQ(leaf().right(), 166);
}

} // namespace
} // namespace lumiq
