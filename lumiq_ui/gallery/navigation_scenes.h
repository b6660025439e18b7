#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// A phone-sized navigator on a list of profiles with a bar of a title and two actions; tapping
// the list pushes a profile's card page, whose bar shares one action with the list's bar (same
// glyph, same place) and swaps the other.
[[nodiscard]] toolkit::ComponentPtr cardPushScene();
// Taps the list, which pushes the profile page.
void pushCard(toolkit::HeadlessView& view);
// Pushes the profile page, lets it settle, then drags it back past half its width and lets go
// at `kDragBackRelease`.
void dragCardBack(toolkit::HeadlessView& view);
// The moment the drag of `dragCardBack` lets go, which its filmstrip counts from.
constexpr int kDragBackRelease = 1200;

// A page whose content fades through to another: tapping it swaps the overview for the
// traffic panel.
[[nodiscard]] toolkit::ComponentPtr fadeThroughScene();
void swapPanel(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
