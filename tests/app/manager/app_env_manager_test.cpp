#include "app/manager/app_env_manager.h"

#include "app/providers/build_switches.h"
#include "tests/app/manager/manager_fixture.h"

#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/paint_components.h"

namespace manager {
namespace {

using namespace std::chrono_literals;

// A white page that counts its taps, under the manager of a build with or without safe mode.
class AppEnvManagerTest : public manager_test::ManagerFixture {
protected:
    void show(bool safeMode)
    {
        m_state = std::make_unique<reactive::Container>(
            std::vector<reactive::Override>{
                providers::safeModeProvider.overrideWithValue(safeMode)},
            view.timers());
        toolkit::GestureCallbacks taps;
        taps.onTap = [this] { ++pageTaps; };
        mount(std::make_shared<AppEnvManager>(
            *m_state, std::make_shared<toolkit::GestureDetector>(
                          taps, toolkit::DecoratedBox::colored(toolkit::Color(0xFFFFFFFF)),
                          toolkit::HitTestBehavior::Opaque)));
        view.advance(100ms);
    }
    // The middle of the ribbon's band: inset from the top right corner.
    [[nodiscard]] QPointF ribbonCentre() const
    {
        return {800 - AppEnvManager::kCornerInset, AppEnvManager::kCornerInset};
    }

    int pageTaps = 0;
    std::unique_ptr<reactive::Container> m_state;
};

TEST_F(AppEnvManagerTest, OnlySafeModeShowsTheRibbonAndItNeverTakesAPress)
{
    struct Case {
        const char* name;
        bool safeMode;
        bool ribbon;
    };
    for (const Case& c : {Case{"safe mode", true, true}, Case{"normal", false, false}}) {
        SCOPED_TRACE(c.name);
        show(c.safeMode);
        const QImage picture = view.render();
        const QRgb atRibbon = picture.pixel(ribbonCentre().toPoint() + QPoint(6, 6));
        EXPECT_EQ(qRed(atRibbon) > qGreen(atRibbon) + 40, c.ribbon);
        EXPECT_EQ(picture.pixel(400, 300), 0xFFFFFFFFU);
        pageTaps = 0;
        view.tap(ribbonCentre());
        view.advance(300ms);
        EXPECT_EQ(pageTaps, 1);
    }
}

} // namespace
} // namespace manager
