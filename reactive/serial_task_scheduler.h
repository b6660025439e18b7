#pragma once

#include "reactive/shared_completer.h"

#include <QCoroTask>

#include <functional>
#include <utility>

namespace reactive {

// Runs tasks one after another in the order they were queued. A task starts once every task
// queued before it has ended, successfully or not; its outcome reaches only its own caller, so
// a failing task neither blocks nor fails later ones. The scheduler may end while tasks wait:
// each holds the chain it needs.
class SerialTaskScheduler final {
public:
    SerialTaskScheduler() { m_tail.complete(); }

    template <typename T>
    [[nodiscard]] QCoro::Task<T> run(std::function<QCoro::Task<T>()> task)
    {
        SharedCompleter<void> previous = std::exchange(m_tail, SharedCompleter<void>());
        return runAfter(std::move(previous), m_tail, std::move(task));
    }

private:
    // Completes the chain link whichever way the task ends.
    class Finish final {
    public:
        explicit Finish(SharedCompleter<void> done) : m_done(std::move(done)) {}
        ~Finish() { m_done.complete(); }
        Finish(const Finish&) = delete;
        Finish& operator=(const Finish&) = delete;

    private:
        SharedCompleter<void> m_done;
    };

    template <typename T>
    static QCoro::Task<T> runAfter(SharedCompleter<void> previous, SharedCompleter<void> done,
                                   std::function<QCoro::Task<T>()> task)
    {
        const Finish finish(std::move(done));
        co_await previous.future();
        auto running = task();
        co_return co_await std::move(running);
    }

    SharedCompleter<void> m_tail;
};

} // namespace reactive
