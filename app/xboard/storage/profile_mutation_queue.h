#pragma once

#include "reactive/shared_completer.h"

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace xbpanel {

// Runs the profile changes of one panel user strictly one after another, in call order, so
// that an install and a cleanup of the same user never interleave. A failed change does not
// stop the next one; different users never wait for each other. Main thread only.
class ProfileMutationQueue final {
public:
    // (flavor id, user id hash).
    using Key = std::pair<std::string, std::string>;

    ProfileMutationQueue() : m_tails(std::make_shared<Tails>()) {}

    // Runs operation once every earlier change of key has ended, and answers its result or
    // rethrows its error.
    template <typename T>
    QCoro::Task<T> run(Key key, std::function<QCoro::Task<T>()> operation);

    // A change of that user is queued or running.
    [[nodiscard]] bool isQueued(const std::string& flavorId, const std::string& owner) const
    {
        return m_tails->contains(Key(flavorId, owner));
    }

private:
    using Tails = std::map<Key, reactive::SharedCompleter<void>>;

    // Ends this change's turn: the next one of the key may start, and a key with nothing
    // after it is forgotten.
    class Turn final {
    public:
        Turn(std::shared_ptr<Tails> tails, Key key, reactive::SharedCompleter<void> signal)
            : m_tails(std::move(tails)), m_key(std::move(key)), m_signal(std::move(signal))
        {}
        ~Turn()
        {
            m_signal.complete();
            const auto last = m_tails->find(m_key);
            if (last != m_tails->end() && last->second == m_signal)
                m_tails->erase(last);
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        std::shared_ptr<Tails> m_tails;
        Key m_key;
        reactive::SharedCompleter<void> m_signal;
    };

    std::shared_ptr<Tails> m_tails;
};

template <typename T>
QCoro::Task<T> ProfileMutationQueue::run(Key key, std::function<QCoro::Task<T>()> operation)
{
    std::optional<reactive::SharedCompleter<void>> previous;
    if (const auto last = m_tails->find(key); last != m_tails->end())
        previous = last->second;
    reactive::SharedCompleter<void> signal;
    (*m_tails)[key] = signal;
    const Turn turn(m_tails, std::move(key), signal);
    if (previous)
        co_await *previous;
    co_return co_await operation();
}

} // namespace xbpanel
