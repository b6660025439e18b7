#pragma once

#include "reactive/failure_report.h"
#include "reactive/stack_trace.h"
#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace reactive {

class Container;
class Ref;

// Whether a holder is released once nothing watches, listens to or keeps it alive.
enum class Lifetime { AutoDispose, Kept };

// Kept: one holder in the container that first resolves it (overrides aside). PerScope: a new
// holder in every scoped container, for holders that watch slots overridden there.
enum class Scoping { Shared, PerScope };

// Why a build runs: the first time, because a watched holder changed, or because someone
// invalidated or refreshed the holder (an explicit request wins over a changed dependency).
enum class BuildReason { First, DependencyChanged, Invalidated };

namespace detail {

class ElementBase;
class Graph;

// The address of a definition is the identity of its holder (or of its family).
class Definition {
public:
    Definition(Lifetime lifetime, Scoping scoping) : m_lifetime(lifetime), m_scoping(scoping) {}
    Definition(const Definition&) = delete;
    Definition& operator=(const Definition&) = delete;

    [[nodiscard]] Lifetime lifetime() const { return m_lifetime; }
    [[nodiscard]] bool isPerScope() const { return m_scoping == Scoping::PerScope; }

private:
    Lifetime m_lifetime;
    Scoping m_scoping;
};

// Decides, when the source of an edge changed, whether the watcher must rebuild (select).
class EdgeFilter {
public:
    virtual ~EdgeFilter() = default;
    [[nodiscard]] virtual bool sourceChanged() = 0;
};

struct Edge {
    ElementBase* source = nullptr;
    ElementBase* watcher = nullptr;
    std::unique_ptr<EdgeFilter> filter;
    std::size_t slot = 0; // position in source->dependents
};

// One run of a build. Refs, emitters and async drivers hold it; element is null once the run
// is stale (the holder rebuilt or was disposed), which is the liveness check.
struct BuildScope {
    BuildScope(ElementBase* element, BuildReason reason);
    ~BuildScope();
    ElementBase* element;
    BuildReason reason;
    std::unique_ptr<QObject> context;
};

// A node of the graph: one holder in one container. Typed parts live in ValueElement<T>.
class ElementBase {
public:
    enum class State { Unbuilt, Fresh, Queued, Stale, Building };

    ElementBase(Container& owner, const Definition& definition);
    ElementBase(const ElementBase&) = delete;
    ElementBase& operator=(const ElementBase&) = delete;
    virtual ~ElementBase();

    [[nodiscard]] Container& owner() const { return m_owner; }
    [[nodiscard]] Graph& graph() const { return m_graph; }
    [[nodiscard]] bool isInUse() const { return !dependents.empty() || m_listenerCount > 0; }
    [[nodiscard]] bool canBeDisposed() const;

    // The build's run: tears down the previous run (onDispose, timers, listens, keep-alive links),
    // then builds. Exceptions of the build become the holder's error.
    void rebuild(BuildReason reason);
    // Runs the current build's disposers and marks it stale.
    void tearDownBuild();
    // Drops the edges of the previous build that the current one did not watch again.
    void dropPreviousDependencies();
    void detachAllEdges();

    void addDependency(ElementBase& source, std::unique_ptr<EdgeFilter> filter);
    void addListener() { ++m_listenerCount; }
    void removeListener();
    [[nodiscard]] KeepAliveLink keepAlive();
    void releaseKeepAlive(std::uint64_t generation);
    void onDispose(std::function<void()> disposer) { m_disposers.push_back(std::move(disposer)); }
    void addTimer(TimerHandle timer) { m_timers.push_back(std::move(timer)); }
    void addSubscription(Subscription subscription)
    {
        m_subscriptions.push_back(std::move(subscription));
    }

    [[nodiscard]] const std::shared_ptr<BuildScope>& scope() const { return m_scope; }
    [[nodiscard]] const std::shared_ptr<ElementToken>& token() const { return m_token; }
    [[nodiscard]] const Definition& definition() const { return m_definition; }

    // Graph bookkeeping, touched only by Graph and Container.
    State state = State::Unbuilt;
    BuildReason nextReason = BuildReason::First;
    unsigned height = 0;
    bool inChangedList = false;
    bool isDisposeCandidate = false;
    bool isDisposed = false;
    const void* familyKey = nullptr; // address of the key inside its family table
    std::vector<Edge*> dependents;

