/*
 * Runs show, hide and toggle one at a time by chaining them: each call leaves a completer in
 * m_tail and first awaits the one it found there. The chain carries only completion, so an error
 * goes to the caller whose step threw it.
 */
#include "app/common/system/window_visibility_controller.h"

namespace common {

WindowVisibilityController::WindowVisibilityController(Operations operations)
    : m_operations(std::move(operations))
{}

QCoro::Task<void> WindowVisibilityController::show()
{
    return enqueue(Step::Show);
}

QCoro::Task<void> WindowVisibilityController::hide()
{
    return enqueue(Step::Hide);
}

QCoro::Task<void> WindowVisibilityController::toggle()
{
    return enqueue(Step::Toggle);
}

QCoro::Task<void> WindowVisibilityController::enqueue(Step step)
{
    const auto previous = m_tail;
    const auto mine = std::make_shared<reactive::SharedCompleter<bool>>();
    // Set before the first suspension, so a call made while this one waits queues behind it.
    m_tail = mine;
    if (previous) {
        auto wait = previous->future();
        co_await std::move(wait);
    }
    std::exception_ptr error;
    try {
        auto operation = run(step);
        co_await std::move(operation);
    } catch (...) {
        // Kept until the completer has fired; rethrowing here would leave the next operation
        // waiting forever.
        error = std::current_exception();
    }
    // A later call may already have put its own completer here, which must stay.
    if (m_tail == mine)
        m_tail.reset();
    mine->complete(true);
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<void> WindowVisibilityController::run(Step step)
{
    if (step == Step::Toggle) {
        auto visible = m_operations.isWindowVisible();
        // Visibility is read when the step's turn comes, so a toggle sees what the previous step
        // left.
        step = co_await std::move(visible) ? Step::Hide : Step::Show;
    }
    auto change = step == Step::Show ? m_operations.showWindow() : m_operations.hideWindow();
    co_await std::move(change);
    auto taskbar = m_operations.setSkipTaskbar(step == Step::Hide);
    co_await std::move(taskbar);
}

} // namespace common
