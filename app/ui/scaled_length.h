#pragma once

namespace toolkit {
class BuildContext;
}

namespace ui {

// A length that shrinks with text scaled below 1 (by half the scale's step, as the kit's
// paddings do) and never grows with larger text.
[[nodiscard]] double scaledLength(double length, toolkit::BuildContext& context);

} // namespace ui
