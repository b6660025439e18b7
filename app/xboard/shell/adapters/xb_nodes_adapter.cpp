/*
 * Builds what the Nodes tab shows, changes a group's node and measures latency in two ways:
 * testNodes tries many nodes through a pool, while measureHomeLatency repeats the test on the one
 * node in use. Both mark nodes in the shared measuring notifier, which the delay badges watch, and
 * both can store figures through delayTests(). Their waits can outlast the sign-in or the adapter,
 * so the state they were started for is captured first and compared again before results are used.
 */
#include "app/xboard/shell/adapters/xb_nodes_adapter.h"

#include "app/common/text_utilities.h"
#include "app/core/core_codes.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/node_group_test.h"
#include "app/providers/pending_delay_tests.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/selected_proxy.h"
#include "app/providers/settings_holders.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/home_latency.h"
#include "app/xboard/view_models/latency_test_rules.h"
#include "app/xboard/view_models/xb_measuring_nodes.h"
#include "reactive/task_pool.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <exception>
#include <utility>

namespace xbpanel {
namespace nodes_detail {

constexpr const char* kGlobalGroupName = "GLOBAL";

models::Mode watchedMode(reactive::Ref& ref)
{
    return ref.watch(providers::patchQueltConfigProvider.select(
        [](const models::PatchQueltConfig& overlay) { return overlay.mode; }));
}

// Pins are kept as the empty name once removed, so an empty pin is no pin.
std::optional<std::string> pinOf(const std::optional<std::string>& pinned)
{
    return pinned && !pinned->empty() ? pinned : std::nullopt;
}

// A core that did not answer, or answered nothing, leaves an attempt without a figure; any other
// failure says the measurement itself is wrong and ends it.
bool isAttemptWithoutAnswer(std::exception_ptr error)
{
    if (core::isNoAnswerFailure(error))
        return true;
    try {
        // Rethrowing is the way to look inside an exception_ptr; a failure that carries no code is
        // not a missing answer and gives false.
        std::rethrow_exception(error);
    } catch (const records::CodedException& coded) {
        return coded.code() == core::codes::kEmptyResult.code;
    } catch (...) {
        return false;
    }
}

models::Proxy proxyToTest(std::string name, std::string type)
{
    models::Proxy proxy;
    proxy.name = std::move(name);
    proxy.type = std::move(type);
    return proxy;
}

// What a measurement holds on to in order to tell, after each wait, that the user it was
// started for is still the one signed in.
struct SignIn {
    // Shared ownership keeps the notifier alive, so isMounted() can still be asked after the
    // container has let go of it.
    std::shared_ptr<AuthStateNotifier> notifier;
    long long revision = 0;

    static SignIn of(reactive::Container& container)
    {
        std::shared_ptr<AuthStateNotifier> notifier = container.notifier(authStateProvider);
        const long long revision = notifier->sessionRevision();
        return {std::move(notifier), revision};
    }
    [[nodiscard]] bool holds(reactive::Container& container) const
    {
        // Another notifier could carry an equal revision, so its identity is compared along with
        // the number.
        return notifier->isMounted() && container.notifier(authStateProvider) == notifier &&
               notifier->sessionRevision() == revision;
    }
};

} // namespace nodes_detail

const reactive::Provider<XbNodesView> xbNodesViewProvider{[](reactive::Ref& ref) {
    const models::ProxiesTabState tab = ref.watch(providers::proxiesTabStateProvider);
    XbNodesView view;
    view.global = nodes_detail::watchedMode(ref) == models::Mode::Global;
    view.currentGroupName = view.global ? std::optional<std::string>(nodes_detail::kGlobalGroupName)
                                        : tab.currentGroupName;
    view.groups.reserve(tab.groups.size());
    for (const models::GroupView group : tab.groups)
        view.groups.push_back(groupSummaryOf(group));
    return view;
}};

const reactive::ProviderFamily<std::optional<std::string>, std::string> xbSelectedNodeNameProvider{
    [](reactive::Ref& ref, const std::string& groupName) {
        // A pin wins over the node in use; both are watched before choosing, so that a change of
        // either rebuilds this.
        const auto pinned = nodes_detail::pinOf(ref.watch(providers::proxyNameProvider(groupName)));
        const auto used = ref.watch(providers::selectedProxyNameProvider(groupName));
        return pinned ? pinned : used;
    }};

const reactive::ProviderFamily<bool, std::string> xbIsAutomaticProvider{
    [](reactive::Ref& ref, const std::string& groupName) {
        return !nodes_detail::pinOf(ref.watch(providers::proxyNameProvider(groupName)));
    }};

const reactive::ProviderFamily<XbDelayBadge, providers::ProxyAndTestUrl> xbNodeDelayBadgeProvider{
    [](reactive::Ref& ref, const providers::ProxyAndTestUrl& node) {
        const std::string name = node.first;
        const bool marked = ref.watch(xbMeasuringNodesProvider.select(
            [name](const std::set<std::string>& names) { return names.contains(name); }));
        // While no test is pending the node's own phase is not watched, which spares a
        // subscription per node; when the first test starts, the selected value turns true and
        // this runs again.
        const bool anyTestPending = ref.watch(providers::pendingDelayTestsProvider.select(
            [](const providers::DelayTestPhases& phases) { return !phases.empty(); }));
        const bool testing =
            anyTestPending && ref.watch(providers::delayTestPhaseProvider(node)).has_value();
        return delayBadgeOf(ref.watch(providers::delayProvider(node)), marked || testing);
    }};

// What the node tests of one group share. Each queued task holds it by shared_ptr and it watches
// the adapter's lifetime, so a task that resumes late can tell that the adapter is gone without
// touching it.
struct XbNodesAdapter::GroupRun {
    explicit GroupRun(reactive::LifetimeToken::Watch adapter) : owner(std::move(adapter)) {}

