#pragma once

#include "lumiq_ui/gallery/gallery_scenes.h"

#include <QString>

#include <map>

namespace ui::gallery {

// The application's scenes by name, drawn and checked as the kit's are; every screen part
// adds its own.
[[nodiscard]] const std::map<QString, lumiq::gallery::Scene>& scenes();

} // namespace ui::gallery
