#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The pieces the profile editor and its neighbouring screens share: section headers with one
// to three actions and a loading one, selected rows, group tiles (icon, monogram, ringed), the
// dashboard switch, the "Hide IP" row, the age-key question and a reorderable list in sort
// mode.
[[nodiscard]] toolkit::ComponentPtr editorPiecesScene();
inline constexpr QSizeF kEditorPiecesSceneSize(32 + 340 + 24 + 400, 32 + 700);

} // namespace ui::gallery
