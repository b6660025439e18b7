#include "app/xboard/services/retry_pause.h"

#include "reactive/timer_service.h"

namespace xbpanel {

RetryPause systemRetryPause()
{
    return [](std::chrono::milliseconds delay) -> QCoro::Task<void> {
        co_await reactive::TimerService::system().sleep(delay);
    };
}

} // namespace xbpanel
