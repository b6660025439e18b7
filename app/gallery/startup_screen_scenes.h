#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The screen of a failed start in a wide window beside a narrow one, whose buttons stack.
[[nodiscard]] toolkit::ComponentPtr initErrorScene();
// Copies the details in both windows, so the notice shows.
void copyTheFailureDetails(toolkit::HeadlessView& view);

// The disclaimer asking for consent in a wide and a narrow window, and as the tools page opens
// it.
[[nodiscard]] toolkit::ComponentPtr disclaimerScene();
// Lets the windows' first frames and their pages settle.
void settleScreens(toolkit::HeadlessView& view);

// The restatement dialog over the narrow consent page, with a text that has gone astray.
[[nodiscard]] toolkit::ComponentPtr restatementScene();
void restateWrongly(toolkit::HeadlessView& view);

inline constexpr QSizeF kInitErrorSceneSize{32 + 1280 + 16 + 400, 32 + 720};
inline constexpr QSizeF kDisclaimerSceneSize{32 + 1280 + 16 + 600 + 16 + 600, 32 + 720};
inline constexpr QSizeF kRestatementSceneSize{32 + 600, 32 + 720};

} // namespace ui::gallery
