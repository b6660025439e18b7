#pragma once

#include "toolkit/gallery/input_scenes.h"

namespace toolkit::gallery {

// "text": scripts, sizes, weights, alignment, decorations and ellipsis; "editing": caret,
// selection, composing, obscured, read-only and multi-line fields.
[[nodiscard]] const std::map<QString, InputScene>& textScenes();

[[nodiscard]] InputScene editingScene();

} // namespace toolkit::gallery
