/*
 * Runs one holder's build cycle: end the previous run, set its edges aside, build, then detach the
 * edges that were not watched again. During a build, addDependency claims edges back from the
 * set-aside list. An edge is owned by its watcher and listed by raw pointer in its source, so both
 * sides must change together. Losing a watcher, a listener or a keep-alive link only nominates a
 * holder for disposal; the graph decides later.
 */
#include "reactive/element.h"

#include "reactive/container.h"
#include "reactive/graph.h"

#include <QObject>

#include <algorithm>

namespace reactive::detail {

BuildScope::BuildScope(ElementBase* element, BuildReason reason) : element(element), reason(reason)
{}

// Defined here because the header only forward-declares QObject, and deleting the context needs
// the complete type.
BuildScope::~BuildScope() = default;

ElementBase::ElementBase(Container& owner, const Definition& definition)
    : m_owner(owner), m_graph(owner.graph()), m_definition(definition),
      m_token(std::make_shared<ElementToken>(ElementToken{this}))
{}

ElementBase::~ElementBase()
{
    m_token->element = nullptr;
}

bool ElementBase::canBeDisposed() const
{
    return m_definition.lifetime() == Lifetime::AutoDispose && !isDisposed && !isInUse() &&
           m_keepAliveCount == 0 && state != State::Building;
}

void ElementBase::rebuild(BuildReason reason)
{
    tearDownBuild();
    // Edges an unfinished async build still kept go now; the new build watches afresh.
    dropPreviousDependencies();
    // The target must be empty by now: overwriting edges still in it would free them while their
    // sources point to them.
    m_previousDependencies = std::move(m_dependencies);
    m_dependencies.clear();
    // A link from an older build carries the old number, so its late release cannot lower the new
    // build's count.
    ++m_buildGeneration;
    // Links of the previous build no longer count; if nothing else holds the holder, the new
    // build has to keep it alive itself.
    if (std::exchange(m_keepAliveCount, 0) > 0)
        m_graph.considerDisposal(*this);
    m_scope = std::make_shared<BuildScope>(this, reason);
    state = State::Building;
    Ref ref(m_scope);
    try {
        performBuild(ref);
    } catch (...) {
        failBuild(std::current_exception());
    }
    if (state == State::Building)
        state = State::Fresh;
    if (!keepsDependenciesUntilDone())
        dropPreviousDependencies();
}

void ElementBase::tearDownBuild()
{
    if (m_scope) {
        m_scope->element = nullptr;
        m_scope->context.reset();
        m_scope.reset();
    }
    // Taken out first, so a disposer that registers another does not disturb this loop; the last
    // registered runs first.
    std::vector<std::function<void()>> disposers = std::exchange(m_disposers, {});
    for (auto it = disposers.rbegin(); it != disposers.rend(); ++it)
        runReportingFailure("onDispose", *it);
    m_timers.clear();
    m_subscriptions.clear();
}

void ElementBase::dropPreviousDependencies()
{
    for (auto& edge : std::exchange(m_previousDependencies, {}))
        detachEdge(*edge);
}

void ElementBase::detachAllEdges()
{
    dropPreviousDependencies();
    for (auto& edge : std::exchange(m_dependencies, {}))
        detachEdge(*edge);
}

void ElementBase::addDependency(ElementBase& source, std::unique_ptr<EdgeFilter> filter)
{
    if (!filter) {
        const auto sameSource = [&](const std::unique_ptr<Edge>& edge) {
            return edge->source == &source && !edge->filter;
        };
        if (std::any_of(m_dependencies.begin(), m_dependencies.end(), sameSource))
            return;
        auto previous =
            std::find_if(m_previousDependencies.begin(), m_previousDependencies.end(), sameSource);
        if (previous != m_previousDependencies.end()) {
            // The edge keeps its slot in the source, and raiseHeight has already passed on any
            // rise in the source's height.
            m_dependencies.push_back(std::move(*previous));
            m_previousDependencies.erase(previous);
            return;
        }
    }
    auto edge = std::make_unique<Edge>(Edge{&source, this, std::move(filter), 0});
    edge->slot = source.dependents.size();
    source.dependents.push_back(edge.get());
    m_dependencies.push_back(std::move(edge));
    m_graph.raiseHeight(*this, source.height + 1);
}

void ElementBase::detachEdge(Edge& edge)
{
    // Fills the gap with the last entry: with three siblings, removing slot 0 moves the one at
    // slot 2 there and updates its slot. The order of dependents is not kept.
    std::vector<Edge*>& siblings = edge.source->dependents;
    Edge* last = siblings.back();
    siblings[edge.slot] = last;
    last->slot = edge.slot;
    siblings.pop_back();
    m_graph.considerDisposal(*edge.source);
}

void ElementBase::removeListener()
{
    --m_listenerCount;
    m_graph.considerDisposal(*this);
}

KeepAliveLink ElementBase::keepAlive()
{
    ++m_keepAliveCount;
    return KeepAliveLink(m_token, m_buildGeneration);
}

void ElementBase::releaseKeepAlive(std::uint64_t generation)
{
    if (generation != m_buildGeneration || m_keepAliveCount == 0)
        return;
    --m_keepAliveCount;
    m_graph.considerDisposal(*this);
}

} // namespace reactive::detail
