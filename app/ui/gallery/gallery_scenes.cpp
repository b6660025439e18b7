/*
 * Keeps the gallery's scenes by name in one map, built on the first call and shared afterwards.
 */
#include "app/ui/gallery/gallery_scenes.h"

#include "app/ui/gallery/frame_scenes.h"

namespace ui::gallery {

const std::map<QString, lumiq::gallery::Scene>& scenes()
{
    static const std::map<QString, lumiq::gallery::Scene> kScenes{
        {"frame", {frameScene, {1320, 520}}},
    };
    return kScenes;
}

} // namespace ui::gallery
