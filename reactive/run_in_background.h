#pragma once

#include "reactive/outcome.h"
#include "reactive/post.h"
#include "reactive/shared_completer.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QThread>
#include <QThreadPool>

#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

namespace reactive {

namespace detail {

template <typename Function, typename Input, typename Result>
struct BackgroundJob {
    BackgroundJob(Function function, Input input)
        : function(std::move(function)), input(std::move(input))
    {}

    Function function;
    Input input;
    Outcome<Result> outcome;
    SharedCompleter<void> done{Resumption::Deferred};
};

} // namespace detail

// Runs function(input) on a worker of the global thread pool and resumes the caller on the
// main thread with the result, or rethrows the function's own error there. The result comes
// back as a post and the caller resumes from the microtask queue, so even a worker that ends
// at once never resumes the caller inside this call. The worker shares nothing with the
// caller: it gets the function and the input, the result is handed back by value, and the
// function must touch no state of the main thread.
template <typename Function, typename Input,
          typename Result = std::invoke_result_t<Function&, Input&&>>
QCoro::Task<Result> runInBackground(Function function, Input input)
{
    QCoreApplication* home = QCoreApplication::instance();
    assert(home && QThread::currentThread() == home->thread());
    using Job = detail::BackgroundJob<Function, Input, Result>;
    auto job = std::make_shared<Job>(std::move(function), std::move(input));
    QThreadPool::globalInstance()->start([job, home, hold = holdPendingWork()]() mutable {
        auto call = [&job]() -> Result { return job->function(std::move(job->input)); };
        job->outcome.capture(call);
        // The worker hands its reference over with the post: only the main thread touches the
        // completer, and the job ends there.
        post(home, [job = std::move(job)] { job->done.complete(); });
    });
    const SharedCompleter<void> done = job->done;
    co_await done;
    co_return job->outcome.take();
}

} // namespace reactive
