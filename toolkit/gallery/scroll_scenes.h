#pragma once

#include "toolkit/gallery/input_scenes.h"

namespace toolkit::gallery {

// "lists": four scrolling panes: a list of rows of several heights turned two wheel notches, a
// list that starts at the bottom and runs upwards, a list of rows of one fixed height turned one
// notch, and a page view held mid-swipe between its first two pages.
[[nodiscard]] const std::map<QString, InputScene>& scrollScenes();

} // namespace toolkit::gallery
