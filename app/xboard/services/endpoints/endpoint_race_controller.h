#pragma once

#include "app/xboard/models/bootstrap_endpoint.h"

#include "reactive/lifetime_token.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// Health check of one base URL; a probe that throws counts as unhealthy.
using EndpointProbe = std::function<QCoro::Task<bool>(std::string baseUrl)>;

// What the controller asks of the panel client's transport; each may be missing.
struct EndpointServiceHooks {
    std::function<void(const std::string&)> confirmEndpointReachable{};
    // None (or a missing hook) counts as available.
    std::function<std::optional<bool>(const std::string&)> isEndpointAvailable{};
    std::function<void()> resetEndpointHealth{};
    std::function<void()> endpointCandidatesChanged{};
};

struct EndpointRaceCallbacks {
    std::function<void(const std::string&)> onApiChanged{};
    std::function<void(const std::string&)> onSubscriptionChanged{};
    std::function<void()> onSubscriptionRaced{};
};

// The one chooser of the panel API and subscription base URLs. It races candidates by probing
// them at once and taking the first healthy answer, fails over one by one when the transport
// reports trouble, and forgets its choices when the network or the VPN changes. Every
// asynchronous step remembers the generation it started in and changes nothing when a newer
// decision came meanwhile; only failOverApi() is single-flight. Main thread only.
class EndpointRaceController final {
public:
    EndpointRaceController(EndpointProbe probe, EndpointRaceCallbacks callbacks,
                           reactive::TimerService& timers);

    void setServiceHooks(EndpointServiceHooks hooks) { m_hooks = std::move(hooks); }
    void setVpnActive(bool active) { m_vpnActive = active; }
    // Overseas endpoints go first while a VPN is on.
    [[nodiscard]] bool vpnActive() const { return m_vpnActive; }

    void markStarted();
    void markIdle();
    void completeReady();
    // Completes once an API URL is known or start-up has ended; at once when never started.
    QCoro::Task<void> ready();

    void setCandidates(std::vector<BootstrapEndpoint> api,
                       std::vector<BootstrapEndpoint> subscription);
    void setApiCandidates(std::vector<BootstrapEndpoint> api);
    QCoro::Task<void> raceApi(std::vector<BootstrapEndpoint> list);
    QCoro::Task<void> raceSubscription(std::vector<BootstrapEndpoint> list);
    // Starts both races without waiting for them.
    void raceAll();
    // Probes the other candidates one by one; a caller arriving meanwhile joins the running one.
    QCoro::Task<void> failOverApi();
    void acceptRecoveredApi(const std::string& url);
    // Makes a candidate the API URL in use and stops any running race from taking effect; any
    // other address changes nothing.
    void adoptEndpoint(const std::string& url);
    void acceptSubscription(const std::string& url);
    // True or false when a healthy API URL was (not) found for an active caller; none when the
    // caller went away, another recheck runs or a newer decision came meanwhile.
    QCoro::Task<std::optional<bool>> recheckApi(std::function<bool()> isActive);
    void resetForNetworkChange(std::optional<bool> vpnActive = std::nullopt);

    // The first candidate whose probe answers healthy, by completion time; none when none does.
    QCoro::Task<std::optional<std::string>> firstPassing(std::vector<std::string> candidates);

    [[nodiscard]] std::vector<std::string>
    orderedApiCandidates(const std::vector<BootstrapEndpoint>& list) const;
    [[nodiscard]] std::vector<std::string> recoveryCandidates() const;
    [[nodiscard]] std::vector<BootstrapEndpoint> orderedSubscriptionCandidates() const;

    [[nodiscard]] const std::optional<std::string>& currentApi() const { return m_currentApi; }
    [[nodiscard]] const std::optional<std::string>& currentSubscription() const
    {
        return m_currentSubscription;
    }
    [[nodiscard]] const std::vector<BootstrapEndpoint>& apiCandidates() const
    {
        return m_apiCandidates;
    }
    [[nodiscard]] int raceAttempts() const { return m_raceAttempts; }
    [[nodiscard]] std::size_t recordedSwitches() const { return m_switchTimes.size(); }
    [[nodiscard]] long long raceEpoch() const { return m_raceEpoch; }
    [[nodiscard]] long long apiGeneration() const { return m_apiGeneration; }
    [[nodiscard]] bool isStarted() const { return m_started; }

    static constexpr reactive::Milliseconds kSwitchWindow = std::chrono::minutes(30);
    static constexpr std::size_t kSwitchesBeforeRace = 5;
    static constexpr reactive::Milliseconds kRecheckLimit{10000};

private:
    struct Recheck {
        std::function<bool()> isActive;
        long long apiGeneration = 0;
        long long raceEpoch = 0;
        long long id = 0;
    };

    [[nodiscard]] bool isAvailable(const std::string& url) const;
    QCoro::Task<std::optional<std::string>> pickFastest(std::vector<BootstrapEndpoint> endpoints);
    QCoro::Task<void> failOverOnce();
    void switchApi(const std::string& url);
    void recordSwitch();
    [[nodiscard]] bool recheckStillValid(const Recheck& recheck) const;

    EndpointProbe m_probe;
    EndpointRaceCallbacks m_callbacks;
    reactive::TimerService& m_timers;
    EndpointServiceHooks m_hooks;
    bool m_vpnActive = false;
    std::optional<std::string> m_currentApi;
    std::optional<std::string> m_currentSubscription;
    std::vector<BootstrapEndpoint> m_apiCandidates;
    std::vector<BootstrapEndpoint> m_subscriptionCandidates;
    std::optional<reactive::SharedCompleter<void>> m_ready;
    bool m_started = false;
    std::deque<reactive::Milliseconds> m_switchTimes;
    int m_raceAttempts = 0;
    std::optional<reactive::SharedCompleter<void>> m_failOver;
    std::optional<Recheck> m_recheck;
    long long m_lastRecheckId = 0;
    long long m_raceEpoch = 0;
    long long m_apiGeneration = 0;
    long long m_subscriptionGeneration = 0;
    reactive::LifetimeToken m_lifetime;
};

} // namespace xbpanel
