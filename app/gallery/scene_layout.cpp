/*
 * Wraps the toolkit's flex and box components so that scene parts take only the room they need
 * along the main axis.
 */
#include "app/gallery/scene_layout.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"

#include <optional>

namespace ui::gallery {

toolkit::ComponentPtr packedColumn(std::vector<toolkit::ComponentPtr> children, double spacing)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    options.spacing = spacing;
    return toolkit::Flex::column(std::move(children), options);
}

toolkit::ComponentPtr packedRow(std::vector<toolkit::ComponentPtr> children, double spacing)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.spacing = spacing;
    return toolkit::Flex::row(std::move(children), options);
}

// The box is not handed to the column directly, since stretching would override its width. Align
// takes the stretched width instead and places the box at its top left: with a width of 200 in a
// column of 600, the child stays 200 wide.
toolkit::ComponentPtr fixedWidth(double width, toolkit::ComponentPtr child)
{
    return std::make_shared<toolkit::Align>(
        toolkit::ConstrainedBox::sized(width, std::nullopt, std::move(child)),
        toolkit::Alignment::topLeft, std::nullopt, 1.0);
}

} // namespace ui::gallery
