/*
 * Follows each allowed pointer on its own through a PointerState that holds its route, arena
 * entry, velocity and drag. Routed events reach handleEvent, which asks the arena for the gesture
 * or gives it up; the arena answers through acceptGesture, which starts the drag, or
 * rejectGesture, which discards the state. The answer may come inside the request, so the state
 * can vanish during handleEvent.
 */
#include "toolkit/gestures/multi_drag_gesture_recognizer.h"

#include "toolkit/gestures/gesture_binding.h"

#include <cmath>

namespace toolkit {

MultiDragGestureRecognizer::MultiDragGestureRecognizer(GestureBinding& binding,
                                                       MultiDragStart start)
    : GestureRecognizer(binding), m_start(start)
{}

MultiDragGestureRecognizer::~MultiDragGestureRecognizer()
{
    // A rejection here would call rejectGesture and erase from m_pointers while this loop walks
    // it, which leave avoids. The route goes too, as its callback captures this.
    for (const auto& [pointer, state] : m_pointers) {
        binding().arena().leave(pointer, *this);
        binding().router().removeRoute(pointer, state->route);
    }
}

bool MultiDragGestureRecognizer::isPointerAllowed(const PointerEvent& down) const
{
    return GestureRecognizer::isPointerAllowed(down) && down.buttons == buttons::kPrimary;
}

void MultiDragGestureRecognizer::addAllowedPointer(const PointerEvent& down)
{
    auto state = std::make_unique<PointerState>();
    state->toLocal = down.transform;
    state->latest = down;
    state->velocity.addPosition(down.timeStamp, down.position);
    const PointerId pointer = down.pointer;
    state->route = binding().router().addRoute(
        pointer, [this, pointer](const PointerEvent& event) { handleEvent(pointer, event); });
    state->entry = binding().arena().add(pointer, *this);
    if (m_start == MultiDragStart::Delayed) {
        state->timer =
            binding().timers().schedule(binding().settings().longPressTimeout, [this, pointer] {
                // Looked up by id, so a timer that fires after the pointer is gone does nothing.
                if (m_pointers.contains(pointer))
                    m_pointers[pointer]->entry.resolve(GestureDisposition::Accepted);
            });
    }
    m_pointers[pointer] = std::move(state);
}

void MultiDragGestureRecognizer::handleEvent(PointerId pointer, const PointerEvent& global)
{
    // The entry must exist, which holds because removePointer drops the route and the map entry
    // together.
    PointerState& state = *m_pointers.at(pointer);
    // Mapped with the transform of the down, so local positions keep to one frame for the whole
    // drag.
    const PointerEvent event = global.transformed(state.toLocal);
    if (event.type == PointerEventType::Move) {
        state.velocity.addPosition(event.timeStamp, event.position);
        state.latest = event;
        if (state.drag) {
            state.drag->update({event.localDelta(), std::nullopt, event.position,
                                event.localPosition(), event.timeStamp});
            return;
        }
        state.pendingDelta += event.delta;
        const bool pastSlop = std::hypot(state.pendingDelta.x(), state.pendingDelta.y()) >
                              binding().settings().touchSlop;
        // A rejection frees state within this call, so nothing may read it afterwards.
        if (pastSlop && !state.accepted)
            state.entry.resolve(m_start == MultiDragStart::Immediate
                                    ? GestureDisposition::Accepted
                                    : GestureDisposition::Rejected);
        return;
    }
    if (!event.endsSequence())
        return;
    if (state.drag && event.isUp()) {
        const GestureSettings& settings = binding().settings();
        state.drag->end({state.velocity.velocity().clamped(settings.minFlingVelocity,
                                                           settings.maxFlingVelocity),
                         std::nullopt});
    } else if (state.drag) {
        state.drag->cancel();
    } else {
        state.entry.resolve(GestureDisposition::Rejected);
    }
    // Needed after an end or a cancel, and when onStart gave no drag and the arena is already
    // gone; after a rejection the pointer has been removed and this does nothing.
    removePointer(pointer);
}

void MultiDragGestureRecognizer::acceptGesture(PointerId pointer)
{
    const auto found = m_pointers.find(pointer);
    if (found == m_pointers.end())
        return;
    found->second->accepted = true;
    found->second->timer.cancel();
    startDrag(*found->second);
}

void MultiDragGestureRecognizer::rejectGesture(PointerId pointer)
{
    removePointer(pointer);
}

void MultiDragGestureRecognizer::startDrag(PointerState& state)
{
    const PointerEvent& at = state.latest;
    if (onStart)
        state.drag = onStart({at.position, at.localPosition(), at.kind, at.timeStamp});
    // Travel made while waiting for the win is handed over as a first update: two moves of 10
    // against a slop of 18 give a delta of 20. Subtracting the mapped origin removes any
    // translation, so a transform that scales by 2 and shifts by 5 gives 45 - 5 = 40.
    if (state.drag && !state.pendingDelta.isNull() && m_start == MultiDragStart::Immediate) {
        const QPointF local = at.transform.map(state.pendingDelta) - at.transform.map(QPointF());
        state.drag->update({local, std::nullopt, at.position, at.localPosition(), at.timeStamp});
    }
    state.pendingDelta = {};
}

void MultiDragGestureRecognizer::removePointer(PointerId pointer)
{
    const auto found = m_pointers.find(pointer);
    if (found == m_pointers.end())
        return;
    binding().router().removeRoute(pointer, found->second->route);
    m_pointers.erase(found);
}

} // namespace toolkit
