#pragma once

#include "app/core/core_handler_interface.h"
#include "app/core/core_method_exception.h"

#include "reactive/microtask_queue.h"
#include "reactive/shared_completer.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace providers_test {

// A core whose answers the test gives call by call, so that calls can be held in flight;
// methods in `answers` are answered at once.
class GatedCoreHandler final : public core::CoreHandlerInterface {
public:
    struct Call {
        core::CoreMethod method;
        records::Json arguments;
        std::optional<reactive::Milliseconds> timeout;
        reactive::SharedCompleter<records::Json> reply;
    };

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        calls.push_back(
            {method, std::move(arguments), timeout, reactive::SharedCompleter<records::Json>()});
        reactive::SharedCompleter<records::Json> reply = calls.back().reply;
        if (const auto answer = answers.find(method); answer != answers.end())
            reply.complete(answer->second);
        co_return co_await reply;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }

    // The calls of one method, in order.
    [[nodiscard]] std::vector<Call*> callsOf(core::CoreMethod method)
    {
        std::vector<Call*> found;
        for (Call& call : calls)
            if (call.method == method)
                found.push_back(&call);
        return found;
    }
    [[nodiscard]] std::size_t countOf(core::CoreMethod method) { return callsOf(method).size(); }
    // The newest call of the method that waits for its answer.
    [[nodiscard]] Call& waiting(core::CoreMethod method)
    {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->method == method && !call->reply.isCompleted())
                return *call;
        throw std::runtime_error("no call waits for an answer");
    }

    // Fails every call still waiting, as a core that went away would. A test runs it, and then
    // the loop, before its container ends, so that no caller stays suspended past the test.
    void failWaiting()
    {
        for (Call& call : calls) {
            if (!call.reply.isCompleted())
                call.reply.fail(std::make_exception_ptr(core::CoreMethodException(
                    core::codes::fromCore("transport_disconnected"), "the test ended")));
        }
    }

    std::deque<Call> calls;
    std::map<core::CoreMethod, records::Json> answers;
};

// Runs every microtask, including those the tasks post.
inline void drainMicrotasks()
{
    auto& queue = reactive::MicrotaskQueue::main();
    while (queue.pendingCount() > 0)
        queue.drain();
}

} // namespace providers_test
