#pragma once

#include "reactive/element.h"
#include "reactive/subscription.h"

#include <QCoroTask>

#include <memory>
#include <stdexcept>

class QObject;

namespace reactive {

class Container;

// Whether listen() also calls back at once with the current value (previous is then null).
enum class Fire { Later, Immediately };

// Thrown by a Ref whose build is stale: the holder rebuilt or was disposed since. Async builds
// meet it at their first use of the Ref after a co_await, which ends them; their result would
// have been dropped anyway.
class DisposedError final : public std::logic_error {
public:
    DisposedError() : std::logic_error("the holder was rebuilt or disposed") {}
};

// What a build sees of the container. One Ref per build run; copies share it, so coroutine
// builds take it by value. Everything it sets up (watches, listens, onDispose, timers,
// keep-alive links, the context object) belongs to that run and ends when the holder rebuilds
// or is disposed.
class Ref final {
public:
    explicit Ref(std::shared_ptr<detail::BuildScope> scope) : m_scope(std::move(scope)) {}

    // The value, rebuilding this holder whenever it changes (a Selection: whenever the
    // projection changes). Rethrows the holder's build error.
    template <typename Handle>
    auto watch(const Handle& handle) const;
    // The value once, without watching.
    template <typename Handle>
    auto read(const Handle& handle) const;
    // Waits for an async holder's finished value; this holder rebuilds when that finished value
    // changes (not when it merely starts reloading).
    template <typename Handle>
    auto watchFuture(const Handle& handle) const;
    // The notifier object of a notifier holder (not watched).
    template <typename Handle>
    auto notifier(const Handle& handle) const;
    // onChange(const V* previous, const V& next) for as long as this build lasts.
    template <typename Handle, typename OnChange>
    void listen(const Handle& handle, OnChange onChange, Fire fire = Fire::Later) const;
    template <typename Handle>
    void invalidate(const Handle& handle) const;

    void invalidateSelf() const;
    void onDispose(std::function<void()> disposer) const;
    [[nodiscard]] KeepAliveLink keepAlive() const;
    // Keeps the holder alive for duration on the container's clock, unless it rebuilds first.
    void keepAliveFor(Milliseconds duration) const;
    // Runs callback after delay on the container's clock, unless the build ends first.
    void schedule(Milliseconds delay, std::function<void()> callback) const;
    // A context object for Qt connections; deleted (disconnecting them) when the build ends.
    [[nodiscard]] QObject* context() const;

    [[nodiscard]] BuildReason reason() const { return m_scope->reason; }
    // False once the holder rebuilt or was disposed: check it after a co_await before acting.
    [[nodiscard]] bool isMounted() const { return m_scope->element != nullptr; }
    [[nodiscard]] Container& container() const { return self().owner(); }
    [[nodiscard]] TimerService& timers() const;

private:
    [[nodiscard]] detail::ElementBase& self() const
    {
        if (!m_scope->element)
            throw DisposedError();
        return *m_scope->element;
    }

    std::shared_ptr<detail::BuildScope> m_scope;
};

} // namespace reactive
