#include "app/common/throttler.h"

#include <optional>

namespace common {

bool Throttler::call(FunctionTag tag, DeferredCall function, reactive::Milliseconds window,
                     ThrottleFire fire)
{
    if (m_windows.contains(tag))
        return true;
    std::optional<DeferredCall> atEnd;
    if (fire == ThrottleFire::AtEnd)
        atEnd = function;
    m_windows.insert_or_assign(tag, m_timers.schedule(window, [this, tag, atEnd] {
        m_windows.erase(tag);
        if (atEnd)
            atEnd->run(tag);
    }));
    // The window opens first, so that the function calling back into the tag is swallowed.
    if (fire == ThrottleFire::AtStart)
        function.run(tag);
    return false;
}

} // namespace common
