/*
 * Keeps listeners in the order they were added and calls them from a copy of the list, so that a
 * listener may add or remove others while it runs. ChangeNotifier forwards to such a list. A
 * subscription pairs a source with the id it returned; moving it hands both over and leaves the
 * old one with nothing to remove.
 */
#include "toolkit/foundation/listenable.h"

#include <algorithm>
#include <utility>

namespace toolkit {

ListenerId ListenerList::add(std::function<void()> listener)
{
    const ListenerId id = m_nextId++;
    m_entries.push_back({id, std::make_shared<std::function<void()>>(std::move(listener))});
    return id;
}

void ListenerList::remove(ListenerId id)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [id](const Entry& entry) { return entry.id == id; });
    if (it == m_entries.end())
        return;
    // A notification in progress holds a copy of the entry; emptying the callback keeps it from
    // calling a listener that was removed by an earlier listener of the same round.
    *it->callback = nullptr;
    m_entries.erase(it);
}

void ListenerList::notify() const
{
    if (m_entries.empty())
        return;
    // The copied entries share their callbacks with the list; a listener added during the round is
    // in the list but not in this copy.
    const std::vector<Entry> round = m_entries;
    for (const Entry& entry : round) {
        if (*entry.callback)
            (*entry.callback)();
    }
}

bool ListenerList::isEmpty() const
{
    return m_entries.empty();
}

ListenerId ChangeNotifier::addListener(std::function<void()> listener)
{
    return m_listeners.add(std::move(listener));
}

void ChangeNotifier::removeListener(ListenerId id)
{
    m_listeners.remove(id);
}

ListenerSubscription::ListenerSubscription(Listenable& source, std::function<void()> listener)
    : m_source(&source), m_id(source.addListener(std::move(listener)))
{}

ListenerSubscription::ListenerSubscription(ListenerSubscription&& other) noexcept
    : m_source(std::exchange(other.m_source, nullptr)), m_id(std::exchange(other.m_id, 0))
{}

ListenerSubscription& ListenerSubscription::operator=(ListenerSubscription&& other) noexcept
{
    if (this != &other) {
        // The old registration has to go first, since the source and id needed to remove it are
        // overwritten next.
        reset();
        m_source = std::exchange(other.m_source, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void ListenerSubscription::reset()
{
    if (m_source)
        m_source->removeListener(m_id);
    m_source = nullptr;
    m_id = 0;
}

} // namespace toolkit
