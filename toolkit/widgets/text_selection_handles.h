#pragma once

#include "toolkit/gestures/pointer_event.h"
#include "toolkit/rendering/render_follower.h"
#include "toolkit/widgets/text_selection_controls.h"

#include <functional>
#include <vector>

namespace toolkit {

// One handle to show: at the bottom of its end's line, in the text box's coordinates.
struct SelectionHandlePlace {
    TextSelectionHandleType type = TextSelectionHandleType::Collapsed;
    QPointF lineBottom;
    double lineHeight = 0;

    bool operator==(const SelectionHandlePlace&) const = default;
};

// What the pointer does on a handle.
struct SelectionHandleEvents {
    std::function<void(TextSelectionHandleType, const PointerEvent&)> onDown;
    std::function<void(TextSelectionHandleType, const PointerEvent&)> onMove;
    std::function<void(TextSelectionHandleType, const PointerEvent&)> onUp;
    std::function<void(TextSelectionHandleType)> onCancel;
};

// The handles of a text's selection, each in the nearest overlay beside the text's box, as
// layers for a stack that passes its constraints through; none without an overlay. The handles
// join the text's tap group, so holding one is no press outside the text.
[[nodiscard]] std::vector<ComponentPtr>
selectionHandleLayers(BuildContext& context, const TextSelectionControls& controls,
                      RenderFollower::Target text, const std::vector<SelectionHandlePlace>& places,
                      const SelectionHandleEvents& events, const QString& tapRegionGroup);

} // namespace toolkit
