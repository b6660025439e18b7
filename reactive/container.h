/*
 * Owns the elements behind the holders and is the way in for reading, watching and listening to
 * them. A definition's address is the key: it leads through the scope chain to one owning
 * container, which finds the element in its tables or creates it there. Reads, watches and listens
 * then follow one pattern: open a graph operation, resolve the element, bring it up to date with
 * ensureFresh(), and only then take the value or attach a listener or dependency. Selections take
 * the same path, with a projection and a comparison between the element and its user.
 */
#pragma once

#include "reactive/graph.h"
#include "reactive/ref.h"
#include "reactive/selection.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace reactive {

class Container;

// Replaces how a holder starts in one container (its value at creation); made by a definition's
// overrideWithValue(). The holder's kind and its write operations stay the same.
struct Override {
    const detail::Definition* definition;
    std::function<std::unique_ptr<detail::ElementBase>(Container&)> create;
};

using AfterFrameHook = std::function<void(std::function<void()>)>;

namespace detail {
// Hides the key type, so one map can hold the tables of families with different keys. The pointer
// given to erase() must point to the key type of that very table.
class FamilyTableBase {
public:
    virtual ~FamilyTableBase() = default;
    virtual void erase(const void* key) = 0;
    virtual void collect(std::vector<ElementBase*>& elements) = 0;
};

template <typename Key>
class FamilyTable final : public FamilyTableBase {
public:
    // A map rather than a vector or a hash table with moving entries: its nodes stay put, so the
    // familyKey pointer into a node holds until that member is erased. Key needs an ordering.
    std::map<Key, std::unique_ptr<ElementBase>> members;
    void erase(const void* key) override { members.erase(*static_cast<const Key*>(key)); }
    void collect(std::vector<ElementBase*>& elements) override
    {
        for (auto& [key, element] : members)
            elements.push_back(element.get());
    }
};

// Lets a change through only when the projected result differs from the last one. With a
// projection to a string's length, going from "ab" to "cd" gives 2 both times and is held back,
// while "abc" gives 3 and passes.
template <typename T, typename Projection>
class SelectFilter final : public EdgeFilter {
public:
    using Result = std::decay_t<std::invoke_result_t<const Projection&, const T&>>;
    SelectFilter(const ValueElement<T>& source, Projection project, std::optional<Result> last)
        : m_source(source), m_project(std::move(project)), m_last(std::move(last))
    {}
    bool sourceChanged() override
    {
        const T* value = m_source.valueIfAny();
        // Without a value there is nothing to project, so this counts as a change and the last
        // result is kept.
        if (!value)
            return true;
        Result next = m_project(*value);
        if (m_last && *m_last == next)
            return false;
        m_last = std::move(next);
        return true;
    }

private:
    // A plain reference: the source element must outlive the filter.
    const ValueElement<T>& m_source;
    Projection m_project;
    std::optional<Result> m_last;
};
} // namespace detail

// The one owner of every holder (see reactive.h). A scoped child container shares the parent's
// graph: overrides made in it (slots among them) shadow the parent's, and holders defined with
// Scoping::PerScope get their own copy in it; everything else resolves in the parent. Children
// end before their parent.
class Container final {
public:
    explicit Container(std::vector<Override> overrides = {},
                       TimerService& timers = TimerService::system());
    Container(Container& parent, std::vector<Override> overrides);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // The current value, built if needed. An auto-dispose holder that nothing else uses is
    // released again once the call returns.
    template <typename Handle>
    [[nodiscard]] auto read(const Handle& handle);
    template <typename Handle>
    [[nodiscard]] auto notifier(const Handle& handle);
    // onChange(const V* previous, const V& next) after each settled change, and with a null
    // previous at once when fire is Immediately. The holder lives while the subscription does.
    template <typename Handle, typename OnChange>
    [[nodiscard]] Subscription listen(const Handle& handle, OnChange onChange,
                                      Fire fire = Fire::Later);
    // Awaits an async holder's finished value (rethrowing its error); the holder is kept alive
    // meanwhile. Every waiter of one load gets the same result.
    template <typename Handle>
    [[nodiscard]] auto future(const Handle& handle);
    // Marks the holder for a rebuild (now when in use, else at its next read).
    template <typename Handle>
    void invalidate(const Handle& handle);
    // Invalidates and reads at once.
    template <typename Handle>
    auto refresh(const Handle& handle);

    // Runs callback once the current frame is done. The toolkit installs its frame hook; until
    // then a zero-length timer of the container's clock stands in.
    void runAfterFrame(std::function<void()> callback);
    // Affects later runAfterFrame() calls only; callbacks already waiting on a timer stay there.
    void setAfterFrameHook(AfterFrameHook hook) { m_afterFrameHook = std::move(hook); }
    [[nodiscard]] TimerService& timers() const { return m_graph->timers(); }

