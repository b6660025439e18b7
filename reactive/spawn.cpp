#include "reactive/spawn.h"

namespace reactive::detail {

// The returned task is dropped at once; QCoro then frees the frame when the coroutine ends.
QCoro::Task<void> awaitSpawned(QCoro::Task<void> task, std::string label, StackTrace startedAt)
{
    try {
        co_await std::move(task);
    } catch (...) {
        reportFailure(std::move(label), std::current_exception(), startedAt.text());
    }
}

} // namespace reactive::detail
