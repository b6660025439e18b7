/*
 * Checks where the safe mode ribbon is painted and that presses on it reach the page below, by
 * rendering the view and reading single pixels. show() builds a container with the safe mode
 * switch fixed and mounts the manager over a white page that counts taps. Each case then samples
 * both top corners and the middle of the picture, and taps both ribbon positions.
 */
#include "app/manager/app_env_manager.h"

#include "app/providers/build_switches.h"
#include "tests/app/manager/manager_fixture.h"

#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/paint_components.h"

namespace manager {
namespace {

using namespace std::chrono_literals;

// A white page that counts its taps, under the manager of a build with or without safe mode,
// read in the given direction.
class AppEnvManagerTest : public manager_test::ManagerFixture {
protected:
    void show(bool safeMode, toolkit::TextDirection direction)
    {
        // The manager mounted below is handed this container by reference, so it is kept in a
        // member and not in a local.
        m_state = std::make_unique<reactive::Container>(
            std::vector<reactive::Override>{
                providers::safeModeProvider.overrideWithValue(safeMode)},
            view.timers());
        toolkit::GestureCallbacks taps;
        taps.onTap = [this] { ++pageTaps; };
        mount(std::make_shared<toolkit::DirectionScope>(
            direction,
            std::make_shared<AppEnvManager>(
                *m_state, std::make_shared<toolkit::GestureDetector>(
                              taps, toolkit::DecoratedBox::colored(toolkit::Color(0xFFFFFFFF)),
                              toolkit::HitTestBehavior::Opaque))));
        view.advance(100ms);
    }
    // The middle of a ribbon's band, inset from a top corner, and a point a little way along
    // the band from it.
    [[nodiscard]] static QPointF ribbonCentre(bool right)
    {
        // The view is taken to be 800 wide. The inset is the same on both axes, which puts the
        // point on the corner's diagonal.
        return {right ? 800 - AppEnvManager::kCornerInset : AppEnvManager::kCornerInset,
                AppEnvManager::kCornerInset};
    }
    [[nodiscard]] static QPoint alongBand(bool right)
    {
        // The right band runs downwards to the right and the left band upwards, hence (6, 6) and
        // (6, -6).
        return ribbonCentre(right).toPoint() + (right ? QPoint(6, 6) : QPoint(6, -6));
    }
    // Compares two channels instead of matching an exact colour. White fails, since its red of 255
    // is not above 255 + 40.
    [[nodiscard]] static bool isRibbonRed(QRgb pixel) { return qRed(pixel) > qGreen(pixel) + 40; }

    int pageTaps = 0;
    std::unique_ptr<reactive::Container> m_state;
};

TEST_F(AppEnvManagerTest, OnlySafeModeShowsTheRibbonAtTheTopEndAndItNeverTakesAPress)
{
    using toolkit::TextDirection;
    struct Case {
        const char* name;
        bool safeMode;
        TextDirection direction;
        bool ribbonAtRight;
        bool ribbonAtLeft;
    };
    const Case cases[] = {
        {"safe mode", true, TextDirection::LeftToRight, true, false},
        {"safe mode read right to left", true, TextDirection::RightToLeft, false, true},
        {"normal", false, TextDirection::LeftToRight, false, false},
        {"normal read right to left", false, TextDirection::RightToLeft, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.safeMode, c.direction);
        const QImage picture = view.render();
        EXPECT_EQ(isRibbonRed(picture.pixel(alongBand(true))), c.ribbonAtRight);
        EXPECT_EQ(isRibbonRed(picture.pixel(alongBand(false))), c.ribbonAtLeft);
        // The middle of the page stays pure white, so the ribbon does not tint the page as a
        // whole.
        EXPECT_EQ(picture.pixel(400, 300), 0xFFFFFFFFU);
        for (const bool right : {true, false}) {
            // Reset before each tap, so that a count of 1 belongs to this tap alone. The cases
            // without a ribbon run the same taps.
            pageTaps = 0;
            view.tap(ribbonCentre(right));
            view.advance(300ms);
            EXPECT_EQ(pageTaps, 1);
        }
    }
}

} // namespace
} // namespace manager
