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
// How long a press waits before showing, so that the start of a scroll does not flash it.
inline constexpr std::chrono::milliseconds kPressTimeout{100};
// How far apart the two presses of a double tap may land, in logical pixels.
inline constexpr double kDoubleTapSlop = 100.0;
// The slowest release that still flings, and the fastest fling, in logical pixels per second.
inline constexpr double kMinFlingVelocity = 50.0;
inline constexpr double kMaxFlingVelocity = 8000.0;
// Used where the platform gives no double-click interval or caret flash time.
inline constexpr std::chrono::milliseconds kDoubleTapTimeout{300};
inline constexpr std::chrono::milliseconds kCaretFlashTime{1000};
// How far one line of a mouse wheel's scroll goes, in logical pixels; a notch scrolls the
// platform's number of lines.
inline constexpr double kWheelLinePixels = 20.0;
// Friction of a fling in a scrollable, as a drag coefficient.
inline constexpr double kFlingFriction = 0.015;
// The smallest size a tap target should have, in logical pixels.
inline constexpr double kMinTapTarget = 48.0;
// How many images a view keeps for reuse (snapshots, its own frame image), and how many bytes of
// them it may hold while nobody uses them: enough for a page transition at twice a desktop
// window's size without keeping a screenful per page ever shown.
inline constexpr int kImagePoolEntries = 8;
inline constexpr long long kImagePoolSpareBytes = 64ll * 1024 * 1024;
// How many images the painting thread keeps for groups (a fading or softly clipped subtree drawn
// apart), and how many bytes of them while no group is open: a fading window-sized page with
// a few groups nested inside it.
inline constexpr int kGroupImagePoolEntries = 4;
inline constexpr long long kGroupImagePoolSpareBytes = 24ll * 1024 * 1024;
// How many bytes of memory the images of subtrees drawn from a picture of themselves (a swaying
// card) keep for the next such image once they are gone: the cards of a window's height that a
// list scrolls out while others come in.
inline constexpr long long kRecycledImageSpareBytes = 24ll * 1024 * 1024;
// How many places of its groups a soft-clipping layer keeps masks for, and the largest mask it
// keeps, in bytes: a card's clip or a list's fading edge, not a window-sized page in motion.
inline constexpr int kKeptMasksPerLayer = 4;
inline constexpr long long kKeptMaskBytes = 4ll * 1024 * 1024;
// How many bytes the images of boundaries kept still under a motion (the page under an opening
// menu) may hold: two pages of a 1,280 by 800 window at twice its size, or one and a list in it.
inline constexpr long long kKeptStillLayerBytes = 40ll * 1024 * 1024;

} // namespace toolkit::defaults
