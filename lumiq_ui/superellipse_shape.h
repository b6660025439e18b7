#pragma once

#include <memory>

namespace toolkit {
class ShapeBorder;
}

namespace lumiq {

// The kit's standard shape: a rounded superellipse (continuous corners) whose four corners have
// the circular radius given. Popups, cards, sheets, dialogs and buttons all take it.
[[nodiscard]] std::shared_ptr<const toolkit::ShapeBorder> superellipseShape(double radius);

} // namespace lumiq
