#pragma once

#include "toolkit/painting/text_style.h"

namespace toolkit {
class BuildContext;
}

namespace ui {

// Row titles and the values rows show: body text in the on-surface colour.
[[nodiscard]] toolkit::TextStyle listItemTitleStyle(toolkit::BuildContext& context);
// The secondary lines under or beside a row's title, such as update times: footnote text in the
// on-surface-variant colour.
[[nodiscard]] toolkit::TextStyle secondaryFootnoteStyle(toolkit::BuildContext& context);

} // namespace ui
