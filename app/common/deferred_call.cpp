#include "app/common/deferred_call.h"

#include "app/common/background_failure.h"

#include <string>

namespace common {

namespace {

QCoro::Task<void> runReporting(std::function<QCoro::Task<void>()> function, FunctionTag tag)
{
    try {
        co_await function();
    } catch (...) {
        reportFailure("Scheduled task " + std::string(functionTagName(tag)) + " failed: ",
                      std::current_exception());
    }
}

} // namespace

QCoro::Task<void> DeferredCall::runPlain(std::function<void()> function)
{
    function();
    co_return;
}

void DeferredCall::run(FunctionTag tag) const
{
    // Nobody awaits the run: it reports its own failure and frees itself when done.
    runReporting(m_function, tag);
}

} // namespace common
