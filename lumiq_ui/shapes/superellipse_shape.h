#pragma once

#include <memory>

namespace toolkit {
class ShapeBorder;
}

namespace lumiq {

// The kit's standard shape: a rounded superellipse (continuous corners) whose four corners have
// the circular radius given. Popups, cards, sheets, dialogs and buttons all take it.
[[nodiscard]] std::shared_ptr<const toolkit::ShapeBorder> superellipseShape(double radius);

// The shape of a surface that names none: square corners. One shared object, so surfaces that
// compare shapes by identity see no change from build to build.
[[nodiscard]] const std::shared_ptr<const toolkit::ShapeBorder>& squareShape();

} // namespace lumiq
