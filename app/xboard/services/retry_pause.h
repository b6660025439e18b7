#pragma once

#include <QCoroTask>

#include <chrono>
#include <functional>

namespace xbpanel {

// Waits between two attempts of a retried step; tests pass one that records and returns.
using RetryPause = std::function<QCoro::Task<void>(std::chrono::milliseconds delay)>;

// Waits on the process's timers.
[[nodiscard]] RetryPause systemRetryPause();

} // namespace xbpanel
