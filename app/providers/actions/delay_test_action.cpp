#include "app/providers/actions/delay_test_action.h"

#include "app/common/common_print.h"
#include "app/common/search_query.h"
#include "app/common/text_utilities.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/profile_build/proxy_groups.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/pending_delay_tests.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"

#include <algorithm>
#include <exception>
#include <set>
#include <unordered_set>
#include <utility>

namespace providers {

struct DelayTestAction::Job {
    // Keys of targets that have not ended yet.
    std::set<std::string> keys;
    std::int64_t timeoutMs = 0;
    // Keys shown as running from the start; the others become running when their test begins.
    std::set<std::string> started;
    bool cancelled = false;
    std::vector<models::Delay> results;
};

DelayTestAction::DelayTestAction(reactive::Container& container) : m_container(container) {}

DelayTestAction::~DelayTestAction()
{
    for (const auto& job : m_jobs)
        job->cancelled = true;
}

std::vector<DelayTestAction::Target>
DelayTestAction::targetsOf(const std::vector<DelayTestEntry>& entries) const
{
    // The index points into the groups, so they are held for as long as it is used.
    const std::vector<models::Group> groups = m_container.read(groupsProvider);
    const profile_build::GroupIndex index(groups);
    const models::SelectedMap selectedMap = toSelectedMap(m_container.read(selectedMapProvider));
    std::vector<Target> targets;
    std::unordered_set<std::string> seen;
    for (const DelayTestEntry& entry : entries) {
        const std::string entryUrl = m_container.read(realTestUrlProvider(entry.testUrl));
        for (const models::Proxy& proxy : entry.proxies) {
            const profile_build::SelectedProxy used = index.resolve(proxy.name, selectedMap);
            if (used.proxyName.empty())
                continue;
            const std::string url = common::firstNonBlank(used.testUrl, {entryUrl});
            std::string key = delayTestKey(url, used.proxyName);
            if (seen.insert(key).second)
                targets.push_back({used.proxyName, url, std::move(key)});
        }
    }
    return targets;
}

int DelayTestAction::freeSlots() const
{
    // Waiting tests keep their turn: a new run starts nothing ahead of them.
    if (m_pool.waitingCount() > 0)
        return 0;
    return std::max(0, kConcurrency - m_pool.runningCount());
}

QCoro::Task<std::vector<models::Delay>>
DelayTestAction::testDelays(std::vector<DelayTestEntry> entries)
{
    const std::vector<Target> targets = targetsOf(entries);
    if (targets.empty())
        co_return std::vector<models::Delay>{};
    auto job = std::make_shared<Job>();
    job->timeoutMs = m_container.read(appSettingProvider).delayTestTimeout;
    DelayTestChanges changes;
    const auto firstBatch = static_cast<std::size_t>(freeSlots());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        job->keys.insert(targets[i].key);
        changes.acquired.push_back(targets[i].key);
        if (i < firstBatch) {
            job->started.insert(targets[i].key);
            changes.started.push_back(targets[i].key);
        }
    }
    m_jobs.push_back(job);
    m_container.notifier(pendingDelayTestsProvider)->update(changes);

    std::vector<QCoro::Task<void>> runs;
    runs.reserve(targets.size());
    for (const Target& target : targets)
        runs.push_back(m_pool.run([this, job, target] { return runTarget(job, target); }));
    const std::weak_ptr<int> alive = m_lifetime;
    std::exception_ptr failure;
    for (QCoro::Task<void>& run : runs) {
        try {
            co_await std::move(run);
        } catch (...) {
            failure = failure ? failure : std::current_exception();
        }
    }
    if (alive.expired())
        co_return std::vector<models::Delay>{};
    finishJob(*job);
    if (failure)
        std::rethrow_exception(failure);
    co_return std::move(job->results);
}

void DelayTestAction::finishJob(Job& job)
{
    std::erase_if(m_jobs, [&](const std::shared_ptr<Job>& held) { return held.get() == &job; });
    flushDelayResults();
    DelayTestChanges changes;
    for (const std::string& key : job.keys)
        (job.started.contains(key) ? changes.finished : changes.released).push_back(key);
    job.keys.clear();
    if (!changes.finished.empty() || !changes.released.empty())
        m_container.notifier(pendingDelayTestsProvider)->update(changes);
}

