#pragma once

#include "toolkit/widgets/render_component.h"

namespace lumiq {

// How a bar's title stands between its leading slot and its actions.
enum class TitlePlacement { Start, Centered };

// A bar's three slots across its whole box: the leading slot at the start edge, the actions at
// the end edge, and the title between them, all centred vertically. A centred title is centred
// on the whole bar, not on the room between the slots, and slides towards the narrower slot
// only as far as it must to clear the wider one; a start title stands `titleSpacing` after a
// leading slot that has width. The title never overlaps either slot: it is cut to the room
// between them. Follows the ambient reading direction.
class ToolbarSlots final : public toolkit::RenderComponent {
public:
    // An absent slot takes no room.
    ToolbarSlots(toolkit::ComponentPtr leading, toolkit::ComponentPtr title,
                 toolkit::ComponentPtr actions, TitlePlacement placement, double titleSpacing);

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    TitlePlacement m_placement;
    double m_titleSpacing;
};

} // namespace lumiq
