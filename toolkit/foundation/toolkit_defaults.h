#pragma once

#include <chrono>

// The toolkit's tuning constants, kept together so that behaviour can be compared in one place.
namespace toolkit::defaults {

// Time between two frames while something animates.
inline constexpr std::chrono::milliseconds kFrameInterval{16};
// How far a pointer may travel before a press counts as a drag, in logical pixels.
inline constexpr double kTouchSlop = 18.0;
// How long a pointer must stay down for a long press.
inline constexpr std::chrono::milliseconds kLongPressTimeout{500};
// Friction of a fling in a scrollable, as a drag coefficient.
inline constexpr double kFlingFriction = 0.015;
// The smallest size a tap target should have, in logical pixels.
inline constexpr double kMinTapTarget = 48.0;

} // namespace toolkit::defaults
