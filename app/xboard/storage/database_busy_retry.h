#pragma once

#include "app/database/sql/database_exception.h"
#include "app/xboard/services/recovery/profile_sync_errors.h"
#include "app/xboard/services/retry_pause.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

namespace xbpanel {

// Runs a database write that another connection may hold up: a busy or locked database (after
// the connection's own one-second wait) is tried again twice, 100 ms apart. Any other error,
// and the third busy one, passes on as caught. ensureCurrent runs before every attempt and
// every wait.
template <typename T>
QCoro::Task<T> retryWhileDatabaseBusy(EnsureCurrent ensureCurrent,
                                      std::function<QCoro::Task<T>()> action,
                                      RetryPause pause = systemRetryPause())
{
    constexpr int kBusyRetries = 2;
    constexpr std::chrono::milliseconds kBusyDelay(100);
    for (int retries = 0;; ++retries) {
        ensureCurrent();
        try {
            co_return co_await action();
        } catch (const database::DatabaseException& error) {
            if (error.code() != database::codes::kBusy.code || retries >= kBusyRetries)
                throw;
        }
        // Only a busy database gets here.
        ensureCurrent();
        co_await pause(kBusyDelay);
    }
}

} // namespace xbpanel
