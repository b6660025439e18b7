#pragma once

#include "toolkit/physics/spring_description.h"

namespace lumiq {

class SpringCurve;

// The springs of the kit's tactile motion, shared by every pressable element and the dock.
namespace springs {

// Press lift and release, pull return, dock swell on press, dock stretch return.
[[nodiscard]] const toolkit::SpringDescription& press();
// Dock lens following a dragging finger.
[[nodiscard]] const toolkit::SpringDescription& follow();
// Dock lens squash and stretch.
[[nodiscard]] const toolkit::SpringDescription& jelly();
// Pull of a pressed element towards the pointer; dock overdrag stretch (120 ms).
[[nodiscard]] const toolkit::SpringDescription& track();
// Dock hover highlight show and hide (200 ms).
[[nodiscard]] const toolkit::SpringDescription& fade();
// Dock lens lift and drop (250 ms).
[[nodiscard]] const toolkit::SpringDescription& lift();
// Dock press glow appearing (100 ms).
[[nodiscard]] const toolkit::SpringDescription& glowIn();
// Dock press glow fading and spreading (500 ms).
[[nodiscard]] const toolkit::SpringDescription& glowOut();
// Dock hover highlight travel, item lean, lens lean (260 ms, bounce 0.18).
[[nodiscard]] const toolkit::SpringDescription& hover();
// Dock lens travelling to a selected item (400 ms, bounce 0.15).
[[nodiscard]] const toolkit::SpringDescription& travel();
// Hover swell of pressable elements and of the dock (500 ms, bounce 0.32).
[[nodiscard]] const toolkit::SpringDescription& settle();

// Alert dialogs and form sheets: the 275 ms critically damped spring over 0.404 s.
[[nodiscard]] const SpringCurve& alertCurve();

} // namespace springs

// The kit's soft limit for pulls and overdrag: grows like 0.55·distance near 0 and approaches
// `limit` without reaching it; odd in `distance`.
[[nodiscard]] double rubberBand(double distance, double limit);

} // namespace lumiq
