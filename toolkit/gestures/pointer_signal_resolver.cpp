/*
 * Stores the first handler offered for a signal, wrapped to convert events to its box's
 * coordinates, until resolve or take empties the slot.
 */
#include "toolkit/gestures/pointer_signal_resolver.h"

namespace toolkit {

void PointerSignalResolver::registerHandler(const PointerEvent& localEvent, Handler handler)
{
    if (m_handler)
        return;
    m_handler = [toLocal = localEvent.transform, handler = std::move(handler)](
                    const PointerEvent& event) { handler(event.transformed(toLocal)); };
}

bool PointerSignalResolver::resolve(const PointerEvent& event)
{
    // Emptied before the call, so a handler offered while this one runs is kept.
    Handler handler = take();
    if (!handler)
        return false;
    handler(event);
    return true;
}

PointerSignalResolver::Handler PointerSignalResolver::take()
{
    return std::exchange(m_handler, {});
}

} // namespace toolkit
