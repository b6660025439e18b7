#pragma once

#include "toolkit/foundation/brightness.h"
#include "toolkit/painting/edge_insets.h"

#include <QSizeF>

namespace toolkit {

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

    [[nodiscard]] double keyboardHeight() const { return viewInsets.bottom; }

    bool operator==(const MediaFacts&) const = default;
};

} // namespace toolkit
