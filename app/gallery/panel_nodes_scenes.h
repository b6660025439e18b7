#pragma once

#include "toolkit/widgets/component.h"

#include <QPointF>
#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// A desktop window's content area beside a phone's, with the gallery's margins.
inline constexpr QSizeF kPanelNodesSceneSize{32 + 1280 + 16 + 600, 32 + 720};
// Two phone windows side by side; the second's group menu button, which the scene opens.
inline constexpr QSizeF kPanelNodesPagedSceneSize{32 + 600 + 16 + 600, 32 + 720};
inline constexpr QPointF kPanelNodesGroupMenuButton{16 + 600 + 16 + 600 - 16 - 20, 16 + 80};
// The header's group test button of the phone window beside the desktop one.
inline constexpr QPointF kPanelNodesHeaderTestButton{16 + 1280 + 16 + 516, 16 + 34};
// Three phone windows side by side.
inline constexpr QSizeF kPanelNodesStatesSceneSize{32 + 600 + 16 + 600 + 16 + 600, 32 + 720};

// The Nodes tab signed in: wide with its rail, two columns, latencies of every tone, a node
// being measured and the group test cooling down; beside it narrow with its bar over a group of
// a thousand nodes.
[[nodiscard]] toolkit::ComponentPtr panelNodesScene();
// The Nodes tab's paged layout (on Android) twice: its strip overflowing with its fade and,
// once acted on, the second's group menu open over its pages.
[[nodiscard]] toolkit::ComponentPtr panelNodesPagedScene();
void openTheNodesGroupMenu(toolkit::HeadlessView& view);
// The Nodes tab, once acted on, testing a group of twelve with three done: wide with the list's
// button counting, and paged with the header's ring turning.
[[nodiscard]] toolkit::ComponentPtr panelNodesTestingScene();
void startTheNodesGroupTests(toolkit::HeadlessView& view);
// The Nodes tab, once acted on, refreshing the subscription: wide and narrow, each button's
// spinner turning while the panel holds its answer.
[[nodiscard]] toolkit::ComponentPtr panelNodesRefreshingScene();
void startTheNodesRefreshes(toolkit::HeadlessView& view);
// The Nodes tab signed out, with no usable line, and with the plan's traffic used up.
[[nodiscard]] toolkit::ComponentPtr panelNodesStatesScene();

} // namespace ui::gallery