    reactive::Container* container = nullptr;
    providers::ProxiesAction* proxies = nullptr;
    reactive::LifetimeToken::Watch owner;
    std::optional<std::int64_t> profileId;
    nodes_detail::SignIn signIn;
    std::shared_ptr<XbMeasuringNodesNotifier> measuring;
    XbTestProgress onProgress;
    int total = 0;
    // Counts nodes whose attempts ran to the end, with or without a figure; nodes dropped by an
    // error or an outdated run are left out, so it can stay below total.
    int done = 0;
    // The first failure of a node's test; no node starts after it.
    std::exception_ptr failure;

    [[nodiscard]] bool holds() const
    {
        // The owner is asked first, since the container is a plain pointer that is followed only
        // while the adapter lives. Another profile or sign-in ends the run too.
        return owner.isAlive() &&
               container->read(providers::currentProfileIdProvider) == profileId &&
               signIn.holds(*container);
    }
};

XbNodesAdapter::XbNodesAdapter(reactive::Container& container, providers::ProxiesAction& proxies)
    : m_container(container), m_proxies(proxies)
{}

std::optional<XbCurrentLine> XbNodesAdapter::currentLine() const
{
    return currentLineOf(m_container.read(providers::groupsProvider),
                         providers::toSelectedMap(m_container.read(providers::selectedMapProvider)),
                         m_container.read(providers::patchQueltConfigProvider).mode);
}

// Works in two steps: the explicit name, or the current line's node when that is absent or empty,
// then the proxy that name really uses. Built-in outbounds are ruled out at both steps, since a
// group can itself lead to DIRECT.
std::optional<XbLatencyTarget>
XbNodesAdapter::resolveLatencyTarget(const std::optional<std::string>& explicitNode) const
{
    std::string name = explicitNode.value_or(std::string());
    if (name.empty()) {
        const std::optional<XbCurrentLine> line = currentLine();
        name = line ? line->node : std::string();
    }
    if (name.empty() || isBuiltInOutbound(name))
        return std::nullopt;
    const models::SelectedProxyState used =
        m_container.read(providers::realSelectedProxyStateProvider(name));
    if (used.proxyName.empty() || isBuiltInOutbound(used.proxyName))
        return std::nullopt;
    const std::string fallbackUrl = m_container.read(providers::realTestUrlProvider(std::nullopt));
    return XbLatencyTarget{used.proxyName,
                           common::firstNonBlank(used.testUrl.value_or(""), {fallbackUrl})};
}

void XbNodesAdapter::pickNode(const std::string& groupName, const std::string& nodeName,
                              XbGroupKind kind)
{
    std::string sent = nodeName;
    // In these two group kinds, picking the pinned node again removes the pin: with node A pinned,
    // a second pick of A sends the empty name.
    const bool automatic = kind == XbGroupKind::UrlTest || kind == XbGroupKind::Fallback;
    if (automatic && m_container.read(providers::proxyNameProvider(groupName)) == nodeName)
        sent.clear();
    m_proxies.changeProxy(groupName, sent);
    // After a pin is removed this passes an empty name, which measures the node the current line
    // leads to. It is not awaited, so the pick does not wait for the figure.
    reactive::spawn(measureHomeLatency(sent), "measureHomeLatency");
}

QCoro::Task<void> XbNodesAdapter::testGroup(std::string groupName, XbTestProgress onProgress)
{
    // Stands in as the loop testNodeGroup runs: its members go to testNodes, each carrying the
    // same test URL, and the NodeResult argument stays unused because progress is reported through
    // onProgress.
    providers::NodeTestLoop loop = [this, onProgress](std::vector<models::Proxy> members,
                                                      std::optional<std::string> testUrl,
                                                      providers::NodeResult) {
        std::vector<XbNodeItem> nodes;
        nodes.reserve(members.size());
        for (models::Proxy& member : members)
            nodes.push_back({std::move(member.name), std::move(member.type), testUrl});
        return testNodes(std::move(nodes), onProgress);
    };
    auto testing = providers::testNodeGroup(m_container, std::move(groupName), {}, loop);
    co_await std::move(testing);
}

// Queues every node in the pool, which limits how many run together, then awaits them in list
// order. A node's failure is kept in the run and rethrown only after all tests have ended, so none
// is left running behind the caller.
QCoro::Task<void> XbNodesAdapter::testNodes(std::vector<XbNodeItem> nodes,
                                            XbTestProgress onProgress)
{
    auto run = std::make_shared<GroupRun>(m_lifetime.watch());
    run->container = &m_container;
    run->proxies = &m_proxies;
    run->profileId = m_container.read(providers::currentProfileIdProvider);
    run->signIn = nodes_detail::SignIn::of(m_container);
    run->measuring = m_container.notifier(xbMeasuringNodesProvider);
    run->onProgress = std::move(onProgress);
    run->total = static_cast<int>(nodes.size());

    reactive::TaskPool pool(kGroupTestConcurrency);
    std::vector<QCoro::Task<void>> tests;
    tests.reserve(nodes.size());
    for (XbNodeItem& node : nodes)
        tests.push_back(
            pool.run([run, node = std::move(node)] { return testGroupNode(run, node); }));
    for (QCoro::Task<void>& test : tests)
        co_await std::move(test);
    if (run->failure)
        std::rethrow_exception(run->failure);
}

// Tests one node up to kAttempts times and stops at the first figure of zero or more. After each
// wait holds() is asked before anything is stored, and each return after the node is marked takes
// the mark off again, or its badge would go on showing a test.
QCoro::Task<void> XbNodesAdapter::testGroupNode(std::shared_ptr<GroupRun> run, XbNodeItem node)
{
    // Queued nodes reach this check when their turn comes, so after a failure or a lost run the
    // remaining ones finish without testing.
    if (run->failure || !run->holds())
        co_return;
    reactive::Container& container = *run->container;
    const models::SelectedProxyState used =
        container.read(providers::realSelectedProxyStateProvider(node.name));
    const std::string testUrl = common::firstNonBlank(
        used.testUrl.value_or(""), {container.read(providers::realTestUrlProvider(node.testUrl))});
    run->measuring->add(node.name);
    std::optional<models::Delay> last;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!run->holds()) {
            run->measuring->remove(node.name);
            co_return;
        }
        try {
            auto testing = run->proxies->delayTests().testProxyDelay(
                nodes_detail::proxyToTest(used.proxyName, node.type), testUrl);
            last = co_await std::move(testing);
        } catch (...) {
            run->measuring->remove(node.name);
            // Only the first failure is kept; an error that arrives after a sign-out or a profile
            // switch ends the node quietly.
            if (run->holds() && !run->failure)
                run->failure = std::current_exception();
            co_return;
        }
        if (!run->holds()) {
            run->measuring->remove(node.name);
            co_return;
        }
        if (last && last->value && *last->value >= 0)
            break;
    }
    // Attempts that ended without a value are recorded as -1; a node that resolved to no name has
    // nothing to record it under.
    if ((!last || !last->value) && !used.proxyName.empty())
        run->proxies->delayTests().addDelay({used.proxyName, testUrl, -1});
    run->measuring->remove(node.name);
    ++run->done;
    if (run->onProgress)
        run->onProgress(run->done, run->total);
}

