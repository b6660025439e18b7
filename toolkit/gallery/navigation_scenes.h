#pragma once

#include "toolkit/gallery/input_scenes.h"

namespace toolkit::gallery {

// "navigation": a sheet sliding up from the bottom over a fading barrier, pushed at time 0 over
// a page with a frosted strip; "overlays": blur, a snapshot, a cross-fading switcher and a badge
// shown through an overlay portal.
[[nodiscard]] const std::map<QString, InputScene>& navigationScenes();

} // namespace toolkit::gallery
