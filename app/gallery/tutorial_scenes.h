#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kTutorialWindow{600, 720};
// The catalogue beside a guide in the fallback reader, with the gallery's margins.
inline constexpr QSizeF kTutorialsSceneSize{32 + 600 + 16 + 600, 32 + 720};
inline constexpr QSizeF kTutorialStatusWindow{400, 440};
inline constexpr QSizeF kTutorialStatusSceneSize{32 + 3 * 400 + 2 * 16, 32 + 440};

inline constexpr QSizeF kTutorialReaderStatesSceneSize{32 + 2 * 400 + 16, 32 + 440};

// The catalogue of guides, and one guide read in the application's own HTML view.
[[nodiscard]] toolkit::ComponentPtr tutorialsScene();
// The catalogue's three status blocks: empty, timed out, and the expired login.
[[nodiscard]] toolkit::ComponentPtr tutorialStatusScene();
// The web-view reader where the platform has one: without its runtime, and with a document
// too large for it.
[[nodiscard]] toolkit::ComponentPtr tutorialReaderStatesScene();

} // namespace ui::gallery
