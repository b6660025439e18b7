/*
 * Settles a wave of changes once the outermost operation ends. A change marks its holder and
 * schedules the watchers; flush rebuilds them from the lowest height up, then tells listeners, and
 * repeats until neither is left. Disposal and posted actions follow, and each may start another
 * round. The lists hold tokens instead of elements, so an entry whose holder is gone is recognised
 * by a null element and skipped.
 */
#include "reactive/graph.h"

#include "reactive/container.h"

#include <QtGlobal>

#include <stdexcept>

namespace reactive::detail {

void markChanged(ElementBase& element)
{
    element.graph().markChanged(element);
}

Graph::Graph(TimerService& timers) : m_timers(timers), m_thread(std::this_thread::get_id()) {}

void Graph::begin()
{
    Q_ASSERT_X(std::this_thread::get_id() == m_thread, "reactive::Graph",
               "holders are used only on the thread that created the container");
    ++m_depth;
}

void Graph::end()
{
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    // m_depth stays 1 throughout, so operations opened by builds, listeners or actions return
    // early and leave their work to this loop.
    for (;;) {
        flush();
        if (disposeUnused())
            continue;
        if (m_posted.empty())
            break;
        for (const auto& action : std::exchange(m_posted, {}))
            runReportingFailure("completion", action);
    }
    m_depth = 0;
}

void Graph::flush()
{
    for (;;) {
        while (!m_queue.empty()) {
            Queued item = m_queue.top();
            m_queue.pop();
            ElementBase* element = item.token->element;
            // ensureFresh may have rebuilt it already on a read, which leaves its entry behind in
            // the queue.
            if (!element || element->state != ElementBase::State::Queued)
                continue;
            // A build that added deeper dependencies raised the height after queueing.
            if (element->height > item.height) {
                m_queue.push({element->height, item.sequence, std::move(item.token)});
                continue;
            }
            element->rebuild(element->nextReason);
        }
        if (m_changed.empty())
            return;
        for (const auto& token : std::exchange(m_changed, {})) {
            if (ElementBase* element = token->element) {
                // Cleared first, so a listener that changes this holder again gets it listed for
                // the next pass.
                element->inChangedList = false;
                element->notifyListeners();
            }
        }
    }
}

void Graph::markChanged(ElementBase& element)
{
    if (!element.inChangedList) {
        element.inChangedList = true;
        m_changed.push_back(element.token());
    }
    for (std::size_t i = 0; i < element.dependents.size(); ++i) {
        Edge* edge = element.dependents[i];
        if (!edge->filter || edge->filter->sourceChanged())
            schedule(*edge->watcher, BuildReason::DependencyChanged);
    }
}

void Graph::schedule(ElementBase& element, BuildReason reason)
{
    using State = ElementBase::State;
    if (element.isDisposed || element.state == State::Unbuilt || element.state == State::Building)
        return;
    // An invalidation replaces a pending reason, a dependency change does not. A stale holder that
    // has gained a user goes on to be queued.
    if (element.state == State::Queued || element.state == State::Stale) {
        if (reason == BuildReason::Invalidated)
            element.nextReason = reason;
        if (element.state == State::Queued || !element.isInUse())
            return;
    } else {
        element.nextReason = reason;
    }
    if (!element.isInUse()) {
        // Nobody is told about it, so it rebuilds when next read.
        element.state = State::Stale;
        return;
    }
    element.state = State::Queued;
    m_queue.push({element.height, m_sequence++, element.token()});
}

void Graph::ensureFresh(ElementBase& element)
{
    using State = ElementBase::State;
    switch (element.state) {
    case State::Fresh:
        return;
    case State::Building:
        throw std::logic_error("reactive: a holder watches itself through its dependencies");
    case State::Unbuilt:
        element.rebuild(BuildReason::First);
        return;
    case State::Queued:
    case State::Stale:
        element.rebuild(element.nextReason);
        return;
    }
}

void Graph::considerDisposal(ElementBase& element)
{
    // Only a nomination: a holder that loses its last watcher but gains one before the wave ends
    // is kept by the check in disposeUnused.
    if (element.isDisposeCandidate || element.isDisposed ||
        element.definition().lifetime() != Lifetime::AutoDispose)
        return;
    element.isDisposeCandidate = true;
    m_disposeCandidates.push_back(element.token());
}

void Graph::raiseHeight(ElementBase& element, unsigned height)
{
    if (element.height >= height)
        return;
    // With a source at 2 this becomes 3, and a watcher still at 3 rises to 4; the walk stops where
    // the height already suffices.
    element.height = height;
    for (std::size_t i = 0; i < element.dependents.size(); ++i)
        raiseHeight(*element.dependents[i]->watcher, height + 1);
}

bool Graph::disposeUnused()
{
    bool disposedAny = false;
    // Detaching a disposed holder's edges nominates its sources, so a chain of unused holders goes
    // in one call.
    while (!m_disposeCandidates.empty()) {
        for (const auto& token : std::exchange(m_disposeCandidates, {})) {
            ElementBase* element = token->element;
            if (!element)
                continue;
            element->isDisposeCandidate = false;
            if (element->canBeDisposed()) {
                dispose(*element);
                disposedAny = true;
            }
        }
    }
    return disposedAny;
}

void Graph::dispose(ElementBase& element)
{
    forceDispose(element);
    element.owner().erase(element);
}

void Graph::forceDispose(ElementBase& element)
{
    // Set first, so schedule and considerDisposal ignore the holder while its disposers run.
    element.isDisposed = true;
    element.tearDownBuild();
    element.detachAllEdges();
    element.token()->element = nullptr;
    element.onDisposed();
}

} // namespace reactive::detail
