#pragma once

#include "reactive/async_value.h"
#include "reactive/container.h"
#include "reactive/shared_completer.h"

#include <QCoroTask>

#include <memory>

namespace reactive {

namespace detail {

// Rebuilds the watcher only when the finished part (data or error) of an async holder changes.
template <typename T>
class FinishedFilter final : public EdgeFilter {
public:
    // Watched while loading, the first finished value is the one the watcher is awaiting.
    explicit FinishedFilter(const ValueElement<AsyncValue<T>>& source)
        : m_source(source), m_last(finished())
    {}
    bool sourceChanged() override
    {
        auto next = finished();
        if (!next || next == m_last)
            return false;
        const bool awaited = !m_last;
        m_last = std::move(next);
        return !awaited;
    }

private:
    using Finished = std::pair<std::optional<T>, std::exception_ptr>;

    std::optional<Finished> finished() const
    {
        const AsyncValue<T>* value = m_source.valueIfAny();
        if (!value || value->isLoading())
            return std::nullopt;
        return Finished(value->data() ? std::optional<T>(*value->data()) : std::nullopt,
                        value->error());
    }

    const ValueElement<AsyncValue<T>>& m_source;
    std::optional<Finished> m_last;
};

template <typename T>
class AsyncElement final : public ValueElement<AsyncValue<T>> {
public:
    using Build = std::function<QCoro::Task<T>(Ref)>;

    AsyncElement(Container& owner, const Definition& definition, Build build)
        : ValueElement<AsyncValue<T>>(owner, definition), m_build(std::move(build))
    {}

    // The result of the current load; the same for every caller until the next load starts.
    [[nodiscard]] QCoro::Task<T> future() const { return m_completer.future(); }
    [[nodiscard]] std::unique_ptr<EdgeFilter> finishedFilter() const
    {
        return std::make_unique<FinishedFilter<T>>(*this);
    }

protected:
    void performBuild(Ref& ref) override
    {
        // Waiters of a load that a newer build overtook get the newer result.
        if (m_completer.isCompleted())
            m_completer = SharedCompleter<T>(kResumption);
        const AsyncValue<T>* current = this->valueIfAny();
        this->assign(current ? current->reloading() : AsyncValue<T>::loading());
        drive(m_build(ref), this->scope());
    }

    bool keepsDependenciesUntilDone() const override { return true; }

    void onDisposed() override { m_completer.fail(std::make_exception_ptr(DisposedError())); }

private:
    // Started per build and left running; it only touches the element while its build is
    // still the current one, so a stale result is dropped here.
    static QCoro::Task<void> drive(QCoro::Task<T> load, std::shared_ptr<BuildScope> scope)
    {
        std::optional<T> data;
        std::exception_ptr error;
        try {
            data.emplace(co_await std::move(load));
        } catch (...) {
            error = std::current_exception();
        }
        if (scope->element)
            static_cast<AsyncElement&>(*scope->element).finish(std::move(data), error);
    }

    void finish(std::optional<T> data, std::exception_ptr error)
    {
        Graph::Operation operation(this->graph());
        this->dropPreviousDependencies();
        const AsyncValue<T>& current = this->value();
        SharedCompleter<T> completer = m_completer;
        if (data) {
            // The holder keeps the data and the completer keeps one copy for its waiters; a large
            // value (a profile's setup state) is copied no more than that.
            auto result = std::make_shared<T>(*data);
            this->assign(AsyncValue<T>::withData(std::move(*data)));
            this->graph().post(
                [completer, result]() mutable { completer.complete(std::move(*result)); });
        } else {
            this->assign(current.failed(error));
            this->graph().post([completer, error]() mutable { completer.fail(error); });
        }
    }

    // The completer is completed only from the graph's completion step, once the wave has
    // settled and outside any element's call: that step is already the deferred point, and a
    // second deferral would put a turn of the event loop between a holder's data and its
    // awaiters.
    static constexpr Resumption kResumption = Resumption::Inline;

    Build m_build;
    SharedCompleter<T> m_completer{kResumption};
};

} // namespace detail

// A holder whose value comes from a coroutine: loading, then data or error. The build takes its
// Ref by value; it may watch other holders before and after its co_awaits. A rebuild while
// loading starts a new load and the older result is dropped; no failed load is retried.
template <typename T>
class AsyncProvider final : public detail::Definition, public Selectable<AsyncProvider<T>> {
public:
    using Value = AsyncValue<T>;
    using Data = T;
    using Build = std::function<QCoro::Task<T>(Ref)>;

    explicit AsyncProvider(Build build, Lifetime lifetime = Lifetime::AutoDispose,
                           Scoping scoping = Scoping::Shared)
        : Definition(lifetime, scoping), m_build(std::move(build))
    {}

    [[nodiscard]] Override overrideWithValue(T data) const
    {
        return {this, [this, data](Container& owner) {
                    return std::make_unique<detail::AsyncElement<T>>(
                        owner, *this, [data](Ref) { return ready(data); });
                }};
    }

    // Loads with `build` in place of the holder's own, so that a scene can show a holder that
    // is still loading or has failed. The build's captures must outlive every load it starts.
    [[nodiscard]] Override overrideWithBuild(Build build) const
    {
        return {this, [this, build = std::move(build)](Container& owner) {
                    return std::make_unique<detail::AsyncElement<T>>(owner, *this, build);
                }};
    }

    detail::AsyncElement<T>& asyncElementIn(Container& container) const
    {
        // The element calls through the definition: a coroutine lambda's captures live in its
        // closure, which must outlive every load, also loads of disposed holders.
        return container.resolve<detail::AsyncElement<T>>(*this, [this](Container& owner) {
            return std::make_unique<detail::AsyncElement<T>>(
                owner, *this, [this](Ref ref) { return m_build(std::move(ref)); });
        });
    }
    detail::ValueElement<Value>& elementIn(Container& container) const
    {
        return asyncElementIn(container);
    }

private:
    static QCoro::Task<T> ready(T data) { co_return data; }

    Build m_build;
};

// One async holder per key; the build takes the key by value too.
template <typename T, typename Key>
class AsyncFamily final : public detail::Definition {
public:
    using Build = std::function<QCoro::Task<T>(Ref, Key)>;

    class Member final : public Selectable<Member> {
    public:
        using Value = AsyncValue<T>;
        using Data = T;
        Member(const AsyncFamily& family, Key key) : m_family(&family), m_key(std::move(key)) {}

        detail::AsyncElement<T>& asyncElementIn(Container& container) const
        {
            const AsyncFamily* family = m_family;
            return container.resolveMember<detail::AsyncElement<T>>(
                *family, m_key, [&](Container& owner) {
                    return std::make_unique<detail::AsyncElement<T>>(
                        owner, *family,
                        [family, key = m_key](Ref ref) { return family->m_build(ref, key); });
                });
        }
        detail::ValueElement<Value>& elementIn(Container& container) const
        {
            return asyncElementIn(container);
        }

    private:
        const AsyncFamily* m_family;
        Key m_key;
    };

    explicit AsyncFamily(Build build, Lifetime lifetime = Lifetime::AutoDispose,
                         Scoping scoping = Scoping::Shared)
        : Definition(lifetime, scoping), m_build(std::move(build))
    {}

    [[nodiscard]] Member operator()(Key key) const { return Member(*this, std::move(key)); }

private:
    Build m_build;
};

} // namespace reactive