    virtual void notifyListeners() = 0;
    // Called once when the holder is disposed, after its build was torn down.
    virtual void onDisposed() {}

protected:
    virtual void performBuild(Ref& ref) = 0;
    virtual void failBuild(std::exception_ptr error) = 0;
    // Async builds keep the previous build's edges until their result arrives.
    [[nodiscard]] virtual bool keepsDependenciesUntilDone() const { return false; }

private:
    void detachEdge(Edge& edge);

    Container& m_owner;
    Graph& m_graph;
    const Definition& m_definition;
    std::vector<std::unique_ptr<Edge>> m_dependencies;
    std::vector<std::unique_ptr<Edge>> m_previousDependencies;
    std::size_t m_listenerCount = 0;
    std::size_t m_keepAliveCount = 0;
    std::uint64_t m_buildGeneration = 0;
    std::shared_ptr<BuildScope> m_scope;
    std::shared_ptr<ElementToken> m_token;
    std::vector<std::function<void()>> m_disposers;
    std::vector<TimerHandle> m_timers;
    std::vector<Subscription> m_subscriptions;
};

// Marks element changed in the current wave (defined in graph.cpp).
void markChanged(ElementBase& element);

// A holder's current value (or build error) and the listeners that follow it.
template <typename T>
class ValueElement : public ElementBase {
public:
    using ElementBase::ElementBase;
    using Callback = std::function<void(const T* previous, const T& next)>;

    [[nodiscard]] bool hasValue() const { return m_value.has_value(); }
    // The value; rethrows the build's error when the last build failed.
    [[nodiscard]] bool hasError() const { return m_error != nullptr; }
    // Null while unbuilt or failed.
    [[nodiscard]] const T* valueIfAny() const { return m_error || !m_value ? nullptr : &*m_value; }
    [[nodiscard]] const T& value() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
        return *m_value;
    }

    // Stores value; nothing happens when it equals the current one.
    void assign(T value)
    {
        if (m_value && !m_error && *m_value == value)
            return;
        const bool hadValue = m_value.has_value() || m_error;
        if (!inChangedList && !m_listeners.empty() && m_value && !m_error)
            m_previous = std::move(m_value);
        m_value = std::move(value);
        m_error = nullptr;
        if (hadValue)
            markChanged(*this);
    }

    void failBuild(std::exception_ptr error) override
    {
        const bool hadValue = m_value.has_value() || m_error;
        m_error = std::move(error);
        if (hadValue)
            markChanged(*this);
    }

    [[nodiscard]] std::uint64_t addListener(Callback callback)
    {
        ElementBase::addListener();
        m_listeners.push_back(std::make_shared<Listener>(++m_nextListenerId, std::move(callback)));
        return m_nextListenerId;
    }

    void removeListener(std::uint64_t id)
    {
        auto found = std::find_if(m_listeners.begin(), m_listeners.end(),
                                  [id](const auto& listener) { return listener->id == id; });
        if (found == m_listeners.end())
            return;
        (*found)->isActive = false;
        m_listeners.erase(found);
        ElementBase::removeListener();
    }

    void notifyListeners() override
    {
        std::optional<T> previous = std::exchange(m_previous, std::nullopt);
        if (m_error || !m_value || (previous && *previous == *m_value))
            return;
        const T next = *m_value;
        // A listener may add or remove listeners, itself included: go through a snapshot, whose
        // references keep a removed listener alive until its call returns. Listeners added now
        // start with the next change.
        const std::vector<std::shared_ptr<Listener>> listeners = m_listeners;
        for (const auto& listener : listeners) {
            if (!listener->isActive)
                continue;
            try {
                listener->callback(previous ? &*previous : nullptr, next);
            } catch (...) {
                reportFailure("listener", std::current_exception(), StackTrace::capture().text());
            }
        }
    }

private:
    struct Listener {
        Listener(std::uint64_t id, Callback callback) : id(id), callback(std::move(callback)) {}
        std::uint64_t id;
        Callback callback;
        bool isActive = true;
    };

    std::optional<T> m_value;
    std::optional<T> m_previous; // only between a change and its notification
    std::exception_ptr m_error;
    std::vector<std::shared_ptr<Listener>> m_listeners;
    std::uint64_t m_nextListenerId = 0;
};

} // namespace detail
} // namespace reactive
