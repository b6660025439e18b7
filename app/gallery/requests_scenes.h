#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The requests page in wide windows: the running connections and 2,000 recent requests as
// tables.
[[nodiscard]] toolkit::ComponentPtr requestsTableScene();
inline constexpr QSizeF kRequestsTableSceneSize{32 + 1280 + 16 + 1280, 32 + 720};

// The requests page in narrow windows: running connections as items, the first poll still
// out, a failed first poll and no recent requests.
[[nodiscard]] toolkit::ComponentPtr requestsItemsScene();
void takeTheFirstPollsAndSettle(toolkit::HeadlessView& view);
inline constexpr QSizeF kRequestsItemsSceneSize{32 + 4 * 600 + 3 * 16, 32 + 720};

// Recent requests grouped by host in a wide window, running connections by app in a narrow one.
[[nodiscard]] toolkit::ComponentPtr requestsGroupedScene();
inline constexpr QSizeF kRequestsGroupedSceneSize{32 + 1280 + 16 + 600, 32 + 720};

// The detail of an intercepted connection with a chain of three and every address filled.
[[nodiscard]] toolkit::ComponentPtr connectionDetailScene();
inline constexpr QSizeF kConnectionDetailSceneSize{32 + 600, 32 + 720};

// A narrow page's More menu with its Filter submenu open, in sections by facet.
[[nodiscard]] toolkit::ComponentPtr recordMenusScene();
void openTheRecordMenus(toolkit::HeadlessView& view);
inline constexpr QSizeF kRecordMenusSceneSize{32 + 600, 32 + 720};

// Lets the running feeds of a scene take their first poll: the core's answers and the
// worker's ranking arrive through the event loop.
void takeTheFirstPolls(toolkit::HeadlessView& view);

} // namespace ui::gallery
