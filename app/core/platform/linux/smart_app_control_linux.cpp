#include "app/core/core_launch_policy.h"

namespace core {

// Application-control policies of this kind exist only on Windows.
SmartAppControlState readSmartAppControlState()
{
    return SmartAppControlState::Unknown;
}

} // namespace core
