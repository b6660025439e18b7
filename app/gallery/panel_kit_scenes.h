#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kPanelKitSceneSize(1268, 684);
inline constexpr QSizeF kPanelFrameWideSceneSize(1280, 720);
inline constexpr QSizeF kPanelFrameNarrowSceneSize(600, 720);
inline constexpr QSizeF kPanelFeedbackSceneSize(1100, 640);

// The panel's page body in each of its states (retrying, loading, data, error), its three
// skeletons and its spinner, in the brand theme.
[[nodiscard]] toolkit::ComponentPtr panelKitScene();
// A panel page frame with its bottom bar on a wide window: the content held at 760, centred.
[[nodiscard]] toolkit::ComponentPtr panelFrameWideScene();
// The same frame on a 600 wide window, its main action busy.
[[nodiscard]] toolkit::ComponentPtr panelFrameNarrowScene();
// Toasts of every tone, one with a title, and the confirmation plain, destructive and with an
// icon.
[[nodiscard]] toolkit::ComponentPtr panelFeedbackScene();

} // namespace ui::gallery
