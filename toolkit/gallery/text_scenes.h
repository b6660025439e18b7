#pragma once

#include "toolkit/gallery/input_scenes.h"

namespace toolkit::gallery {

// "text": scripts, sizes, weights, alignment, decorations and ellipsis.
[[nodiscard]] const std::map<QString, InputScene>& textScenes();

} // namespace toolkit::gallery
