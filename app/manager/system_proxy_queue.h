#pragma once

#include "app/models/core/proxy_state.h"
#include "app/providers/actions/system_proxy_queue_port.h"
#include "app/providers/system_proxy_outcome.h"
#include "reactive/serial_task_scheduler.h"

#include <QCoroTask>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace plugins {
class Proxy;
}
namespace reactive {
class Container;
}

namespace manager {

// Applies and clears the system proxy one change at a time, in the order the proxy state
// changed: an update never overlaps a clearing. Every change that ran publishes its outcome in
// systemProxyOutcomeProvider, and a failure also shows one error banner; the systemProxy
// setting is left as the user set it, so the switch says what was asked and the outcome what
// the system does. The proxy is set only to a port that accepts a connection on 127.0.0.1 at
// that moment; another port is refused like a failed start. `applied` is raised before the
// plugin is asked, so a start whose answer was lost is still cleared later. After stop() later
// updates do nothing. Lives as long as the process, on the main thread; the container and the proxy
// outlive it.
class SystemProxyQueue final : public providers::SystemProxyQueuePort {
public:
    SystemProxyQueue(reactive::Container& container, plugins::Proxy& proxy);

    // Runs task after every task queued before it. A failure is logged and reaches no one:
    // the chain goes on with the next task.
    QCoro::Task<void> enqueue(std::function<QCoro::Task<void>()> task);
    // Sets the system proxy when the state starts the core with the system proxy on, else
    // clears what this process set.
    QCoro::Task<void> update(models::ProxyState state);
    QCoro::Task<void> stop() override;

    [[nodiscard]] bool isStopped() const { return m_stopped; }
    // This process asked the system to use its proxy and has not cleared it since.
    [[nodiscard]] bool isApplied() const { return m_applied; }

private:
    QCoro::Task<void> apply(models::ProxyState state);
    QCoro::Task<void> clear();
    void publish(providers::SystemProxyOutcome outcome);
    // A refusal has no error of its own; a thrown failure brings one.
    void reportFailure(std::exception_ptr error);
    void reportUnservedPort(std::int64_t port);
    void showFailure(const std::string& reason);

    reactive::Container& m_container;
    plugins::Proxy& m_proxy;
    reactive::SerialTaskScheduler m_tasks;
    bool m_stopped = false;
    bool m_applied = false;
};

} // namespace manager
