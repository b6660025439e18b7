/*
 * Registers each listener with every source in turn and files the ids they return under one id of
 * its own, which removal uses to undo them all.
 */
#include "toolkit/foundation/merged_listenable.h"

namespace toolkit {

MergedListenable::MergedListenable(std::vector<Listenable*> sources) : m_sources(std::move(sources))
{}

MergedListenable::~MergedListenable()
{
    // Each call erases the first registration, so the loop ends.
    while (!m_registrations.empty())
        removeListener(m_registrations.begin()->first);
}

ListenerId MergedListenable::addListener(std::function<void()> listener)
{
    // The sources share one callback object, so any state it keeps is common to them.
    auto shared = std::make_shared<std::function<void()>>(std::move(listener));
    std::vector<ListenerId> ids;
    ids.reserve(m_sources.size());
    for (Listenable* source : m_sources)
        ids.push_back(source->addListener([shared] { (*shared)(); }));
    const ListenerId id = m_nextId++;
    m_registrations.emplace(id, std::move(ids));
    return id;
}

void MergedListenable::removeListener(ListenerId id)
{
    const auto it = m_registrations.find(id);
    if (it == m_registrations.end())
        return;
    for (std::size_t i = 0; i < m_sources.size(); ++i)
        m_sources[i]->removeListener(it->second[i]);
    m_registrations.erase(it);
}

} // namespace toolkit