    // For definitions: the holder of definition (creating it in the right container).
    template <typename Element, typename Make>
    Element& resolve(const detail::Definition& definition, Make make);
    template <typename Element, typename Key, typename Make>
    Element& resolveMember(const detail::Definition& family, const Key& key, Make make);
    [[nodiscard]] detail::Graph& graph() const { return *m_graph; }
    void erase(detail::ElementBase& element);

private:
    Container& ownerFor(const detail::Definition& definition);
    void adopt(detail::ElementBase& element);

    template <typename Handle>
    auto& sourceElement(const Handle& handle);

    std::shared_ptr<detail::Graph> m_graph;
    Container* m_parent = nullptr;
    // Raised and lowered by the scoped children themselves; it must be back at 0 when this
    // container is destroyed.
    int m_children = 0;
    // Keyed by address, as are the two tables below, so a definition must stay in place for as
    // long as a container knows it.
    std::unordered_map<const detail::Definition*, Override> m_overrides;
    std::unordered_map<const detail::Definition*, std::unique_ptr<detail::ElementBase>> m_elements;
    std::unordered_map<const detail::Definition*, std::unique_ptr<detail::FamilyTableBase>>
        m_families;
    AfterFrameHook m_afterFrameHook;
    std::list<TimerHandle> m_afterFrameTimers;
};

// ---- implementation ----

template <typename Element, typename Make>
Element& Container::resolve(const detail::Definition& definition, Make make)
{
    Container& owner = ownerFor(definition);
    auto found = owner.m_elements.find(&definition);
    if (found != owner.m_elements.end())
        return static_cast<Element&>(*found->second);
    // Looking in the owner alone is enough for shared holders, since ownerFor() has already
    // climbed to the nearest override. A per-scope holder sees only the overrides of its own
    // container.
    auto override = owner.m_overrides.find(&definition);
    std::unique_ptr<detail::ElementBase> created =
        override != owner.m_overrides.end() ? override->second.create(owner) : make(owner);
    detail::ElementBase& element = *created;
    // Stored before adopt(), because erase() looks for a holder in this table.
    owner.m_elements.emplace(&definition, std::move(created));
    owner.adopt(element);
    return static_cast<Element&>(element);
}

template <typename Element, typename Key, typename Make>
Element& Container::resolveMember(const detail::Definition& family, const Key& key, Make make)
{
    Container& owner = ownerFor(family);
    auto& table = owner.m_families[&family];
    if (!table)
        table = std::make_unique<detail::FamilyTable<Key>>();
    // The cast relies on each family being asked with one and the same Key type, as the table was
    // made for the type of the first call.
    auto& members = static_cast<detail::FamilyTable<Key>&>(*table).members;
    auto found = members.find(key);
    if (found != members.end())
        return static_cast<Element&>(*found->second);
    auto inserted = members.emplace(key, make(owner)).first;
    detail::ElementBase& element = *inserted->second;
    // Points at the key inside the map node, not at the caller's key, which may be gone after this
    // call.
    element.familyKey = &inserted->first;
    owner.adopt(element);
    return static_cast<Element&>(element);
}

// For a selection this is the element of its source, so selections have no element of their own.
template <typename Handle>
auto& Container::sourceElement(const Handle& handle)
{
    if constexpr (detail::isSelection<Handle>)
        return handle.source.elementIn(*this);
    else
        return handle.elementIn(*this);
}

template <typename Handle>
auto Container::read(const Handle& handle)
{
    // Stays open until the result has been built: a holder that nothing else uses may be released
    // when the operation ends.
    detail::Graph::Operation operation(graph());
    auto& element = sourceElement(handle);
    graph().ensureFresh(element);
    if constexpr (detail::isSelection<Handle>)
        return typename Handle::Value(handle.project(element.value()));
    else
        return typename Handle::Value(element.value());
}

template <typename Handle>
auto Container::notifier(const Handle& handle)
{
    detail::Graph::Operation operation(graph());
    auto& element = handle.notifierElementIn(*this);
    graph().ensureFresh(element);
    return element.notifier();
}

