#include "reactive/task_pool.h"

#include "reactive/microtask_queue.h"

#include <cassert>

namespace reactive {

TaskPool::TaskPool(int maxConcurrency) : m_state(std::make_shared<State>())
{
    assert(maxConcurrency >= 1);
    m_state->maxConcurrency = maxConcurrency;
}

bool TaskPool::SlotAwaiter::await_ready()
{
    if (state.running < state.maxConcurrency && state.waiting.empty()) {
        ++state.running;
        return true;
    }
    return false;
}

void TaskPool::SlotAwaiter::await_suspend(std::coroutine_handle<> waiter)
{
    state.waiting.push_back(waiter);
}

void TaskPool::release(State& state)
{
    if (state.waiting.empty()) {
        --state.running;
        return;
    }
    // The slot passes to the waiter without the count dropping. Like every awaiter, it resumes
    // from the microtask queue rather than inside the finishing job, so long queues never nest.
    const std::coroutine_handle<> next = state.waiting.front();
    state.waiting.pop_front();
    MicrotaskQueue::main().post([next] { next.resume(); });
}

} // namespace reactive
