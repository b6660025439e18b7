// The glass box's header needs the whole path type.
#include <QPainterPath>

#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/glass/render_liquid_glass.h"
#include "lumiq_ui/toggles/switch.h"
#include "lumiq_ui/toggles/switch_theme.h"

#include "tests/lumiq_ui/toggles/toggle_scene.h"

#include "toolkit/widgets/direction_scope.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// The switch sits at (20, 20): its 52 × 32 track spans x 24 to 76, its off thumb is centred
// at x 40 and its on thumb at x 60.
constexpr double kOffX = 40;
// The travel is therefore 20, and right to left the two centres change places. With the padded
// 48-high box the track runs from y 28 to 60, which is why the tests press at y 44.
constexpr double kOnX = 60;

// Shows one Switch and stands in for its owner. A request to change is only recorded; the switch
// gets a new value when a test calls show or acceptChange. Showing again in the same view updates
// the switch already there, so its animations run on from where they were, while fresh starts over
// at rest.
class SwitchTest : public ::testing::Test {
protected:
    // The settings of a case apart from its value. The defaults give an enabled, padded,
    // left-to-right switch without glass or a theme of its own.
    struct Look {
        bool rtl = false;
        bool glass = false;
        bool shrinkWrap = false;
        bool enabled = true;
        std::shared_ptr<const SwitchThemeData> measures = {};
    };

    SwitchTest() { fresh(); }
    // A new view, so that no switch state carries over from an earlier case.
    void fresh()
    {
        view.reset();
        view.emplace(QSizeF(200, 120));
        // Requests belong to the view they were made in, so they go with it.
        changes.clear();
    }
    void show(bool value) { show(value, Look{}); }
    void show(bool value, Look look)
    {
        // Remembered so that acceptChange can change the value and nothing else.
        m_look = look;
        SwitchOptions options{.value = value};
        // Leaving onChanged unset is what disables the switch.
        if (look.enabled)
            options.onChanged = [this](bool next) { changes.push_back(next); };
        toolkit::ComponentPtr content = std::make_shared<Switch>(std::move(options));
        content = std::make_shared<toolkit::DirectionScope>(
            look.rtl ? toolkit::TextDirection::RightToLeft : toolkit::TextDirection::LeftToRight,
            std::move(content));
        if (look.glass)
            content = std::make_shared<LiquidGlassScope>(true, std::nullopt, std::move(content));
        if (look.measures)
            content = std::make_shared<SwitchTheme>(look.measures, std::move(content));
        ThemeOptions theme;
        // The same scheme the tests take their expected colours from, so rendered pixels can be
        // compared with it.
        theme.colorScheme = scheme;
        theme.tapTargetSize = look.shrinkWrap ? TapTargetSize::ShrinkWrap : TapTargetSize::Padded;
        view->setContent(testing::onPage({20, 20}, std::move(content), ThemeData::create(theme)));
        view->pump();
    }
    // The owner takes the last change asked for, as a settings row does.
    void acceptChange()
    {
        // Guards the call to back, which needs at least one request.
        ASSERT_FALSE(changes.empty());
        show(changes.back(), m_look);
    }

    // The page's background is already left out, so the track comes first and the thumb, painted
    // over it, second. Both are measured anew on each call and follow a running animation.
    QRectF track() { return testing::decoratedRects(*view).at(0); }
    QRectF thumb() { return testing::decoratedRects(*view).at(1); }
    QPointF thumbCentre() { return thumb().center(); }
    // The middle of the default track, 24 + 52 / 2 = 50, and 2 below its top edge. A resting thumb
    // is 24 high in a track of 32 and leaves 4 free above it.
    QRgb trackPixel() { return view->render().pixel(50, int(track().top()) + 2); }

    // A drag that ends `by` from where it started, first passing the slop that decides it is a
    // drag at all.
    void drag(double by)
    {
        // Taken once before the press, because the thumb moves and grows during the drag and later
        // positions must not shift with it.
        const QPointF start = thumbCentre();
        view->pointerDown(start);
        view->advance(milliseconds(16));
        // The 19 goes the same way as the drag. A shorter drag then comes back: for 14 the pointer
        // goes to 19 and returns by 5 before the release.
        view->pointerMove(start + QPointF(by < 0 ? -19 : 19, 0));
        view->advance(milliseconds(16));
        view->pointerMove(start + QPointF(by, 0));
        view->advance(milliseconds(16));
        view->pointerUp(start + QPointF(by, 0));
        view->pump();
    }

