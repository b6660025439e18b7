#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/component.h"

namespace ui::gallery {

// Open connections as a wide table, sorted by time with its resize handle shown, over the same
// connections as items on a narrow layout.
[[nodiscard]] toolkit::ComponentPtr recordTableScene();
// Taps the time column's header and rests the pointer on a column boundary.
void sortAndHoverRecordTable(toolkit::HeadlessView& view);
// A feed of connection items with labels of every tone and a timestamp, beside detail rows.
[[nodiscard]] toolkit::ComponentPtr recordFeedScene();

} // namespace ui::gallery
