#pragma once

#include "toolkit/widgets/text_components.h"

namespace xbpanel {

// The two text layouts the Home tab's views use.
[[nodiscard]] inline toolkit::TextOptions centredText()
{
    toolkit::TextOptions options;
    options.align = toolkit::TextAlign::Center;
    return options;
}

[[nodiscard]] inline toolkit::TextOptions oneLine()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

} // namespace xbpanel
