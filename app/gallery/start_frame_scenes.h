#pragma once

#include <functional>
#include <string>

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace reactive {
class Container;
}

namespace ui::gallery {

// The frame the program starts with, built as the running program builds it, in a window of
// the given size: fresh settings in the look's locale and in the brightness of the theme around
// it, no profile yet, the managers that draw and the home page on its first section. The window
// it drives reports a plain, unpinned window.
struct StartFrameLook {
    bool floatingNavigationBar = true;
    // The locale setting the frame starts with.
    std::string locale = "en";
    // Told the state container the frame runs over, for scenes that change it once shown.
    std::function<void(reactive::Container&)> onContainer = {};
};
[[nodiscard]] toolkit::ComponentPtr startFrame(QSizeF windowSize, StartFrameLook look = {});

// The start frame in a wide window beside a narrow one.
[[nodiscard]] toolkit::ComponentPtr startFrameScene();

inline constexpr QSizeF kStartFrameWide{1280, 720};
inline constexpr QSizeF kStartFrameNarrow{600, 720};
inline constexpr double kStartFrameGap = 16;
// Both windows and the gallery's margins.
inline constexpr QSizeF kStartFrameSceneSize{32 + 1280 + 16 + 600, 32 + 720};

} // namespace ui::gallery
