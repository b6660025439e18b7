#pragma once

#include "app/models/core/delay.h"
#include "app/models/core/proxy.h"
#include "reactive/task_pool.h"

#include "reactive/timer_service.h"

#include <QCoroTask>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reactive {
class Container;
}

namespace providers {

// Proxies measured against one test URL (none: the configured default).
struct DelayTestEntry {
    std::vector<models::Proxy> proxies;
    std::optional<std::string> testUrl;
};

// Runs the latency tests of proxies through the core and feeds the pending-tests and delay
// holders. At most kConcurrency tests of all runs together are outstanding at the core; the
// rest wait in submission order and show as queued. State changes are gathered and published
// at most once per kFlushWindow and at the end of each run, so hundreds of results cause few
// rebuilds. Lives on the main thread; runs still going when it is destroyed stop quietly.
class DelayTestAction final {
public:
    static constexpr int kConcurrency = 32;
    static constexpr reactive::Milliseconds kFlushWindow{300};

    explicit DelayTestAction(reactive::Container& container);
    DelayTestAction(const DelayTestAction&) = delete;
    DelayTestAction& operator=(const DelayTestAction&) = delete;
    ~DelayTestAction();

    // Tests every proxy the entries lead to (a member that is a group stands for the proxy it
    // uses, under that group's test URL), each URL and proxy once. Never fails on a test
    // failure: it answers the results that arrived.
    QCoro::Task<std::vector<models::Delay>> testDelays(std::vector<DelayTestEntry> entries);
    QCoro::Task<std::optional<models::Delay>> testProxyDelay(models::Proxy proxy,
                                                             std::optional<std::string> testUrl);
    // Tests the members of the group that match the proxies page search, then has the lists
    // re-sorted. Does nothing for an unknown group or one already under test.
    QCoro::Task<void> testGroupDelays(std::string groupName);
    // Queues a result, measured here or reported by the core, for the next publication.
    void addDelay(models::Delay delay);
    void flushDelayResults();
    // For a core that is no longer connected: the running tests report nothing more and no
    // proxy stays marked.
    void cancelDelayJobs();

private:
    struct Job;
    struct Target {
        std::string proxyName;
        std::string testUrl;
        std::string key;
    };

    [[nodiscard]] std::vector<Target> targetsOf(const std::vector<DelayTestEntry>& entries) const;
    [[nodiscard]] int freeSlots() const;
    QCoro::Task<void> runTarget(std::shared_ptr<Job> job, Target target);
    void finishJob(Job& job);
    void scheduleFlush();

    reactive::Container& m_container;
    reactive::TaskPool m_pool{kConcurrency};
    std::vector<std::shared_ptr<Job>> m_jobs;
    std::vector<models::Delay> m_delayQueue;
    std::vector<std::string> m_startedQueue;
    std::vector<std::string> m_finishedQueue;
    reactive::TimerHandle m_flushTimer;
    // Coroutines hold a weak copy and stop when it has expired.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace providers
