#include "app/xboard/services/endpoints/endpoint_race_controller.h"

#include "app/models/record/coded_failure.h"
#include "app/xboard/models/xboard_codes.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "reactive/spawn.h"
#include "reactive/with_timeout.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace xbpanel {
namespace {

bool contains(const std::vector<std::string>& urls, const std::string& url)
{
    return std::find(urls.begin(), urls.end(), url) != urls.end();
}

bool hasCandidate(const std::vector<BootstrapEndpoint>& endpoints, const std::string& url)
{
    return std::any_of(endpoints.begin(), endpoints.end(),
                       [&](const BootstrapEndpoint& endpoint) { return endpoint.url == url; });
}

std::vector<std::string> withoutRepeats(const std::vector<std::string>& urls)
{
    std::vector<std::string> unique;
    for (const std::string& url : urls)
        if (!contains(unique, url))
            unique.push_back(url);
    return unique;
}

// The probes of one firstPassing call; each settles it at most once.
struct ProbeRace {
    std::size_t pending = 0;
    reactive::SharedCompleter<std::optional<std::string>> result;
};

QCoro::Task<void> probeInto(std::shared_ptr<ProbeRace> race, EndpointProbe probe,
                            std::string candidate)
{
    bool healthy = false;
    try {
        healthy = co_await probe(candidate);
    } catch (const std::exception&) {
        healthy = false;
    }
    if (race->result.isCompleted())
        co_return;
    if (healthy) {
        race->result.complete(candidate);
        co_return;
    }
    if (--race->pending == 0)
        race->result.complete(std::nullopt);
}

} // namespace

EndpointRaceController::EndpointRaceController(EndpointProbe probe, EndpointRaceCallbacks callbacks,
                                               reactive::TimerService& timers)
    : m_probe(std::move(probe)), m_callbacks(std::move(callbacks)), m_timers(timers)
{}

void EndpointRaceController::markStarted()
{
    m_started = true;
    if (!m_ready)
        m_ready.emplace();
}

void EndpointRaceController::markIdle()
{
    m_started = false;
    completeReady();
}

void EndpointRaceController::completeReady()
{
    if (m_ready && !m_ready->isCompleted())
        m_ready->complete();
}

QCoro::Task<void> EndpointRaceController::ready()
{
    if (!m_ready)
        co_return;
    const reactive::SharedCompleter<void> ready = *m_ready;
    co_await ready;
}

void EndpointRaceController::setCandidates(std::vector<BootstrapEndpoint> api,
                                           std::vector<BootstrapEndpoint> subscription)
{
    setApiCandidates(std::move(api));
    m_subscriptionCandidates = std::move(subscription);
    m_currentSubscription.reset();
    ++m_subscriptionGeneration;
}

void EndpointRaceController::setApiCandidates(std::vector<BootstrapEndpoint> api)
{
    const bool changed = api != m_apiCandidates;
    m_apiCandidates = std::move(api);
    if (!changed)
        return;
    ++m_apiGeneration;
    if (m_currentApi && !hasCandidate(m_apiCandidates, *m_currentApi))
        m_currentApi.reset();
    if (m_hooks.endpointCandidatesChanged)
        m_hooks.endpointCandidatesChanged();
}

bool EndpointRaceController::isAvailable(const std::string& url) const
{
    if (!m_hooks.isEndpointAvailable)
        return true;
    return m_hooks.isEndpointAvailable(url).value_or(true);
}

