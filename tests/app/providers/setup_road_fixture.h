#pragma once

#include "app/common/core_home.h"
#include "app/core/core_event_manager.h"
#include "app/core/core_service.h"
#include "app/core/desktop/desktop_core_lifecycle.h"
#include "app/core/helper_client.h"
#include "app/core/process_probe.h"
#include "app/database/stores/profiles_dao.h"
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/process/process_command_runner.h"
#include "app/plugins/proxy/method_channel_proxy.h"
#include "app/plugins/proxy/native/proxy_setting_key.h"
#include "app/plugins/proxy/native/system_proxy_plugin.h"
#include "app/plugins/proxy/proxy.h"
#include "app/providers/actions/core_recovery.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/global_state.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/running_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/app_path.h"
#include "tests/support/app/action_world.h"
#include "tests/support/core/helper_daemon.h"
#include "tests/support/core/standin_proxy_fixture.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace providers_test {

using core::CoreMethod;
using test_support::processUntil;
using test_support::resultOf;

// Passes every call to the real core service and remembers which methods went out.
class RecordingService final : public core::CoreHandlerInterface {
public:
    explicit RecordingService(core::CoreService& service) : m_service(service) {}

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        sent.push_back(method);
        return m_service.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_service.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_service.restart(); }

    [[nodiscard]] std::size_t count(CoreMethod method) const
    {
        return static_cast<std::size_t>(std::ranges::count(sent, method));
    }

    std::vector<CoreMethod> sent;

private:
    core::CoreService& m_service;
};

inline int freeLoopbackPort()
{
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

// The real helper and the core service over one installation's data folder, made before the
// world that calls them so that they outlive it.
struct RoadCore {
    QTemporaryDir installation;
    // The program's geo data that a fresh core is given.
    QTemporaryDir assets;
    core_test::HelperDaemon daemon;
    core::HelperClient helper{daemon.clientSetup()};
    core::CoreEventManager serviceEvents;
    std::unique_ptr<core::CoreService> service = core::createCoreService(
        core::CoreServicePaths::inFolders(
            core_test::shippedDirectory(),
            settings::AppPath(test_support::foldersInside(installation)).dataDirPath()),
        helper, serviceEvents, core::randomCorePipeName());
    RecordingService recorded{*service};
};

// The whole road from the start control to traffic through the system proxy: the real helper
// and core, a subscription served on loopback, the desktop's settings tool on a key file in a
// temporary folder, and the actions wired as the application wires them.
class SetupRoadFixture : public ::testing::Test,
                         protected ActionTestServices,
                         protected RoadCore,
                         protected test_support::ActionWorld {
protected:
    SetupRoadFixture()
        : ActionWorld(*this, recorded, {providers::panelEnabledProvider.overrideWithValue(false)},
                      {.folders = test_support::foldersInside(installation),
                       .assets = assets.path(),
                       .clock = &reactive::TimerService::system(),
                       .events = &serviceEvents,
                       .coreLost = [this] {
                           if (recovery)
                               recovery->coreLost();
                       }})
    {
        global.setPackageInfo({.version = "1.0.0"});
        global.setContainer(container);
        for (const std::string_view name : common::kGeoDataFiles)
            test_support::writeFile(
                assets.filePath(QString::fromUtf8(name.data(), qsizetype(name.size()))), "geo");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), desktop.path());
        settingsTool = std::make_shared<plugins::ProcessCommandRunner>(environment);
        plugins::SystemProxyPlugin(plugins::makeSystemProxyBackend(proxyState.path(), settingsTool))
            .registerWith(channels);
    }

    void SetUp() override
    {
        if (!settingsTool->isExecutablePresent(QStringLiteral("gsettings")) ||
            !resultOf(settingsTool->run(QStringLiteral("gsettings"),
                                        {QStringLiteral("get"), plugins::proxy_keys::kProxySchema,
                                         QStringLiteral("mode")}))
                 .succeeded())
            GTEST_SKIP() << "gsettings with the desktop proxy schema is not installed";
    }

    // What the desktop's settings tool reads for one key.
    QString setting(const QString& schema, const QString& key)
    {
        const plugins::CommandResult result = resultOf(
            settingsTool->run(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, key}));
        EXPECT_TRUE(result.succeeded()) << result.standardError.toStdString();
        return QString::fromUtf8(result.standardOutput).trimmed();
    }
    std::map<std::string, std::string> everyProxySetting()
    {
        std::map<std::string, std::string> all;
        for (const plugins::ProxySettingKey& key : plugins::proxy_keys::all())
            all.emplace(key.path().toStdString(), setting(key.schema, key.key).toStdString());
        return all;
    }

    // Follows the proxy state onto the system proxy, as the desktop's proxy manager does.
    void followProxyState()
    {
        m_following =
            container.listen(providers::proxyStateProvider,
                             [this](const models::ProxyState*, const models::ProxyState& next) {
                                 QStringList bypass;
                                 for (const std::string& host : next.bassDomain)
                                     bypass.append(QString::fromStdString(host));
                                 m_proxyChange = test_support::start(
                                     next.isStart && next.systemProxy
                                         ? systemProxy.startProxy(int(next.port), std::move(bypass))
                                         : systemProxy.stopProxy());
                             });
    }
    bool proxyChanged()
    {
        processUntil([this] { return m_proxyChange && m_proxyChange->done; });
        return std::exchange(m_proxyChange, nullptr)->get();
    }

    // A plain HTTP request through the proxy the desktop settings name.
    QByteArray fetchThroughSystemProxy(const core_test::OriginServer& target)
    {
        const QString host =
            setting(QStringLiteral("org.gnome.system.proxy.http"), QStringLiteral("host"))
                .remove(u'\'');
        const int port =
            setting(QStringLiteral("org.gnome.system.proxy.http"), QStringLiteral("port")).toInt();
        QTcpSocket socket;
        socket.connectToHost(host, quint16(port));
        if (!socket.waitForConnected(5000))
            return {};
        socket.write("GET http://" + target.authority() +
                     "/hello HTTP/1.1\r\nHost: " + target.authority() + "\r\n\r\n");
        return core_test::readUntilClosed(socket);
    }

    [[nodiscard]] std::int64_t corePid() const
    {
        const auto& session = service->lifecycle().state().session;
        return session ? session->lease->pid() : 0;
    }

    // The runner's native side of the system proxy and the application's end of it.
    plugins::ChannelRegistry channels;
    plugins::MethodChannelProxy proxyPlatform{channels};
    plugins::Proxy systemProxy{proxyPlatform};
    QTemporaryDir desktop;
    QTemporaryDir proxyState;
    std::shared_ptr<plugins::ProcessCommandRunner> settingsTool;
    // Made by a test once the core runs; told by the core container when the core is lost.
    std::optional<providers::CoreRecovery> recovery;

private:
    reactive::Subscription m_following;
    std::shared_ptr<test_support::Pending<bool>> m_proxyChange;
};

} // namespace providers_test
