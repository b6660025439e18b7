/*
 * Walks from the target element up through its parents, showing the notification each element
 * before its listener, and stops when a listener returns true.
 */
#include "toolkit/widgets/notification.h"

#include "toolkit/widgets/element.h"

namespace toolkit {

void Notification::dispatch(BuildContext& target)
{
    for (Element* element = dynamic_cast<Element*>(&target); element; element = element->parent()) {
        visitAncestor(*element);
        const auto* listener = dynamic_cast<const NotificationListenerBase*>(&element->component());
        if (listener && listener->handle(*this))
            return;
    }
}

} // namespace toolkit