QCoro::Task<void> DelayTestAction::runTarget(std::shared_ptr<Job> job, Target target)
{
    if (job->cancelled)
        co_return;
    if (!job->started.contains(target.key)) {
        m_startedQueue.push_back(target.key);
        scheduleFlush();
    }
    const std::weak_ptr<int> alive = m_lifetime;
    try {
        auto call = coreHandlerOf(m_container)
                        .proxyTestDelay({target.proxyName, target.testUrl, job->timeoutMs});
        models::Delay delay = co_await std::move(call);
        if (alive.expired())
            co_return;
        if (!job->cancelled) {
            job->results.push_back(delay);
            addDelay(std::move(delay));
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (alive.expired())
            co_return;
        // The core is gone: the rest of the run would only pile up the same failure.
        if (core::isTransportFailure(error))
            job->cancelled = true;
        std::string text;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            text = thrown.what();
        }
        common::commonPrint().log("Delay test failed for " + target.proxyName + ": " + text,
                                  core::coreFailureLogLevel(error));
    }
    if (job->keys.erase(target.key) > 0) {
        m_finishedQueue.push_back(target.key);
        scheduleFlush();
    }
}

QCoro::Task<std::optional<models::Delay>>
DelayTestAction::testProxyDelay(models::Proxy proxy, std::optional<std::string> testUrl)
{
    std::vector<DelayTestEntry> entries{{{std::move(proxy)}, std::move(testUrl)}};
    auto run = testDelays(std::move(entries));
    const std::vector<models::Delay> results = co_await std::move(run);
    if (results.empty())
        co_return std::nullopt;
    co_return results.front();
}

QCoro::Task<void> DelayTestAction::testGroupDelays(std::string groupName)
{
    const std::vector<models::Group> groups = m_container.read(groupsProvider);
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&](const models::Group& g) { return g.name == groupName; });
    if (group == groups.end())
        co_return;
    if (!m_container.notifier(delayTestingGroupsProvider)->tryAdd(groupName))
        co_return;
    const common::SearchQuery query(m_container.read(queryProvider(models::QueryTag::Proxies)));
    DelayTestEntry entry{{}, group->testUrl};
    for (const models::Proxy& proxy : group->all) {
        if (query.matches({proxy.name, proxy.type}))
            entry.proxies.push_back(proxy);
    }
    const std::weak_ptr<int> alive = m_lifetime;
    std::exception_ptr failure;
    try {
        auto run = testDelays({std::move(entry)});
        co_await std::move(run);
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired())
        co_return;
    if (!failure)
        m_container.notifier(sortNumProvider)->add();
    m_container.notifier(delayTestingGroupsProvider)->remove(groupName);
    if (failure)
        std::rethrow_exception(failure);
}

void DelayTestAction::addDelay(models::Delay delay)
{
    m_delayQueue.push_back(std::move(delay));
    scheduleFlush();
}

void DelayTestAction::scheduleFlush()
{
    // A pending flush is not pushed back: a steady stream still publishes every window.
    if (m_flushTimer.isPending())
        return;
    m_flushTimer = m_container.timers().schedule(kFlushWindow, [this] { flushDelayResults(); });
}

void DelayTestAction::flushDelayResults()
{
    m_flushTimer.cancel();
    if (!m_delayQueue.empty()) {
        const std::vector<models::Delay> delays = std::exchange(m_delayQueue, {});
        m_container.notifier(delayDataSourceProvider)->apply(delays);
    }
    if (!m_startedQueue.empty() || !m_finishedQueue.empty()) {
        DelayTestChanges changes;
        changes.started = std::exchange(m_startedQueue, {});
        changes.finished = std::exchange(m_finishedQueue, {});
        m_container.notifier(pendingDelayTestsProvider)->update(changes);
    }
}

void DelayTestAction::cancelDelayJobs()
{
    for (const auto& job : m_jobs) {
        job->cancelled = true;
        job->keys.clear();
    }
    m_flushTimer.cancel();
    m_delayQueue.clear();
    m_startedQueue.clear();
    m_finishedQueue.clear();
    m_container.notifier(pendingDelayTestsProvider)->clear();
}

} // namespace providers
