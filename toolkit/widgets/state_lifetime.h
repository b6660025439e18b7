#pragma once

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/state.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace toolkit {

// A state whose subscriptions and lifetime token end with it: when it leaves the tree for good
// the token is dropped first (every alive() watch reads false from then on) and the listeners
// end in reverse order of their start, all before the state's own dispose runs. A state that
// derives from it keeps no alive flag and no list of listeners of its own.
template <typename C>
class StateLifetime : public StateOf<C> {
protected:
    // Taken by a coroutine or a deferred callback before it waits, checked after each wait
    // before it touches the state.
    [[nodiscard]] reactive::LifetimeToken::Watch alive() const
    {
        if (m_ended) {
            const reactive::LifetimeToken ended;
            return ended.watch();
        }
        if (!m_token)
            m_token.emplace();
        return m_token->watch();
    }

    // `listener` runs at each notification of `source` until the state ends; the source must
    // live until then (dispose may free it: the listener has ended by that time).
    void listen(Listenable& source, std::function<void()> listener)
    {
        m_listeners.emplace_back(source, std::move(listener));
    }
    // Keeps a holder's subscription open until the state ends.
    void hold(reactive::Subscription subscription)
    {
        m_subscriptions.push_back(std::move(subscription));
    }

    // A derived lifetime base that keeps more ends it here and then calls this.
    void endLifetime() override
    {
        m_ended = true;
        m_token.reset();
        while (!m_subscriptions.empty())
            m_subscriptions.pop_back();
        while (!m_listeners.empty())
            m_listeners.pop_back();
    }

private:
    // Made on the first alive(): most states never wait on anything.
    mutable std::optional<reactive::LifetimeToken> m_token;
    bool m_ended = false;
    std::vector<ListenerSubscription> m_listeners;
    std::vector<reactive::Subscription> m_subscriptions;
};

} // namespace toolkit
