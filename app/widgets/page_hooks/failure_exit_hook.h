#pragma once

#include <any>
#include <functional>

namespace page_hooks {

// The start-up failure screen's way out: whatever the screen hands it, it runs the exit
// clean-up (which ends the process), once however often it is called.
[[nodiscard]] std::function<void(const std::any&)>
failureExitHook(std::function<void()> exitAfterInitFailure);

} // namespace page_hooks
