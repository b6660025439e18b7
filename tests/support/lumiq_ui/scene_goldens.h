#pragma once

#include "lumiq_ui/gallery/gallery_scenes.h"

#include "tests/support/drain_idle.h"
#include "tests/support/golden_check.h"

#include "toolkit/host/headless_view.h"

#include <gtest/gtest.h>

#include <chrono>

namespace lumiq::testing {

// A scene rendered at a moment after its input; whether anything still runs is checked once
// the scene has had a second to settle.
struct SceneRender {
    QImage image;
    bool idle;
};

// What the scene left under way when it went (a call it held open to show a loading state,
// now cancelled; a read on a worker) has ended by the return, so its waiters have finished and
// freed their frames, and nothing of it reaches the next scene.
[[nodiscard]] inline SceneRender renderScene(const gallery::Scene& scene, Brightness brightness,
                                             int time = 0, double ratio = 1.0)
{
    SceneRender result{QImage(), false};
    {
        toolkit::HeadlessView view(scene.size, ratio);
        view.setContent(gallery::inTheme(gallery::galleryTheme(brightness, gallery::kDefaultSeed),
                                         scene.build()));
        if (scene.act)
            scene.act(view);
        result.image = view.renderAt(std::chrono::milliseconds(time));
        view.advance(std::chrono::milliseconds(1000));
        result.idle = view.isIdle();
    }
    test_support::drainIdle();
    return result;
}

// Every scene, in each of its brightnesses, at each moment of its filmstrip and each of its ratios,
// matches its golden under `folder` ("lumiq_ui/") and comes to rest unless it keeps moving.
inline void expectScenesMatchGoldens(const std::map<QString, gallery::Scene>& scenes,
                                     const QString& folder)
{
    for (const auto& [name, scene] : scenes) {
        for (const Brightness brightness : scene.brightnesses) {
            const QString variant = name + (brightness == Brightness::Dark ? "_dark" : "_light");
            const std::vector<int> moments =
                scene.filmstrip.empty() ? std::vector<int>{-1} : scene.filmstrip;
            for (const int moment : moments) {
                for (const double ratio : scene.devicePixelRatios) {
                    const QString frame =
                        (moment < 0 ? variant : variant + "_" + QString::number(moment)) +
                        (ratio == 1.0 ? QString() : "@" + QString::number(ratio) + "x");
                    SCOPED_TRACE(frame.toStdString());
                    const SceneRender result = renderScene(
                        scene, brightness, scene.filmstripFrom + std::max(moment, 0), ratio);
                    EXPECT_TRUE(scene.keepsMoving || result.idle);
                    EXPECT_TRUE(pelaxon::testing::matchesGolden(result.image, folder + frame));
                }
            }
        }
    }
}

} // namespace lumiq::testing
