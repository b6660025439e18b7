#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// Connection rows of a keyed list that, once tapped, lose a row, gain one and move one.
[[nodiscard]] toolkit::ComponentPtr keyedListScene();
// A group of entries that, once tapped, folds one entry away and unfolds a new one, beside a
// side bar that hides.
[[nodiscard]] toolkit::ComponentPtr entriesScene();
// Three collapsible groups, the first opened by a tap.
[[nodiscard]] toolkit::ComponentPtr collapsibleScene();

// Taps the scene once it is shown, which starts its change.
void changeKeyedScene(toolkit::HeadlessView& view);
// Taps the first group's header.
void openFirstGroup(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
