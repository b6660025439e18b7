#pragma once

namespace toolkit {

// How a box that listens to the pointer takes part in hit testing.
enum class HitTestBehavior {
    // Hit only where a child is hit.
    DeferToChild,
    // Hit anywhere in its bounds, hiding the boxes behind it.
    Opaque,
    // Hit anywhere in its bounds, and the boxes behind it are still tested.
    Translucent,
};

} // namespace toolkit
