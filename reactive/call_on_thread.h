#pragma once

#include "reactive/outcome.h"
#include "reactive/post.h"
#include "reactive/shared_completer.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <type_traits>
#include <utility>

namespace reactive {

namespace detail {

template <typename Work, typename Result>
struct ThreadCall {
    explicit ThreadCall(Work work) : work(std::move(work)) {}

    Work work;
    Outcome<Result> outcome;
    SharedCompleter<void> done{Resumption::Deferred};
};

} // namespace detail

// Runs work() on worker's thread, after the work posted there before it, and resumes the
// caller on home's thread, from the microtask queue, with the result or the error. A caller
// whose home is destroyed before the answer arrives is never resumed. Posts that work makes
// to home run before the caller resumes.
template <typename Work, typename Result = std::invoke_result_t<Work&>>
QCoro::Task<Result> callOnThread(QObject* worker, QObject* home, Work work)
{
    using Call = detail::ThreadCall<Work, Result>;
    auto call = std::make_shared<Call>(std::move(work));
    post(worker, [call, home]() mutable {
        call->outcome.capture(call->work);
        post(home, [call = std::move(call)] { call->done.complete(); });
    });
    const SharedCompleter<void> done = call->done;
    co_await done;
    co_return call->outcome.take();
}

} // namespace reactive
