/*
 * Chains each user's steps by giving every step a tail that completes when the step ends. run
 * takes the user's current tail as predecessor, starts the step behind it and registers a new
 * tail, which settleTail later completes. With steps A and B, B waits for A's tail and replaces it
 * in the map, so A's end leaves the entry alone and B's end erases it.
 */
#include "app/xboard/util/subscription_write_order.h"

#include <optional>

namespace xbpanel {
namespace {

using Tail = reactive::SharedCompleter<void>;

// The step lives in this coroutine's frame, so the captures of a lambda coroutine stay alive until
// it has ended.
QCoro::Task<void> afterPrevious(std::optional<Tail> previous,
                                std::function<QCoro::Task<void>()> step)
{
    if (previous)
        co_await *previous;
    co_await step();
}

QCoro::Task<void> settleTail(std::weak_ptr<std::map<std::string, Tail>> tails,
                             std::string ownerHash, reactive::SharedCompleter<void> operation,
                             Tail tail)
{
    try {
        co_await operation;
    } catch (const std::exception&) {
        // The caller of the step sees its error; the chain goes on.
    }
    tail.complete();
    const auto chain = tails.lock();
    if (!chain)
        co_return;
    const auto last = chain->find(ownerHash);
    if (last != chain->end() && last->second == tail)
        chain->erase(last);
}

} // namespace

QCoro::Task<void> SubscriptionWriteOrder::run(std::string ownerHash,
                                              std::function<QCoro::Task<void>()> step)
{
    const auto last = m_tails->find(ownerHash);
    std::optional<Tail> previous;
    if (last != m_tails->end())
        previous = last->second;
    const auto operation =
        reactive::SharedCompleter<void>::start(afterPrevious(previous, std::move(step)));
    const Tail tail;
    m_tails->insert_or_assign(ownerHash, tail);
    // Not awaited: a QCoro task starts when it is called, and this one settles the tail on its
    // own.
    settleTail(m_tails, ownerHash, operation, tail);
    co_await operation;
}

} // namespace xbpanel
