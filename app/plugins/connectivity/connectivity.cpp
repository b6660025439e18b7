#include "app/plugins/connectivity/connectivity.h"

#include <utility>

namespace plugins {

ConnectivitySubscription::ConnectivitySubscription(ConnectivitySubscription&& other) noexcept
    : m_owner(std::move(other.m_owner)), m_id(std::exchange(other.m_id, 0))
{}

ConnectivitySubscription&
ConnectivitySubscription::operator=(ConnectivitySubscription&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_owner = std::move(other.m_owner);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void ConnectivitySubscription::cancel()
{
    if (const std::shared_ptr<Connectivity*> owner = m_owner.lock(); owner && m_id != 0)
        (*owner)->removeListener(m_id);
    m_owner.reset();
    m_id = 0;
}

Connectivity::Connectivity(reactive::TimerService& timers, NetworkLinkLister lister,
                           LinkChangeOpener openWatch)
    : m_timers(timers), m_lister(std::move(lister)), m_openWatch(std::move(openWatch)),
      m_self(std::make_shared<Connectivity*>(this))
{}

Connectivity::~Connectivity() = default;

ConnectivityResults Connectivity::checkConnectivity() const
{
    return classifyLinks(m_lister());
}

ConnectivitySubscription Connectivity::onConnectivityChanged(Listener listener)
{
    const std::uint64_t id = m_nextId++;
    m_newcomers.emplace(id, std::make_shared<Listener>(std::move(listener)));
    // A newcomer hears the kinds at once rather than at the next regular look.
    schedulePoll(reactive::Milliseconds(0));
    return ConnectivitySubscription(m_self, id);
}

void Connectivity::removeListener(std::uint64_t id)
{
    m_listeners.erase(id);
    m_newcomers.erase(id);
    if (m_listeners.empty() && m_newcomers.empty()) {
        m_poll.cancel();
        m_last.reset();
        m_watch.reset();
        m_watchRefused = false;
    }
}

void Connectivity::schedulePoll(reactive::Milliseconds delay)
{
    m_poll = m_timers.schedule(delay, [this] { poll(); });
}

void Connectivity::openWatch()
{
    if (m_watch || m_watchRefused)
        return;
    if (m_openWatch)
        m_watch = m_openWatch([this] { schedulePoll(reactive::Milliseconds(0)); });
    m_watchRefused = !m_watch;
}

void Connectivity::poll()
{
    openWatch();
    ConnectivityResults current = checkConnectivity();
    const bool changed = m_last != current;
    m_last = current;
    // Listeners may cancel themselves or others, or end this object, while being told: each
    // is held while it runs and skipped once cancelled.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Listener>>> toTell;
    if (changed)
        toTell.assign(m_listeners.begin(), m_listeners.end());
    for (auto& [id, listener] : m_newcomers) {
        toTell.emplace_back(id, listener);
        m_listeners.emplace(id, listener);
    }
    m_newcomers.clear();
    if (!m_watch)
        schedulePoll(kPollInterval);
    const std::weak_ptr<Connectivity*> alive = m_self;
    for (const auto& [id, listener] : toTell) {
        if (alive.expired())
            return;
        if (m_listeners.contains(id))
            (*listener)(current);
    }
}

} // namespace plugins
