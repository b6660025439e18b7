#include "toolkit/gallery/input_scenes.h"
#include "toolkit/gallery/scroll_scenes.h"
#include "toolkit/host/headless_view.h"

#include "tests/support/golden_check.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(InputScenes, MatchTheirGoldensInLightAndDarkAndSettle)
{
    std::map<QString, gallery::InputScene> scenes = gallery::inputScenes();
    scenes.insert(gallery::scrollScenes().begin(), gallery::scrollScenes().end());
    for (const auto& [name, scene] : scenes) {
        for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
            const QString variant = name + (brightness == Brightness::Dark ? "_dark" : "_light");
            SCOPED_TRACE(variant.toStdString());
            HeadlessView view(QSizeF(480, 320));
            MediaFacts facts = view.root().mediaFacts();
            facts.platformBrightness = brightness;
            view.setMediaFacts(facts);
            view.setContent(scene.build());
            scene.act(view);
            EXPECT_TRUE(pelaxon::testing::matchesGolden(view.render(), "toolkit/" + variant));
            // With the pointers lifted and the mouse gone, nothing stays pending once what
            // moves has settled: a page let go mid-swipe springs to rest within two seconds.
            view.mouseLeave();
            for (int finger = 0; finger < 2; ++finger)
                view.pointerUp(QPointF(1, 1), PointerDeviceKind::Touch, finger);
            view.advance(std::chrono::milliseconds(2000));
            EXPECT_TRUE(view.isIdle());
        }
    }
}

} // namespace
} // namespace toolkit
