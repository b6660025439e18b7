#pragma once

#include "toolkit/animation/cubic_bezier.h"

namespace toolkit {

class Curve;

// The shared easing curves, each a process-wide constant.
namespace curves {

[[nodiscard]] const Curve& linear();
[[nodiscard]] const CubicBezier& easeIn();
[[nodiscard]] const CubicBezier& easeOut();
[[nodiscard]] const CubicBezier& easeInOut();
[[nodiscard]] const CubicBezier& easeInCubic();
[[nodiscard]] const CubicBezier& easeOutCubic();
[[nodiscard]] const CubicBezier& easeInOutCubic();
[[nodiscard]] const CubicBezier& easeOutBack();
[[nodiscard]] const CubicBezier& standardDecelerate();
[[nodiscard]] const CubicBezier& standardAccelerate();
[[nodiscard]] const CubicBezier& emphasizedDecelerate();
// The legacy standard easing of input chrome.
[[nodiscard]] const CubicBezier& fastOutSlowIn();
// Overshoots 1 and rings about it with a shrinking swing before it settles: a badge that pops in.
[[nodiscard]] const Curve& elasticOut();

} // namespace curves
} // namespace toolkit
