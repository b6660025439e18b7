#pragma once

#include <QCoroTask>

namespace providers {

// The queue that applies the system proxy one change at a time.
class SystemProxyQueuePort {
public:
    virtual ~SystemProxyQueuePort() = default;
    // Marks the queue as stopping, so that it takes no further change, and queues the task
    // that clears the system proxy the program set; completes once that task ran.
    virtual QCoro::Task<void> stop() = 0;
};

} // namespace providers
