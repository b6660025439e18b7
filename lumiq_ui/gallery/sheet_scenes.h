#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// Bottom sheets over a page: at the first detent, at the last, an expanded sheet stacked on an
// expanded one, and a sheet over a raised keyboard.
[[nodiscard]] toolkit::ComponentPtr snapSheetScene();
// A form card over a wide window.
[[nodiscard]] toolkit::ComponentPtr formSheetScene();
// A side sheet at the right edge of a wide window.
[[nodiscard]] toolkit::ComponentPtr sideSheetScene();
// A bottom sheet holding a stack of pages, its first page's tool bar under the drag handle.
[[nodiscard]] toolkit::ComponentPtr pagedSheetScene();
// Lets the sheets of a scene come in and settle.
void settleSheets(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
