/*
 * Keeps two maps by pointer, one of router routes and one of arena entries, which subclasses open
 * together with startTrackingPointer and end separately. Events come in through the route to
 * handleEvent, verdicts through acceptGesture or rejectGesture, and the subclass answers the arena
 * with resolve or resolvePointer.
 */
#include "toolkit/gestures/one_sequence_gesture_recognizer.h"

#include "toolkit/gestures/gesture_binding.h"

namespace toolkit {

OneSequenceGestureRecognizer::~OneSequenceGestureRecognizer()
{
    for (const auto& [pointer, entry] : m_entries)
        binding().arena().leave(pointer, *this);
    for (const auto& [pointer, route] : m_routes)
        binding().router().removeRoute(pointer, route);
}

void OneSequenceGestureRecognizer::acceptGesture(PointerId pointer)
{
    // A decided entry is dropped before the hook runs, so a resolve made inside the hook does not
    // answer it again.
    m_entries.erase(pointer);
    gestureAccepted(pointer);
}

void OneSequenceGestureRecognizer::rejectGesture(PointerId pointer)
{
    m_entries.erase(pointer);
    gestureRejected(pointer);
}

void OneSequenceGestureRecognizer::startTrackingPointer(const PointerEvent& down)
{
    // Copied into the route, so later events are mapped as at the down even if the box moves
    // meanwhile.
    const QTransform toLocal = down.transform;
    m_routes[down.pointer] =
        binding().router().addRoute(down.pointer, [this, toLocal](const PointerEvent& event) {
            handleEvent(event.transformed(toLocal));
        });
    if (!m_entries.contains(down.pointer))
        m_entries.emplace(down.pointer, binding().arena().add(down.pointer, *this));
}

void OneSequenceGestureRecognizer::stopTrackingPointer(PointerId pointer)
{
    const auto route = m_routes.find(pointer);
    // An untracked pointer is ignored, so a verdict's hook and the code that caused the verdict
    // may both stop the same pointer.
    if (route == m_routes.end())
        return;
    binding().router().removeRoute(pointer, route->second);
    m_routes.erase(route);
    if (m_routes.empty())
        didStopTrackingLastPointer(pointer);
}

void OneSequenceGestureRecognizer::stopTrackingIfPointerNoLongerDown(const PointerEvent& event)
{
    if (event.endsSequence())
        stopTrackingPointer(event.pointer);
}

void OneSequenceGestureRecognizer::resolve(GestureDisposition disposition)
{
    // The entries are forgotten before the arena answers, since answering may call back here.
    const auto entries = std::exchange(m_entries, {});
    for (const auto& [pointer, entry] : entries)
        entry.resolve(disposition);
}

void OneSequenceGestureRecognizer::resolvePointer(PointerId pointer, GestureDisposition disposition)
{
    const auto found = m_entries.find(pointer);
    if (found == m_entries.end())
        return;
    // The copy outlives the erase, which must come first because the arena may call back.
    const GestureArenaEntry entry = found->second;
    m_entries.erase(found);
    entry.resolve(disposition);
}

} // namespace toolkit
