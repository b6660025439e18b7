#include "toolkit/widgets/text_selection_handles.h"

#include "toolkit/widgets/follower.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/overlay_portal.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/tap_region.h"

namespace toolkit {

std::vector<ComponentPtr>
selectionHandleLayers(BuildContext& context, const TextSelectionControls& controls,
                      RenderFollower::Target text, const std::vector<SelectionHandlePlace>& places,
                      const SelectionHandleEvents& events, const QString& tapRegionGroup)
{
    std::vector<ComponentPtr> layers;
    if (!Overlay::of(context))
        return layers;
    for (const SelectionHandlePlace& place : places) {
        const TextSelectionHandleType type = place.type;
        PointerListenerCallbacks pointer;
        pointer.onDown = [events, type](const PointerEvent& event) {
            if (events.onDown)
                events.onDown(type, event);
        };
        pointer.onMove = [events, type](const PointerEvent& event) {
            if (events.onMove)
                events.onMove(type, event);
        };
        pointer.onUp = [events, type](const PointerEvent& event) {
            if (events.onUp)
                events.onUp(type, event);
        };
        pointer.onCancel = [events, type](const PointerEvent&) {
            if (events.onCancel)
                events.onCancel(type);
        };
        ComponentPtr handle = std::make_shared<TapRegion>(
            tapRegionGroup, nullptr,
            std::make_shared<Listener>(std::move(pointer),
                                       controls.buildHandle(type, place.lineHeight),
                                       HitTestBehavior::Opaque));
        const QPointF topLeft = place.lineBottom - controls.handleAnchor(type, place.lineHeight);
        Positioned::Edges edges;
        edges.left = edges.top = 0.0;
        layers.push_back(std::make_shared<Positioned>(
            edges, std::make_shared<OverlayPortal>(
                       std::make_shared<Follower>(text, topLeft, std::move(handle)),
                       PortalPlacement::Overlay)));
    }
    return layers;
}

} // namespace toolkit
