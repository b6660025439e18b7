#include "app/manager/system_proxy_queue.h"

#include "app/manager/proxy_manager.h"
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/proxy/method_channel_proxy.h"
#include "app/plugins/proxy/proxy.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "tests/app/manager/manager_fixture.h"

#include "reactive/shared_completer.h"

#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>

#include <optional>

namespace manager {
namespace {

using providers::SystemProxyOutcome;
using test_support::processUntil;

// The native side of the "proxy" channel: records the calls and answers as told, holding its
// answer while a gate is set.
class RecordingProxyPlugin {
public:
    explicit RecordingProxyPlugin(plugins::ChannelRegistry& registry)
    {
        registry.setHandler(plugins::kProxyChannel,
                            [this](QString method, QVariant) -> QCoro::Task<QVariant> {
                                calls.append(method);
                                if (gate) {
                                    const reactive::SharedCompleter<void> wait = *gate;
                                    co_await wait;
                                }
                                co_return QVariant(answer);
                            });
    }

    QStringList calls;
    bool answer = true;
    std::optional<reactive::SharedCompleter<void>> gate;
};

class SystemProxyQueueTest : public manager_test::ManagerFixture {
protected:
    SystemProxyQueueTest()
    {
        EXPECT_TRUE(listener.listen(QHostAddress::LocalHost));
        setMixedPort(listener.serverPort());
        mount(std::make_shared<ProxyManager>(container, &queue, testChild()));
    }

    // Started, with the core's listeners running, or stopped.
    void setRunning(bool running)
    {
        container.notifier(providers::runTimeProvider)
            ->setState(running ? std::optional<std::int64_t>(0) : std::nullopt);
        container.notifier(providers::runningVpnOptionsProvider)
            ->setState(running ? std::optional(models::VpnOptions{}) : std::nullopt);
    }
    void setMixedPort(std::int64_t port)
    {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([port](models::PatchQueltConfig overlay) {
                overlay.mixedPort = port;
                return overlay;
            });
    }
    [[nodiscard]] std::optional<SystemProxyOutcome> outcome()
    {
        return container.read(providers::systemProxyOutcomeProvider);
    }
    [[nodiscard]] bool systemProxySetting()
    {
        return container.read(providers::networkSettingProvider).systemProxy;
    }

    // Stands in for the core's mixed port.
    QTcpServer listener;
    plugins::ChannelRegistry registry;
    RecordingProxyPlugin plugin{registry};
    plugins::MethodChannelProxy channelProxy{registry};
    plugins::Proxy proxy{channelProxy};
    SystemProxyQueue queue{container, proxy};
};

TEST_F(SystemProxyQueueTest, StartingAndStoppingQuicklySetsThenClearsAndEndsCleared)
{
    plugin.gate.emplace();
    setRunning(true);
    processUntil([&] { return plugin.calls.size() == 1; });
    setRunning(false);
    plugin.gate->complete();
    processUntil([&] { return plugin.calls.size() == 2 && !queue.isApplied(); });

    EXPECT_EQ(plugin.calls, QStringList({"StartProxy", "StopProxy"}));
    EXPECT_EQ(outcome(), SystemProxyOutcome::Cleared);
    EXPECT_TRUE(presenter->banners.empty());
}

TEST_F(SystemProxyQueueTest, AfterStopLaterProxyStatesChangeNothing)
{
    setRunning(true);
    processUntil([&] { return outcome() == SystemProxyOutcome::Applied; });
    test_support::resultOf(queue.stop());
    EXPECT_EQ(plugin.calls, QStringList({"StartProxy", "StopProxy"}));

    setRunning(false);
    setRunning(true);
    setMixedPort(listener.serverPort() == 7000 ? 7001 : 7000);
    test_support::resultOf(queue.enqueue([]() -> QCoro::Task<void> { co_return; }));
    EXPECT_EQ(plugin.calls.size(), 2);
    EXPECT_TRUE(queue.isStopped());
    EXPECT_EQ(outcome(), SystemProxyOutcome::Cleared);
}

// A failed start is published as failed with one banner, and the switch the user set stays on.
TEST_F(SystemProxyQueueTest, AFailedStartIsPublishedAndShownOnceWithoutTurningTheSwitchOff)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 unserved = closed.serverPort();
    closed.close();
    const quint16 served = listener.serverPort();
    const auto unservedText = [](std::int64_t port) {
        return "System proxy: Nothing is listening on port " + std::to_string(port) +
               ", so the desktop was not pointed at it";
    };
    struct Case {
        const char* name;
        std::int64_t port;
        QStringList calls;
        std::string banner;
        bool applied;
    };
    const Case cases[] = {
        {"port 0 is refused without asking the system", 0, {}, unservedText(0), false},
        {"a port out of range is refused", 70000, {}, unservedText(70000), false},
        {"a port nobody listens on is refused", unserved, {}, unservedText(unserved), false},
        {"the system refuses", served, {"StartProxy"}, "System proxy: Update failed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRunning(false);
        processUntil([&] { return outcome() != SystemProxyOutcome::Failed || !queue.isApplied(); });
        plugin.calls.clear();
        presenter->banners.clear();
        logs.clear();
        plugin.answer = false;
        setMixedPort(c.port);
        setRunning(true);
        processUntil([&] { return outcome() == SystemProxyOutcome::Failed; });

        EXPECT_EQ(plugin.calls, c.calls);
        EXPECT_EQ(queue.isApplied(), c.applied);
        EXPECT_EQ(logsContaining("update system proxy failed"), 1);
        ASSERT_EQ(presenter->bannerTexts().size(), 1u);
        EXPECT_EQ(presenter->bannerTexts()[0], c.banner);
        EXPECT_TRUE(systemProxySetting());
        plugin.answer = true;
    }
}

// The core moving to a port nobody serves takes the desktop back rather than leaving it pointed
// at the old one.
TEST_F(SystemProxyQueueTest, APortThatStopsBeingServedClearsWhatWasSet)
{
    setRunning(true);
    processUntil([&] { return outcome() == SystemProxyOutcome::Applied; });
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 unserved = closed.serverPort();
    closed.close();
    setMixedPort(unserved);
    processUntil([&] { return outcome() == SystemProxyOutcome::Failed; });

    EXPECT_EQ(plugin.calls, QStringList({"StartProxy", "StopProxy"}));
    EXPECT_FALSE(queue.isApplied());
}

TEST_F(SystemProxyQueueTest, AThrowingTaskIsLoggedAndTheChainGoesOn)
{
    test_support::resultOf(queue.enqueue([]() -> QCoro::Task<void> {
        throw std::runtime_error("plugin gone");
        co_return;
    }));
    EXPECT_EQ(logsContaining("update system proxy failed: "), 1);
    setRunning(true);
    processUntil([&] { return outcome() == SystemProxyOutcome::Applied; });
}

} // namespace
} // namespace manager
