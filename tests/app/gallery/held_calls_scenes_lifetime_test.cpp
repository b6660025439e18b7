#include "app/gallery/gallery_scenes.h"

#include "tests/support/lumiq_ui/scene_goldens.h"

#include <gtest/gtest.h>

namespace ui::gallery {
namespace {

// Built under the leak checker: these scenes hold calls open (panel requests, latency tests, a
// subscription sync, a pull's refresh, a read of the database) so that they draw their loading
// states. A call still held once its scene has gone would leave the coroutines awaiting it
// behind, and the program fails at its exit.
TEST(HeldCallsScenes, TheCallsASceneHoldsOpenEndWithTheScene)
{
    for (const char* name : {"icon-picker-loading", "panel-nodes-loading", "panel-nodes-testing",
                             "panel-refresh", "plans-loading"}) {
        SCOPED_TRACE(name);
        const lumiq::gallery::Scene& scene = scenes().at(name);
        (void)lumiq::testing::renderScene(scene, lumiq::Brightness::Light);
    }
}

} // namespace
} // namespace ui::gallery