std::vector<std::string>
EndpointRaceController::orderedApiCandidates(const std::vector<BootstrapEndpoint>& list) const
{
    std::vector<std::string> first;
    std::vector<std::string> rest;
    for (const BootstrapEndpoint& endpoint : list) {
        if (endpoint.url.empty())
            continue;
        const bool leads = m_vpnActive && endpoint.region == BootstrapRegion::Overseas;
        (leads ? first : rest).push_back(endpoint.url);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

std::vector<std::string> EndpointRaceController::recoveryCandidates() const
{
    return orderedApiCandidates(m_apiCandidates);
}

std::vector<BootstrapEndpoint> EndpointRaceController::orderedSubscriptionCandidates() const
{
    std::vector<BootstrapEndpoint> unique;
    for (const BootstrapEndpoint& endpoint : m_subscriptionCandidates)
        if (!endpoint.url.empty() && !hasCandidate(unique, endpoint.url))
            unique.push_back(endpoint);
    const auto current = std::find_if(unique.begin(), unique.end(), [&](const auto& endpoint) {
        return endpoint.url == m_currentSubscription;
    });
    if (current != unique.end())
        std::rotate(unique.begin(), current, current + 1);
    if (m_vpnActive)
        std::stable_partition(unique.begin(), unique.end(), [](const BootstrapEndpoint& endpoint) {
            return endpoint.region == BootstrapRegion::Overseas;
        });
    return unique;
}

QCoro::Task<std::optional<std::string>>
EndpointRaceController::firstPassing(std::vector<std::string> candidates)
{
    if (candidates.empty())
        co_return std::nullopt;
    auto race = std::make_shared<ProbeRace>();
    race->pending = candidates.size();
    const reactive::SharedCompleter<std::optional<std::string>> result = race->result;
    for (const std::string& candidate : candidates)
        reactive::spawn(probeInto(race, m_probe, candidate), "endpoint probe");
    co_return co_await result;
}

QCoro::Task<std::optional<std::string>>
EndpointRaceController::pickFastest(std::vector<BootstrapEndpoint> endpoints)
{
    std::vector<std::string> overseas;
    std::vector<std::string> others;
    std::vector<std::string> all;
    for (const BootstrapEndpoint& endpoint : endpoints) {
        if (endpoint.url.empty())
            continue;
        all.push_back(endpoint.url);
        (endpoint.region == BootstrapRegion::Overseas ? overseas : others).push_back(endpoint.url);
    }
    if (all.empty())
        co_return std::nullopt;
    if (!m_vpnActive)
        co_return co_await firstPassing(all);
    // Behind a VPN the overseas endpoints get the first try, however slow, before any other.
    if (!overseas.empty()) {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        std::optional<std::string> winner = co_await firstPassing(overseas);
        if (winner || !alive.isAlive())
            co_return winner;
    }
    co_return co_await firstPassing(others.empty() ? all : others);
}

QCoro::Task<void> EndpointRaceController::raceApi(std::vector<BootstrapEndpoint> list)
{
    setApiCandidates(list);
    if (m_apiCandidates.empty()) {
        completeReady();
        co_return;
    }
    const long long generation = ++m_apiGeneration;
    ++m_raceAttempts;
    SentryBootstrap::setTag("endpoint.race_attempts", std::to_string(m_raceAttempts));
    std::vector<BootstrapEndpoint> available;
    for (const BootstrapEndpoint& endpoint : m_apiCandidates)
        if (isAvailable(endpoint.url))
            available.push_back(endpoint);
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    const std::optional<std::string> winner = co_await pickFastest(std::move(available));
    if (!alive.isAlive() || generation != m_apiGeneration)
        co_return;
    if (winner && !isAvailable(*winner))
        co_return;
    if (winner && winner != m_currentApi) {
        m_currentApi = winner;
        if (m_callbacks.onApiChanged)
            m_callbacks.onApiChanged(*winner);
    }
    if (m_currentApi)
        completeReady();
}

QCoro::Task<void> EndpointRaceController::raceSubscription(std::vector<BootstrapEndpoint> list)
{
    if (list.empty())
        co_return;
    m_subscriptionCandidates = list;
    if (m_currentSubscription && !hasCandidate(list, *m_currentSubscription))
        m_currentSubscription.reset();
    const long long generation = ++m_subscriptionGeneration;
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    const std::optional<std::string> winner = co_await pickFastest(std::move(list));
    if (!alive.isAlive() || generation != m_subscriptionGeneration || !winner)
        co_return;
    m_currentSubscription = winner;
    if (m_callbacks.onSubscriptionChanged)
        m_callbacks.onSubscriptionChanged(*winner);
    if (m_callbacks.onSubscriptionRaced)
        m_callbacks.onSubscriptionRaced();
}

void EndpointRaceController::raceAll()
{
    if (!m_apiCandidates.empty())
        reactive::spawn(raceApi(m_apiCandidates), "endpoint API race");
    if (!m_subscriptionCandidates.empty())
        reactive::spawn(raceSubscription(m_subscriptionCandidates), "endpoint subscription race");
}

QCoro::Task<void> EndpointRaceController::failOverApi()
{
    if (!m_failOver) {
        m_failOver = reactive::SharedCompleter<void>::start(failOverOnce());
    }
    const reactive::SharedCompleter<void> running = *m_failOver;
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    std::exception_ptr failure;
    try {
        co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.isAlive() && m_failOver && *m_failOver == running)
        m_failOver.reset();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> EndpointRaceController::failOverOnce()
{
    if (m_apiCandidates.empty())
        co_return;
    const long long epoch = m_raceEpoch;
    std::vector<std::string> others;
    for (const std::string& url : orderedApiCandidates(m_apiCandidates))
        if (url != m_currentApi && isAvailable(url))
            others.push_back(url);
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    for (const std::string& url : others) {
        bool healthy = false;
        try {
            healthy = co_await m_probe(url);
        } catch (const std::exception&) {
            healthy = false;
        }
        if (!alive.isAlive() || epoch != m_raceEpoch)
            co_return;
        if (healthy) {
            switchApi(url);
            co_return;
        }
    }
    co_await raceApi(m_apiCandidates);
}

void EndpointRaceController::acceptRecoveredApi(const std::string& url)
{
    if (!hasCandidate(m_apiCandidates, url) || url == m_currentApi)
        return;
    ++m_apiGeneration;
    switchApi(url);
}

void EndpointRaceController::adoptEndpoint(const std::string& url)
{
    if (!hasCandidate(m_apiCandidates, url))
        return;
    ++m_apiGeneration;
    m_currentApi = url;
    if (m_callbacks.onApiChanged)
        m_callbacks.onApiChanged(url);
}

void EndpointRaceController::acceptSubscription(const std::string& url)
{
    if (!hasCandidate(m_subscriptionCandidates, url))
        return;
    ++m_subscriptionGeneration;
    m_currentSubscription = url;
    if (m_callbacks.onSubscriptionChanged)
        m_callbacks.onSubscriptionChanged(url);
}

void EndpointRaceController::switchApi(const std::string& url)
{
    m_currentApi = url;
    if (m_callbacks.onApiChanged)
        m_callbacks.onApiChanged(url);
    completeReady();
    recordSwitch();
}

void EndpointRaceController::recordSwitch()
{
    const reactive::Milliseconds now = m_timers.now();
    m_switchTimes.push_back(now);
    while (!m_switchTimes.empty() && now - m_switchTimes.front() > kSwitchWindow)
        m_switchTimes.pop_front();
    if (m_switchTimes.size() < kSwitchesBeforeRace)
        return;
    // Switching this often means the one-by-one fail-over keeps losing: race them all instead.
    m_switchTimes.clear();
    reactive::spawn(raceApi(m_apiCandidates), "endpoint API race after repeated switches");
}

bool EndpointRaceController::recheckStillValid(const Recheck& recheck) const
{
    return recheck.isActive() && recheck.apiGeneration == m_apiGeneration &&
           recheck.raceEpoch == m_raceEpoch;
}

QCoro::Task<std::optional<bool>> EndpointRaceController::recheckApi(std::function<bool()> isActive)
{
    if (!isActive())
        co_return std::nullopt;
    if (m_recheck && recheckStillValid(*m_recheck))
        co_return std::nullopt;
    const Recheck mine{std::move(isActive), ++m_apiGeneration, m_raceEpoch, ++m_lastRecheckId};
    m_recheck = mine;
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    std::optional<std::string> winner;
    bool failed = false;
    try {
        std::function<std::optional<std::string>()> timedOut = []() -> std::optional<std::string> {
            throw records::CodedFailure(xbpanel::codes::kEndpointRecheckTimeout,
                                        "API recheck timed out");
        };
        QCoro::Task<std::optional<std::string>> race =
            firstPassing(withoutRepeats(orderedApiCandidates(m_apiCandidates)));
        winner = co_await reactive::withTimeout(std::move(race), m_timers, kRecheckLimit,
                                                std::move(timedOut));
    } catch (const std::exception&) {
        failed = true;
    }
    if (!alive.isAlive())
        co_return std::nullopt;
    if (m_recheck && m_recheck->id == mine.id)
        m_recheck.reset();
    if (!recheckStillValid(mine))
        co_return std::nullopt;
    if (failed || !winner)
        co_return false;
    if (m_hooks.confirmEndpointReachable)
        m_hooks.confirmEndpointReachable(*winner);
    m_currentApi = winner;
    if (m_callbacks.onApiChanged)
        m_callbacks.onApiChanged(*winner);
    completeReady();
    co_return true;
}

void EndpointRaceController::resetForNetworkChange(std::optional<bool> vpnActive)
{
    if (vpnActive)
        m_vpnActive = *vpnActive;
    ++m_raceEpoch;
    ++m_apiGeneration;
    ++m_subscriptionGeneration;
    m_currentSubscription.reset();
    if (m_hooks.resetEndpointHealth)
        m_hooks.resetEndpointHealth();
}

} // namespace xbpanel