    const ColorScheme scheme = testing::kitTheme()->colorScheme();
    std::vector<bool> changes;
    // Optional so that fresh can put a new view in its place within one test.
    std::optional<toolkit::HeadlessView> view;
    Look m_look;
};

TEST_F(SwitchTest, ATapAsksOnceAndARefusedChangeOnlyPulsesThePress)
{
    show(false);
    EXPECT_EQ(thumb().size(), QSizeF(24, 24));
    view->pointerDown({kOffX, 44});
    view->advance(milliseconds(300));
    EXPECT_EQ(thumb().size(), QSizeF(40, 40));
    view->pointerUp({kOffX, 44});
    view->pump();
    EXPECT_EQ(changes, std::vector<bool>{true});

    // The owner keeps the value: the thumb stays off, enlarged for 200 ms, then shrinks in 150.
    view->advance(milliseconds(199));
    EXPECT_EQ(thumb().size(), QSizeF(40, 40));
    EXPECT_DOUBLE_EQ(thumbCentre().x(), kOffX);
    // Now 299 ms after the release: 200 of holding and 99 of the 150 of shrinking, so the size
    // must lie between the two. The next 100 passes the end at 350.
    view->advance(milliseconds(100));
    EXPECT_GT(thumb().width(), 24);
    EXPECT_LT(thumb().width(), 40);
    view->advance(milliseconds(100));
    EXPECT_EQ(thumb().size(), QSizeF(24, 24));
    EXPECT_DOUBLE_EQ(thumbCentre().x(), kOffX);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(view->isIdle());
}

TEST_F(SwitchTest, ADragPastHalfwayTurnsItOnAndOneShortOfItSpringsBack)
{
    // Halfway is 10 of the travel of 20. A drag of 14 reaches 0.7 and asks for the change, one of
    // 7 reaches 0.35 and does not. Right to left the on end lies to the left, so 14 to the right
    // leads away from it.
    const struct {
        const char* name;
        bool rtl;
        double by;
        std::vector<bool> asked;
    } cases[] = {
        {"two thirds across", false, 14, {true}},
        {"a third across", false, 7, {}},
        {"two thirds to the left, right to left", true, -14, {true}},
        {"two thirds to the right, right to left", true, 14, {}},
    };
    for (const auto& c : cases) {
        fresh();
        show(false, {.rtl = c.rtl});
        const double off = c.rtl ? kOnX : kOffX;
        EXPECT_DOUBLE_EQ(thumbCentre().x(), off) << c.name;
        drag(c.by);
        EXPECT_EQ(changes, c.asked) << c.name;
        // Only a drag that asked for a change gets a new value; otherwise the switch is left to
        // spring back by itself.
        if (!changes.empty())
            acceptChange();
        view->advance(milliseconds(600));
        const double on = c.rtl ? kOffX : kOnX;
        EXPECT_NEAR(thumbCentre().x(), c.asked.empty() ? off : on, 1e-9) << c.name;
        EXPECT_EQ(thumb().size(), QSizeF(24, 24)) << c.name;
        EXPECT_TRUE(view->isIdle()) << c.name;
    }
}

TEST_F(SwitchTest, AChangeFromOutsideOvershootsWhileTheTrackFollowsTheRawTravel)
{
    const QRgb primary = toolkit::Color(scheme.primary).argb();
    for (const bool enabled : {true, false}) {
        fresh();
        show(false, {.enabled = enabled});
        // The second show in the same view changes the value without a touch, which starts the
        // animation.
        show(true, {.enabled = enabled});
        double furthest = 0;
        double widest = 0;
        QRgb trackAtFurthest = 0;
        // Samples 600 ms in steps of 25, keeping the furthest centre and the greatest width seen,
        // as the overshoot lasts only a few frames.
        for (int frame = 1; frame <= 24; ++frame) {
            view->advance(milliseconds(25));
            if (thumbCentre().x() > furthest) {
                furthest = thumbCentre().x();
                trackAtFurthest = trackPixel();
            }
            widest = std::max(widest, thumb().width());
        }
        // Past its end the thumb has gone, while the track is still on its way to the on colour.
        if (enabled) {
            EXPECT_FALSE(testing::near(trackAtFurthest, primary, 3));
        }
        // Beyond the resting place by more than half a pixel at some frame, yet exactly on it at
        // the end.
        EXPECT_GT(furthest, kOnX + 0.5) << enabled;
        EXPECT_DOUBLE_EQ(thumbCentre().x(), kOnX) << enabled;
        // Only an enabled switch shows the press pulse a tap would.
        if (enabled) {
            EXPECT_GT(widest, 40);
        } else {
            // A thumb that travels without a press still widens, but to no more than 34; the tiny
            // margin is for rounding.
            EXPECT_LE(widest, 34 + 1e-9);
        }
    }
}

