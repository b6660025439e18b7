/*
 * Detaches a subscription or keep-alive link from its holder inside a graph operation, and does
 * nothing once the holder is gone.
 */
#include "reactive/subscription.h"

#include "reactive/graph.h"

namespace reactive {

void Subscription::close()
{
    // Emptying the members first makes a repeated close() return early.
    std::shared_ptr<detail::ElementToken> token = std::move(m_token);
    std::function<void()> remove = std::move(m_remove);
    if (!token || !token->element)
        return;
    detail::Graph::Operation operation(token->element->graph());
    remove();
}

void KeepAliveLink::close()
{
    std::shared_ptr<detail::ElementToken> token = std::move(m_token);
    if (!token || !token->element)
        return;
    detail::Graph::Operation operation(token->element->graph());
    token->element->releaseKeepAlive(m_generation);
}

} // namespace reactive
