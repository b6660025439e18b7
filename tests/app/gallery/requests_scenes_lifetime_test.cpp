#include "app/gallery/requests_scenes.h"

#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"

#include <gtest/gtest.h>

namespace ui::gallery {
namespace {

// Built under the leak checker: a poll still waiting on a scene's core after the scene has gone
// would leave its coroutine frames behind, and the program fails at its exit.
TEST(RequestsScenes, APollStillOutWhenTheScenesCoreGoesEnds)
{
    {
        toolkit::HeadlessView view(kRequestsItemsSceneSize);
        view.setContent(requestsItemsScene());
        takeTheFirstPollsAndSettle(view);
    }
    reactive::MicrotaskQueue::main().drain();
}

} // namespace
} // namespace ui::gallery
