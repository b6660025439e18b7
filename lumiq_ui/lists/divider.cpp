/*
 * Stacks fixed-height boxes into a rule that leaves the width to its parent and takes the line's
 * colour from the build context; centring the 2-high strip in 17 puts the coloured line from 8.5
 * to 9.5.
 */
#include "lumiq_ui/lists/divider.h"

#include "lumiq_ui/lists/list_row_separator.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

namespace lumiq {

toolkit::ComponentPtr Divider::build(toolkit::BuildContext& context) const
{
    // A strip of 1 over a bottom border of 1, centred in 17.
    return toolkit::ConstrainedBox::sized(
        std::nullopt, 17.0,
        std::make_shared<toolkit::Align>(toolkit::ConstrainedBox::sized(
            std::nullopt, 2.0,
            std::make_shared<toolkit::Align>(
                toolkit::ConstrainedBox::sized(
                    std::nullopt, 1.0, toolkit::DecoratedBox::colored(separatorColorOf(context))),
                toolkit::Alignment::bottomCenter))));
}

} // namespace lumiq
