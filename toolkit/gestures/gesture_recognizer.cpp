/*
 * Filters each offered down through the overridable isPointerAllowed, so that only an allowed one
 * reaches the subclass's addAllowedPointer.
 */
#include "toolkit/gestures/gesture_recognizer.h"

namespace toolkit {

void GestureRecognizer::addPointer(const PointerEvent& down)
{
    if (isPointerAllowed(down))
        addAllowedPointer(down);
}

bool GestureRecognizer::isPointerAllowed(const PointerEvent& down) const
{
    return !m_supportedDevices || m_supportedDevices->contains(down.kind);
}

} // namespace toolkit