TEST_F(SwitchTest, WithoutOnChangedItIgnoresTapsDragsAndKeys)
{
    show(false, {.enabled = false});
    view->hover({kOffX, 44});
    view->pump();
    EXPECT_NE(view->cursor(), toolkit::MouseCursor::Click);
    view->tap({kOffX, 44});
    view->advance(milliseconds(100));
    EXPECT_EQ(thumb().size(), QSizeF(24, 24));
    // Far enough to turn on an enabled switch, as 14 is past half of the travel.
    drag(14);
    view->advance(milliseconds(100));
    EXPECT_DOUBLE_EQ(thumbCentre().x(), kOffX);
    view->pressKey(Qt::Key_Tab);
    view->pressKey(Qt::Key_Space);
    view->advance(milliseconds(100));
    EXPECT_EQ(thumb().size(), QSizeF(24, 24));
    // Disabled colours: the track is on-surface-tinted at 12 %, over the white page.
    const toolkit::Color faint = toolkit::Color(scheme.onSurface).withAlpha(0.12);
    // The tint laid over white, channel by channel: 1 - a + a * c. With a at 0.12 a channel of 0
    // comes out as 0.88 and one of 1 stays 1.
    const QColor expected =
        QColor::fromRgbF(1 - faint.opacity() + faint.opacity() * faint.toQColor().redF(),
                         1 - faint.opacity() + faint.opacity() * faint.toQColor().greenF(),
                         1 - faint.opacity() + faint.opacity() * faint.toQColor().blueF());
    EXPECT_TRUE(testing::near(trackPixel(), expected.rgb(), 3));

    // Enabled, the same keys ask for the change.
    fresh();
    // Shown in a new view, so the hover and focus from the disabled part do not count here.
    show(false);
    view->hover({kOffX, 44});
    view->pump();
    EXPECT_EQ(view->cursor(), toolkit::MouseCursor::Click);
    view->pressKey(Qt::Key_Tab);
    view->pressKey(Qt::Key_Space);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST(SwitchLook, ADisabledTrackStandsOutOfItsSurfaceInLightAndDarkThemes)
{
    for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
        const auto theme = testing::kitTheme(brightness);
        // Both values are tried without onChanged, so each is the disabled look.
        for (const bool value : {false, true}) {
            SCOPED_TRACE(std::string(brightness == Brightness::Dark ? "dark" : "light") +
                         (value ? ", on" : ", off"));
            // The switch gets a backing in the theme's surface colour, so the track is compared
            // with that and not with the page.
            toolkit::HeadlessView view(QSizeF(100, 88));
            view.setContent(
                testing::onPage({20, 20},
                                toolkit::DecoratedBox::colored(
                                    toolkit::Color(theme->colorScheme().surface),
                                    std::make_shared<Switch>(SwitchOptions{.value = value})),
                                theme));
            view.pump();
            const QImage image = view.render();
            // Inside the switch's box but beside its track, and on the track above the thumb.
            const QColor surface = image.pixelColor(22, 22);
            const QColor track = image.pixelColor(50, 30);
            // The largest difference in a single channel, on the scale of 0 to 255; a difference
            // in hue alone counts too.
            const int contrast = std::max({std::abs(track.red() - surface.red()),
                                           std::abs(track.green() - surface.green()),
                                           std::abs(track.blue() - surface.blue())});
            EXPECT_GE(contrast, 16);
        }
    }
}

