/*
 * Wraps the exit in a callback that ignores its argument and does nothing when no exit was given.
 */
#include "app/widgets/page_hooks/failure_exit_hook.h"

#include <memory>

namespace page_hooks {

std::function<void(const std::any&)> failureExitHook(std::function<void()> exitAfterInitFailure)
{
    // Shared, because copies of the returned function must see the same flag.
    auto ran = std::make_shared<bool>(false);
    return [ran, exit = std::move(exitAfterInitFailure)](const std::any&) {
        if (*ran || !exit)
            return;
        *ran = true;
        // The flag is already set, so a call from within the exit returns at once.
        exit();
    };
}

} // namespace page_hooks
