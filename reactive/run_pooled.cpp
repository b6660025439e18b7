/*
 * Drives a pooled run: fillPool posts items up to the limit, and each runOne calls it again when
 * its item ends, until nothing is in flight and awaitPooledRun can go on. The counters are plain
 * integers because all steps run on the main event loop.
 */
#include "reactive/run_pooled.h"

#include "reactive/failure_report.h"
#include "reactive/post.h"

#include <QCoreApplication>

#include <algorithm>

namespace reactive {
namespace detail {
namespace {

bool ownerGone(const PooledRun& run)
{
    return run.ownerAlive && !run.ownerAlive();
}

QCoro::Task<void> runOne(std::shared_ptr<PooledRun> run, std::size_t index)
{
    try {
        // Inside the try, so a throw while creating the task is recorded like one from awaiting
        // it.
        co_await run->runItem(index);
    } catch (...) {
        run->failures.push_back({index, std::current_exception()});
    }
    --run->inFlight;
    fillPool(run);
}

} // namespace

void fillPool(const std::shared_ptr<PooledRun>& run)
{
    while (run->next < run->count && run->inFlight < kPooledTasksInFlight && !ownerGone(*run)) {
        const std::size_t index = run->next++;
        // Counted when posted, not when begun, or this loop would post every item at once. With 25
        // items, 0 to 9 are posted first, and each end brings the count to 9 and lets one more in.
        ++run->inFlight;
        // Each item starts from the event loop, after the step that made room for it.
        post(QCoreApplication::instance(), [run, index] { runOne(run, index); });
    }
    // Also reached at once for an empty run; the result is stored, so awaiting it afterwards still
    // works.
    if (run->inFlight == 0)
        run->finished.complete(true);
}

QCoro::Task<void> awaitPooledRun(std::shared_ptr<PooledRun> run)
{
    fillPool(run);
    co_await run->finished.future();
    if (!run->failures.empty()) {
        // Failures were recorded in the order the items ended; sorting reports them by position.
        std::ranges::sort(run->failures, {}, &PooledFailure::index);
        throw PooledRunError(std::move(run->failures), run->count);
    }
}

} // namespace detail

namespace {

std::string failureMessage(const std::vector<PooledFailure>& failures, std::size_t itemCount)
{
    std::string message = std::to_string(failures.size()) + " of " + std::to_string(itemCount) +
                          " pooled tasks failed: ";
    for (std::size_t i = 0; i < failures.size(); ++i) {
        if (i > 0)
            message += "; ";
        message += "#" + std::to_string(failures[i].index) + " " + describeError(failures[i].error);
    }
    return message;
}

} // namespace

// The base is initialised first, so the message is built before failures is moved from.
PooledRunError::PooledRunError(std::vector<PooledFailure> failures, std::size_t itemCount)
    : std::runtime_error(failureMessage(failures, itemCount)), m_failures(std::move(failures))
{}

} // namespace reactive