QCoro::Task<std::optional<models::Delay>>
XbNodesAdapter::testNode(std::string name, std::optional<std::string> testUrl, std::string type)
{
    return m_proxies.delayTests().testProxyDelay(
        nodes_detail::proxyToTest(std::move(name), std::move(type)), std::move(testUrl));
}

// Measures the node in use kAttempts times and lets bestLatencyOf pick the figure, where a group
// test stops at the first good one. An empty viewMounted means no view is asked.
QCoro::Task<void> XbNodesAdapter::measureHomeLatency(std::optional<std::string> explicitNode,
                                                     std::function<bool()> viewMounted)
{
    // After the first wait only locals are used, not members, so the adapter may be gone by the
    // time this resumes.
    reactive::Container& container = m_container;
    providers::ProxiesAction& proxies = m_proxies;
    const std::shared_ptr<HomeLatencyNotifier> latency = container.notifier(homeLatencyProvider);
    const auto coreServes = [&container] {
        return container.read(providers::isStartProvider) &&
               !container.read(providers::suspendProvider) &&
               container.read(authStateProvider) == AuthState::Authenticated;
    };
    const std::optional<XbLatencyTarget> target =
        coreServes() ? resolveLatencyTarget(explicitNode) : std::nullopt;
    // A stopped or suspended core, a signed-out user or a node that cannot be measured clears the
    // figure instead of leaving an old one standing.
    if (!target) {
        latency->reset();
        co_return;
    }
    const nodes_detail::SignIn signIn = nodes_detail::SignIn::of(container);
    core::CoreHandlerInterface& core = providers::coreHandlerOf(container);
    const std::shared_ptr<XbMeasuringNodesNotifier> measuring =
        container.notifier(xbMeasuringNodesProvider);
    const std::uint64_t generation = latency->beginMeasurement();

    // Another pick makes the figure belong to a node no longer in use.
    const auto pickedBefore = container.read(providers::selectedMapProvider);
    // Comparing with the earlier value ignores a notification that changes nothing. The
    // subscription is a local, so it stays for all the attempts below.
    const reactive::Subscription picks =
        container.listen(providers::selectedMapProvider,
                         [latency, generation, pickedBefore](const auto*, const auto& picked) {
                             if (picked != pickedBefore && latency->isCurrent(generation))
                                 latency->reset();
                         });
    const auto stillValid = [&] {
        return latency->isCurrent(generation) && (!viewMounted || viewMounted()) && coreServes() &&
               signIn.holds(container);
    };

    measuring->add(target->leaf);
    const std::int64_t timeoutMs = container.read(providers::appSettingProvider).delayTestTimeout;
    std::vector<std::optional<long long>> attempts;
    bool failed = false;
    for (int attempt = 0; attempt < kAttempts && stillValid(); ++attempt) {
        try {
            auto testing = core.proxyTestDelay({target->leaf, target->testUrl, timeoutMs});
            const models::Delay delay = co_await std::move(testing);
            attempts.push_back(delay.value);
        } catch (...) {
            if (!nodes_detail::isAttemptWithoutAnswer(std::current_exception())) {
                // Any other failure discards even the figures already gathered, since nothing is
                // stored once this is set.
                failed = true;
                break;
            }
            // A try without an answer keeps its place as an empty entry, and the loop goes on.
            attempts.emplace_back();
        }
    }
    // Asked again because the last wait may have outlasted the pick, the view or the sign-in.
    // Without a usable figure the delay list gets -1, while the Home tab gets an empty value.
    if (!failed && stillValid()) {
        const std::optional<long long> best = bestLatencyOf(attempts);
        proxies.delayTests().addDelay({target->leaf, target->testUrl, best.value_or(-1)});
        latency->complete(generation, best);
    }
    // Reached after failed and outdated measurements too, so the mark does not outlast the
    // attempts.
    measuring->remove(target->leaf);
    latency->complete(generation, std::nullopt);
}

} // namespace xbpanel
