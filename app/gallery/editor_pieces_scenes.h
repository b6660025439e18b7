#pragma once

#include "toolkit/widgets/component.h"

#include <QPointF>
#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The pieces the profile editor and its neighbouring screens share: section headers with one
// to three actions and a loading one, selected rows, group tiles (icon, monogram, ringed), the
// dashboard switch, the "Hide IP" row, the age-key question and a reorderable list in sort
// mode, one of its rows carried mid-drag by dragAnEditorPiecesRow.
[[nodiscard]] toolkit::ComponentPtr editorPiecesScene();
// The columns stand 32 from the left edge; as far from the right one, the lifted row, a little
// larger than the others, shows whole.
inline constexpr QSizeF kEditorPiecesSceneSize(32 + 340 + 24 + 400 + 32, 32 + 700);
// A point on the list's first row.
inline constexpr QPointF kEditorPiecesFirstRow(32 + 340 + 24 + 200, 32 + 60 + 15);
void dragAnEditorPiecesRow(toolkit::HeadlessView& view);

} // namespace ui::gallery
