/*
 * Plays the core for a test, with results the test sets up beforehand. A call runs through a fixed
 * order: it is recorded, then fails if its method has a failure set, then takes a queued answer,
 * then falls back to the table. Lifecycle requests skip all that and share one result and one
 * failure.
 */
#pragma once

#include "app/core/core_handler_interface.h"

#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace providers_test {

// Answers each method from its queue of answers while that lasts, then from a table (null when
// absent), and records every call in order.
class FakeCoreHandler final : public core::CoreHandlerInterface {
public:
    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds>) override
    {
        // Recorded before any failure is thrown, so failed calls show up in calls too.
        calls.emplace_back(method, arguments);
        // A failure wins over both kinds of answer and leaves the queue as it was.
        if (const auto failure = failures.find(method); failure != failures.end())
            std::rethrow_exception(failure->second);
        // A drained queue stays in the map as an empty deque, so emptiness is tested before
        // front(). With A and B queued and C in answers, four calls give A, B, C, C.
        if (auto next = queued.find(method); next != queued.end() && !next->second.empty()) {
            records::Json answer = std::move(next->second.front());
            next->second.pop_front();
            co_return answer;
        }
        const auto answer = answers.find(method);
        co_return answer == answers.end() ? records::Json() : answer->second;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        // Counted first, so a start that fails still counts.
        ++starts;
        if (lifecycleFailure)
            std::rethrow_exception(lifecycleFailure);
        co_return lifecycle;
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        ++restarts;
        if (lifecycleFailure)
            std::rethrow_exception(lifecycleFailure);
        co_return lifecycle;
    }

    [[nodiscard]] std::vector<core::CoreMethod> methods() const
    {
        std::vector<core::CoreMethod> found;
        for (const auto& [called, arguments] : calls)
            found.push_back(called);
        return found;
    }
    // The arguments of every call of one method.
    [[nodiscard]] std::vector<records::Json> argumentsOf(core::CoreMethod method) const
    {
        std::vector<records::Json> found;
        for (const auto& [called, arguments] : calls) {
            if (called == method)
                found.push_back(arguments);
        }
        return found;
    }

    std::map<core::CoreMethod, std::deque<records::Json>> queued;
    std::map<core::CoreMethod, records::Json> answers;
    // An entry stays in force for every later call of its method until the test erases it.
    std::map<core::CoreMethod, std::exception_ptr> failures;
    std::vector<std::pair<core::CoreMethod, records::Json>> calls;
    // What every lifecycle request answers, and how often each was made.
    core::CoreLifecycleResult lifecycle;
    // Null lets start and restart succeed; otherwise both rethrow it.
    std::exception_ptr lifecycleFailure;
    int starts = 0;
    int restarts = 0;
};

} // namespace providers_test
