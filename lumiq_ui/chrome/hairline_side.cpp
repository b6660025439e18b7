/*
 * Pairs the context's separator colour with zero width, which draws as a hairline.
 */
#include "lumiq_ui/chrome/hairline_side.h"

#include "lumiq_ui/lists/list_row_separator.h"

namespace lumiq {

toolkit::BorderSide hairlineSideOf(toolkit::BuildContext& context)
{
    return toolkit::BorderSide{.color = separatorColorOf(context), .width = 0.0};
}

} // namespace lumiq
