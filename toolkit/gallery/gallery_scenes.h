#pragma once

#include "toolkit/widgets/component.h"

#include <QString>

#include <functional>
#include <map>

namespace toolkit::gallery {

// The scenes the gallery can render, by name.
[[nodiscard]] const std::map<QString, std::function<ComponentPtr()>>& scenes();

} // namespace toolkit::gallery
