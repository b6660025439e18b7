#pragma once

#include "toolkit/foundation/brightness.h"
#include "toolkit/gestures/gesture_settings.h"
#include "toolkit/painting/border_radius.h"
#include "toolkit/painting/edge_insets.h"

#include <QSizeF>

namespace toolkit {

// How the user moves around: with a pointer and keys (desktop), or with a directional pad only.
enum class NavigationMode { Traditional, Directional };

// What the window and platform say about the space a tree is shown in.
struct MediaFacts {
    QSizeF size;
    double devicePixelRatio = 1.0;
    // Parts of the window covered by system chrome.
    EdgeInsets padding;
    // Parts of the window covered by input surfaces; the bottom inset is the on-screen keyboard.
    EdgeInsets viewInsets;
    double textScale = 1.0;
    bool disableAnimations = false;
    Brightness platformBrightness = Brightness::Light;
    GestureSettings gestureSettings;
    NavigationMode navigationMode = NavigationMode::Traditional;
    // The desktop platforms give no such setting; tests set it.
    bool boldText = false;
    // Frames per second of the screen the window is on.
    double refreshRate = 60.0;
    // The rounding of the screen's own corners; square on desktop.
    BorderRadius displayCornerRadii;

    [[nodiscard]] double keyboardHeight() const { return viewInsets.bottom; }

    bool operator==(const MediaFacts&) const = default;
};

} // namespace toolkit
