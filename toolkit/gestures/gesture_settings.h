#pragma once

#include "toolkit/foundation/toolkit_defaults.h"

#include <chrono>

namespace toolkit {

// The distances and times gestures are judged by. The double-tap timeout and caret flash time
// follow the user's platform settings; the rest are the toolkit's defaults.
struct GestureSettings {
    double touchSlop = defaults::kTouchSlop;
    double doubleTapSlop = defaults::kDoubleTapSlop;
    double minFlingVelocity = defaults::kMinFlingVelocity;
    double maxFlingVelocity = defaults::kMaxFlingVelocity;
    std::chrono::milliseconds pressTimeout = defaults::kPressTimeout;
    std::chrono::milliseconds longPressTimeout = defaults::kLongPressTimeout;
    std::chrono::milliseconds doubleTapTimeout = defaults::kDoubleTapTimeout;
    // A whole on-and-off cycle of the text caret.
    std::chrono::milliseconds caretFlashTime = defaults::kCaretFlashTime;

    // The defaults with the platform's double-click interval and caret flash time.
    [[nodiscard]] static GestureSettings fromPlatform();

    bool operator==(const GestureSettings&) const = default;
};

} // namespace toolkit
