#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// Three panes of rows with the kit scrollbar: at rest, hovered, and dragged with its pill.
[[nodiscard]] toolkit::ComponentPtr scrollbarScene();
void hoverAndDragScrollbars(toolkit::HeadlessView& view);
// A card of text and pill placeholders while its values load.
[[nodiscard]] toolkit::ComponentPtr skeletonScene();
// Rate charts: two busy histories, a quiet one under the floor and a short one.
[[nodiscard]] toolkit::ComponentPtr lineChartScene();
// Three tabbed pages under a tab strip whose underline follows the swipe.
[[nodiscard]] toolkit::ComponentPtr tabViewScene();
void swipeTabViewHalfway(toolkit::HeadlessView& view);
// The fade, fade-and-scale and fade-through boxes and the expand chevron, switched by a tap.
[[nodiscard]] toolkit::ComponentPtr fadeBoxesScene();
void switchFadeBoxes(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
