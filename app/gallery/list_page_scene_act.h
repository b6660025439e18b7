#pragma once

#include "toolkit/widgets/element.h"

#include <QString>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// What a list page's scene does once its rows arrived from the database: ticks the second and
// fourth rows' boxes in `selecting`, opens the bar search of `searching` and types `query`,
// then lets the pages come to rest. A window not there is skipped.
void selectTwoAndSearch(toolkit::HeadlessView& view, toolkit::Element* selecting,
                        toolkit::Element* searching, const QString& query);

} // namespace ui::gallery
