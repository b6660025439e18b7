#include "app/plugins/connectivity/link_change_watch.h"

namespace plugins {

// The system configuration framework's notifications are not wired yet: the caller looks at the
// interfaces on a timer.
std::unique_ptr<LinkChangeWatch> openSystemLinkChangeWatch(std::function<void()>)
{
    return nullptr;
}

} // namespace plugins
