#pragma once

#include "reactive/shared_completer.h"

#include <functional>
#include <type_traits>

namespace xboard {

// Runs operations strictly one at a time in call order, after the head it was built with. A
// failed operation fails only its own caller; the queue goes on.
class SerialQueue final {
public:
    explicit SerialQueue(reactive::SharedCompleter<void> head) : m_tail(std::move(head)) {}

    template <typename T>
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> operation)
    {
        reactive::SharedCompleter<void> previous = m_tail;
        reactive::SharedCompleter<void> mine;
        m_tail = mine;
        return runAfter<T>(std::move(previous), std::move(mine), std::move(operation));
    }

private:
    template <typename T>
    static QCoro::Task<T> runAfter(reactive::SharedCompleter<void> previous,
                                   reactive::SharedCompleter<void> mine,
                                   std::function<QCoro::Task<T>()> operation)
    {
        // Settles without failing: every link completes whatever its operation did, and the
        // head is an operation that handles its own failures.
        co_await previous;
        struct Release {
            reactive::SharedCompleter<void> completion;
            ~Release() { completion.complete(); }
        } release{mine};
        if constexpr (std::is_void_v<T>)
            co_await operation();
        else
            co_return co_await operation();
    }

    reactive::SharedCompleter<void> m_tail;
};

} // namespace xboard
