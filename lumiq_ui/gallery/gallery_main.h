#pragma once

#include "lumiq_ui/gallery/gallery_scenes.h"

namespace lumiq::gallery {

// The gallery program over a map of scenes: renders the named scene to a PNG file.
//   <program> <scene> [--theme light|dark] [--seed 0xFF6750A4] [--size 480x320] [--dpr 2]
//             [--time 200] [--out scene.png] | --list
int runGallery(int argc, char** argv, const std::map<QString, Scene>& (*scenes)());

} // namespace lumiq::gallery