// A scheme may keep its outline for faint card borders, nearly the colour of the track; the off
// thumb must still show which way the switch stands.
TEST(SwitchLook, AnOffThumbStandsOutOfItsTrackWhateverTheOutline)
{
    // The pair holds the outline first and the track's colour second; without one the kit's own
    // scheme is used as it is.
    struct Case {
        const char* name;
        Brightness brightness;
        std::optional<std::pair<Argb, Argb>> borderOutlineOnTrack;
    };
    const Case cases[] = {
        {"kit light", Brightness::Light, std::nullopt},
        {"kit dark", Brightness::Dark, std::nullopt},
        {"faint border outline, light", Brightness::Light, {{0xFFDEDEDE, 0xFFE2E2E2}}},
        {"faint border outline, dark", Brightness::Dark, {{0xFF23262F, 0xFF171A22}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so replacing its colours leaves the kit's theme as it was for the other cases.
        ColorScheme scheme = testing::kitTheme(c.brightness)->colorScheme();
        if (c.borderOutlineOnTrack) {
            scheme.outline = c.borderOutlineOnTrack->first;
            scheme.surfaceContainerHighest = c.borderOutlineOnTrack->second;
        }
        ThemeOptions theme;
        theme.colorScheme = scheme;
        toolkit::HeadlessView view(QSizeF(100, 88));
        // The empty callback is enough to make the switch enabled, which gives it the enabled
        // colours.
        view.setContent(testing::onPage(
            {20, 20},
            std::make_shared<Switch>(SwitchOptions{.value = false, .onChanged = [](bool) {}}),
            ThemeData::create(theme)));
        view.pump();
        const QImage image = view.render();
        // The off thumb's centre, and the track beyond the thumb's reach.
        const QColor thumb = image.pixelColor(int(kOffX), 44);
        // The resting off thumb ends at x 52 and the track at 76, so 66 shows bare track at the
        // same height.
        const QColor track = image.pixelColor(66, 44);
        const int contrast =
            std::max({std::abs(thumb.red() - track.red()), std::abs(thumb.green() - track.green()),
                      std::abs(thumb.blue() - track.blue())});
        // A thumb painted in the plain outline would fail here: the light pair differs by 4 in
        // each channel and the dark one by 13 at most.
        EXPECT_GE(contrast, 48);
    }
}

TEST_F(SwitchTest, ShrinkWrappedItIsFortyHighAroundTheSameTrack)
{
    show(false);
    EXPECT_EQ(track(), QRectF(24, 28, 52, 32));
    show(false, {.shrinkWrap = true});
    // The track is centred in the box's height: (48 - 32) / 2 puts it 8 below y 20, and (40 - 32)
    // / 2 only 4.
    EXPECT_EQ(track(), QRectF(24, 24, 52, 32));
    EXPECT_DOUBLE_EQ(thumbCentre().y(), 40);
}

TEST_F(SwitchTest, ASwitchThemeMeasuresTheBoxTheTrackAndTheThumb)
{
    auto measures = std::make_shared<SwitchThemeData>();
    measures->width = 80;
    measures->trackSize = {60, 36};
    measures->thumbSize = {28, 28};
    show(false, {.measures = measures});
    // The 80 × 48 box at (20, 20) centres the track; the thumb rests half the track's height in.
    EXPECT_EQ(track(), QRectF(30, 26, 60, 36));
    // Half of the track's height is 18, so the centre lies at 30 + 18 = 48 and the 28-wide thumb
    // starts at 34. Vertically it is centred on 44, which gives 30.
    EXPECT_EQ(thumb(), QRectF(34, 30, 28, 28));
    // A new view shows the on thumb at rest at once; in the old one it would still be travelling
    // from off.
    fresh();
    show(true, {.measures = measures});
    // The same 18 measured from the far end: 30 + 60 - 18.
    EXPECT_DOUBLE_EQ(thumbCentre().x(), 72);
}

TEST_F(SwitchTest, WithGlassOnThePressedThumbIsAGlassLens)
{
    // Counts the glass boxes in whichever view is current at the call, so it stays usable after
    // fresh.
    const auto glassThumbs = [this] {
        std::vector<RenderLiquidGlass*> found;
        testing::collectRender(view->root().renderView(), found);
        return found.size();
    };
    show(false, {.glass = true});
    EXPECT_EQ(glassThumbs(), 0u);
    view->pointerDown({kOffX, 44});
    view->advance(milliseconds(150));
    EXPECT_EQ(glassThumbs(), 1u);
    view->pointerUp({kOffX, 44});
    // Long enough for the held press and the shrinking after it to finish, after which the lens
    // has to be gone.
    view->advance(milliseconds(600));
    EXPECT_EQ(glassThumbs(), 0u);

    fresh();
    show(false);
    view->pointerDown({kOffX, 44});
    view->advance(milliseconds(150));
    // The press did take effect, so the missing lens below is due to the missing glass scope and
    // not to a lost press.
    EXPECT_GT(thumb().width(), 24);
    EXPECT_EQ(glassThumbs(), 0u);
    view->pointerUp({kOffX, 44});
}

} // namespace
} // namespace lumiq
