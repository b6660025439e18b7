#pragma once

#include "reactive/shared_completer.h"

#include <QCoroTask>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace reactive {

inline constexpr int kPooledTasksInFlight = 10;

// The failure of one item of a pooled run: its position in the items and its error.
struct PooledFailure {
    std::size_t index = 0;
    std::exception_ptr error;
};

// A pooled run in which some items failed; every other item still ran.
class PooledRunError final : public std::runtime_error {
public:
    PooledRunError(std::vector<PooledFailure> failures, std::size_t itemCount);

    [[nodiscard]] const std::vector<PooledFailure>& failures() const { return m_failures; }

private:
    std::vector<PooledFailure> m_failures;
};

namespace detail {

struct PooledRun {
    std::size_t count = 0;
    std::size_t next = 0;
    int inFlight = 0;
    std::function<QCoro::Task<void>(std::size_t)> runItem;
    std::function<bool()> ownerAlive;
    std::vector<PooledFailure> failures;
    SharedCompleter<bool> finished;
};

// Starts items until ten are in flight; finishes the run when none is left to wait for.
void fillPool(const std::shared_ptr<PooledRun>& run);
QCoro::Task<void> awaitPooledRun(std::shared_ptr<PooledRun> run);

} // namespace detail

// Runs task(item) for every item on the main event loop, never more than ten at a time: one
// more starts each time one ends. Completes when all have ended. A failing item does not stop
// the others; when any failed, the run fails afterwards with one PooledRunError that carries
// every failure. When ownerAlive turns false, items not yet started are skipped (those in
// flight still end).
template <typename Item, typename Task>
QCoro::Task<void> runPooled(std::vector<Item> items, Task task,
                            std::function<bool()> ownerAlive = {})
{
    auto run = std::make_shared<detail::PooledRun>();
    run->count = items.size();
    run->runItem = [items = std::move(items), task = std::move(task)](std::size_t index) {
        return task(items[index]);
    };
    run->ownerAlive = std::move(ownerAlive);
    return detail::awaitPooledRun(std::move(run));
}

} // namespace reactive
