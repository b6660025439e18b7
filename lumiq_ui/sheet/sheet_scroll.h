#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/scroll_controller.h"

#include <memory>

namespace lumiq {

class SheetModel;

// The scroll controller of a scroll view inside a bottom sheet. Its positions share one finger
// gesture with the sheet: dragging up first expands the sheet and then scrolls the content;
// dragging down first scrolls the content back to its start and then collapses or dismisses
// the sheet, when the drag began there; a wheel at the content's start steps the sheet between
// detents. While the sheet settles, an idle content stays quiet.
class SheetScrollController final : public toolkit::ScrollController {
public:
    SheetScrollController(std::weak_ptr<SheetModel> model, double initialScrollOffset = 0.0)
        : ScrollController(initialScrollOffset), m_model(std::move(model))
    {}

    // Whether the sheet rests at, settles toward or is held at its last detent; the kit's
    // scrollbar stays hidden until it is.
    [[nodiscard]] toolkit::ValueNotifier<bool>* sheetExpanded() const;

    [[nodiscard]] std::unique_ptr<toolkit::ScrollPosition>
    createScrollPosition(toolkit::ScrollContext& context, toolkit::ScrollPhysics::Ptr physics,
                         const toolkit::ScrollPosition* old) override;

private:
    std::weak_ptr<SheetModel> m_model;
};

// Whether the position belongs to a sheet and its thumb is being dragged: set by the kit's
// scrollbar, which then turns every hand-over to the sheet off.
void setScrollbarDragging(toolkit::ScrollPosition& position, bool dragging);

} // namespace lumiq
