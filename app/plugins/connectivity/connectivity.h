#pragma once

#include "app/plugins/connectivity/link_change_watch.h"
#include "app/plugins/connectivity/network_link.h"

#include "reactive/timer_service.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace plugins {

class Connectivity;

// Ends a listener's registration when it goes; harmless after the Connectivity went first.
class ConnectivitySubscription final {
public:
    ConnectivitySubscription() = default;
    ConnectivitySubscription(std::weak_ptr<Connectivity*> owner, std::uint64_t id)
        : m_owner(std::move(owner)), m_id(id)
    {}
    ConnectivitySubscription(ConnectivitySubscription&& other) noexcept;
    ConnectivitySubscription& operator=(ConnectivitySubscription&& other) noexcept;
    ConnectivitySubscription(const ConnectivitySubscription&) = delete;
    ConnectivitySubscription& operator=(const ConnectivitySubscription&) = delete;
    ~ConnectivitySubscription() { cancel(); }

    void cancel();

private:
    std::weak_ptr<Connectivity*> m_owner;
    std::uint64_t m_id = 0;
};

// The machine's connectivity, found by looking at its network interfaces while anyone listens:
// again whenever the system says a link or an address changed, or every two seconds where it
// cannot say. Each listener hears the current kinds once, on the next timer turn after it
// subscribed, and then every change. Main thread only.
class Connectivity final {
public:
    static constexpr reactive::Milliseconds kPollInterval{2'000};
    using Listener = std::function<void(const ConnectivityResults&)>;

    explicit Connectivity(reactive::TimerService& timers = reactive::TimerService::system(),
                          NetworkLinkLister lister = listNetworkLinks,
                          LinkChangeOpener openWatch = openSystemLinkChangeWatch);
    ~Connectivity();
    Connectivity(const Connectivity&) = delete;
    Connectivity& operator=(const Connectivity&) = delete;

    [[nodiscard]] ConnectivityResults checkConnectivity() const;
    [[nodiscard]] ConnectivitySubscription onConnectivityChanged(Listener listener);

private:
    friend class ConnectivitySubscription;

    void removeListener(std::uint64_t id);
    void poll();
    void schedulePoll(reactive::Milliseconds delay);
    // Opened with the first look of a listening period, so that no change after it is missed.
    void openWatch();

    reactive::TimerService& m_timers;
    NetworkLinkLister m_lister;
    LinkChangeOpener m_openWatch;
    std::unique_ptr<LinkChangeWatch> m_watch;
    // The system could not give a watch for this listening period: poll instead.
    bool m_watchRefused = false;
    std::map<std::uint64_t, std::shared_ptr<Listener>> m_listeners;
    // Listeners that have not yet heard the current kinds.
    std::map<std::uint64_t, std::shared_ptr<Listener>> m_newcomers;
    std::uint64_t m_nextId = 1;
    std::optional<ConnectivityResults> m_last;
    reactive::TimerHandle m_poll;
    std::shared_ptr<Connectivity*> m_self;
};

} // namespace plugins
