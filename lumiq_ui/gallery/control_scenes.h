#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// Every button kind in its enabled, disabled and selected states, compact themes and bar actions.
[[nodiscard]] toolkit::ComponentPtr buttonScene();
// Card looks, nested cards and an information header.
[[nodiscard]] toolkit::ComponentPtr cardScene();
// List rows with their parts, stacked lines, top alignment and right-to-left text.
[[nodiscard]] toolkit::ComponentPtr rowScene();
// The caption symbols and an animated glyph that fills in when pressed.
[[nodiscard]] toolkit::ComponentPtr captionGlyphScene();
// Selects the animated glyph of the caption scene.
void selectGlyph(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
