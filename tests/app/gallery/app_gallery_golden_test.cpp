#include "app/gallery/gallery_scenes.h"

#include "tests/support/lumiq_ui/scene_goldens.h"

#include <gtest/gtest.h>

namespace ui::gallery {
namespace {

TEST(AppGallery, ScenesMatchTheirGoldensInLightAndDarkAndRestIdle)
{
    lumiq::testing::expectScenesMatchGoldens(scenes(), "app/");
}

} // namespace
} // namespace ui::gallery
