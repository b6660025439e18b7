/*
 * Compares navigation and overlay scenes with golden images at chosen moments of their
 * transitions, in both brightnesses. Each frame gets a fresh view, so that no animation or state
 * carries over from an earlier moment. Once the picture is taken, time runs on to check that the
 * scene comes to rest.
 */
#include "toolkit/gallery/navigation_scenes.h"
#include "toolkit/host/headless_view.h"

#include "tests/support/golden_check.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// time is in milliseconds and is both the moment rendered and the last part of the golden's name,
// as in "navigation_dark_200".
struct Frame {
    const char* scene;
    int time;
};

TEST(NavigationScenes, MatchTheirGoldensInLightAndDarkThroughTheTransition)
{
    const Frame frames[] = {{"navigation", 0},
                            {"navigation", 100},
                            {"navigation", 200},
                            {"navigation", 400},
                            {"overlays", 150}};
    for (const Frame& frame : frames) {
        for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
            const QString variant = QString("%1_%2_%3")
                                        .arg(frame.scene)
                                        .arg(brightness == Brightness::Dark ? "dark" : "light")
                                        .arg(frame.time);
            SCOPED_TRACE(variant.toStdString());
            const gallery::InputScene& scene = gallery::navigationScenes().at(frame.scene);
            HeadlessView view(QSizeF(480, 320));
            MediaFacts facts = view.root().mediaFacts();
            facts.platformBrightness = brightness;
            // The brightness is set before the content, so the scene is built with it from the
            // start.
            view.setMediaFacts(facts);
            view.setContent(scene.build());
            scene.act(view);
            EXPECT_TRUE(pelaxon::testing::matchesGolden(
                view.renderAt(std::chrono::milliseconds(frame.time)), "toolkit/" + variant));
            // Time enough for a transition caught midway to finish; only then must nothing be
            // pending.
            view.advance(std::chrono::milliseconds(1000));
            EXPECT_TRUE(view.isIdle()) << "something still runs once the scene has settled";
        }
    }
}

} // namespace
} // namespace toolkit