template <typename Handle, typename OnChange>
Subscription Container::listen(const Handle& handle, OnChange onChange, Fire fire)
{
    detail::Graph::Operation operation(graph());
    auto& element = sourceElement(handle);
    graph().ensureFresh(element);
    using Source = std::remove_cvref_t<decltype(element.value())>;
    using Value = typename Handle::Value;
    std::function<void(const Value*, const Value&)> callback = std::move(onChange);
    std::uint64_t id = 0;
    if constexpr (detail::isSelection<Handle>) {
        // Starts from the projection of the current value, so the first change that leaves it
        // equal is not reported either.
        std::optional<Value> last;
        if (const Source* current = element.valueIfAny())
            last = handle.project(*current);
        id = element.addListener(
            [project = handle.project, last, callback](const Source*, const Source& next) mutable {
                Value projected = project(next);
                if (last && *last == projected)
                    return;
                // The new result is stored before the callback runs, and the old one lives on in a
                // local for the callback to point at. Going from 2 to 3 calls it with a pointer to
                // 2 and with 3.
                std::optional<Value> previous = std::exchange(last, projected);
                callback(previous ? &*previous : nullptr, projected);
            });
    } else {
        id = element.addListener(callback);
    }
    Subscription subscription(element.token(), [&element, id] { element.removeListener(id); });
    // Runs before the caller has received the Subscription, so onChange must not count on having
    // it in this first call.
    if (fire == Fire::Immediately) {
        if constexpr (detail::isSelection<Handle>)
            callback(nullptr, handle.project(element.value()));
        else
            callback(nullptr, element.value());
    }
    return subscription;
}

template <typename Handle>
auto Container::future(const Handle& handle)
{
    // Outlives the inner lambda, whose operation has ended by the time the coroutine below starts.
    Subscription keepLoaded;
    auto pending = [&] {
        detail::Graph::Operation operation(graph());
        auto& element = handle.asyncElementIn(*this);
        // Must come before future(): a rebuild can replace a completer that has already finished,
        // and the task has to belong to the new load.
        graph().ensureFresh(element);
        // The callback does nothing; the subscription is there to keep the holder in use while the
        // result is awaited.
        keepLoaded = listen(handle, [](const auto*, const auto&) {});
        return element.future();
    }();
    // Both values go in as parameters because a coroutine keeps those in its frame. Captures would
    // live in the closure, which is destroyed at the end of this statement, long before a slow
    // load finishes.
    return [](Subscription, decltype(pending) result) -> decltype(pending) {
        co_return co_await std::move(result);
    }(std::move(keepLoaded), std::move(pending));
}

template <typename Handle>
void Container::invalidate(const Handle& handle)
{
    detail::Graph::Operation operation(graph());
    // Resolving creates the holder if it didn't exist yet. For a selection, the whole source is
    // marked, not just the projected part.
    graph().schedule(sourceElement(handle), BuildReason::Invalidated);
}

template <typename Handle>
auto Container::refresh(const Handle& handle)
{
    detail::Graph::Operation operation(graph());
    invalidate(handle);
    return read(handle);
}

template <typename Handle>
auto Ref::watch(const Handle& handle) const
{
    detail::ElementBase& watcher = self();
    Container& owner = watcher.owner();
    detail::Graph::Operation operation(owner.graph());
    if constexpr (detail::isSelection<Handle>) {
        auto& element = handle.source.elementIn(owner);
        owner.graph().ensureFresh(element);
        using Source = std::remove_cvref_t<decltype(element.value())>;
        auto current = typename Handle::Value(handle.project(element.value()));
        // The filter starts from the very result handed to the watcher, so later changes are
        // compared with what the watcher has seen.
        watcher.addDependency(
            element, std::make_unique<detail::SelectFilter<Source, decltype(handle.project)>>(
                         element, handle.project, current));
        return current;
    } else {
        auto& element = handle.elementIn(owner);
        owner.graph().ensureFresh(element);
        watcher.addDependency(element, nullptr);
        return typename Handle::Value(element.value());
    }
}

// Adds no dependency, unlike watch(): a later change of the holder doesn't rebuild the caller
// through this call.
template <typename Handle>
auto Ref::read(const Handle& handle) const
{
    return container().read(handle);
}

template <typename Handle>
auto Ref::watchFuture(const Handle& handle) const
{
    detail::ElementBase& watcher = self();
    Container& owner = watcher.owner();
    detail::Graph::Operation operation(owner.graph());
    auto& element = handle.asyncElementIn(owner);
    owner.graph().ensureFresh(element);
    // Made after ensureFresh(), so the filter knows whether a load is still running. If it is and
    // 5 arrives, the watcher is not rebuilt, as it already awaits that result; a later 6 does
    // rebuild it, and another 5 in its place would not.
    watcher.addDependency(element, element.finishedFilter());
    return element.future();
}

template <typename Handle>
auto Ref::notifier(const Handle& handle) const
{
    return container().notifier(handle);
}

// The subscription goes to the listening element instead of being returned, so the caller has
// nothing to hold on to.
template <typename Handle, typename OnChange>
void Ref::listen(const Handle& handle, OnChange onChange, Fire fire) const
{
    detail::ElementBase& listener = self();
    listener.addSubscription(listener.owner().listen(handle, std::move(onChange), fire));
}

template <typename Handle>
void Ref::invalidate(const Handle& handle) const
{
    container().invalidate(handle);
}

} // namespace reactive
