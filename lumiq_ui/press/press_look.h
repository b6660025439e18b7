#pragma once

namespace lumiq {

// How a press surface shows that it is pressed.
enum class PressLook {
    // An ink colour over the background, held while the pointer is down and faded out linearly;
    // on Android themes a tap also starts a sparkle.
    Ink,
    // Nothing is painted; the states are still reported.
    None,
    // The whole surface, content included, is dimmed (light) or lifted towards white (dark) at
    // once, and fades back with an ease.
    Tint,
};

} // namespace lumiq
