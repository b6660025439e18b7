/*
 * Runs the whole proxy path against the real gsettings tool: Proxy calls MethodChannelProxy, which
 * goes through the ChannelRegistry to the plugin and its backend, and the backend starts the tool
 * through a CommandRunner. The fixture points the tool at a key file in a temporary folder, while
 * the last test uses a private dconf desktop. The fixture's tests record everything() before a
 * start and compare the settings with it at the end. Where the tool or the desktop services are
 * absent, tests are skipped.
 */
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/process/process_command_runner.h"
#include "app/plugins/proxy/method_channel_proxy.h"
#include "app/plugins/proxy/native/proxy_setting_key.h"
#include "app/plugins/proxy/native/system_proxy_backend.h"
#include "app/plugins/proxy/native/system_proxy_plugin.h"
#include "app/plugins/proxy/proxy.h"
#include "tests/support/await_task.h"
#include "tests/support/private_desktop_settings.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace plugins {
namespace {

using test_support::resultOf;

// Runs the real tool, but turns the switch to manual mode into a value the schema refuses.
class RefusingManualRunner final : public CommandRunner {
public:
    explicit RefusingManualRunner(std::shared_ptr<CommandRunner> runner)
        : m_runner(std::move(runner))
    {}

    QCoro::Task<CommandResult> run(QString program, QStringList arguments) override
    {
        // A set call has the arguments set, schema, key and value, so index 3 is the value.
        // value() gives an empty string past the end, so a get with three arguments passes
        // unchanged.
        if (arguments.value(0) == QLatin1String("set") &&
            arguments.value(3) == QLatin1String("'manual'"))
            arguments[3] = QStringLiteral("'bogus'");
        // The copy in the coroutine's frame keeps the inner runner alive across the wait, even if
        // this object is destroyed meanwhile.
        const std::shared_ptr<CommandRunner> runner = m_runner;
        CommandResult result = co_await runner->run(std::move(program), std::move(arguments));
        co_return result;
    }

    bool isExecutablePresent(const QString& program) const override
    {
        return m_runner->isExecutablePresent(program);
    }

private:
    std::shared_ptr<CommandRunner> m_runner;
};

// The desktop's settings tool on a key file in a temporary folder, so that the machine's own
// proxy setting is never touched.
class GsettingsSystemProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts from the real environment so that PATH and the rest remain; the two added entries
        // choose the key file and the folder it lives in.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        runner = std::make_shared<ProcessCommandRunner>(environment);
        // Reading the mode shows whether both the tool and the schema are there. Skipping in SetUp
        // also keeps the test body from running.
        if (!resultOf(runner->run(QStringLiteral("gsettings"),
                                  {QStringLiteral("get"), proxy_keys::kProxySchema,
                                   QStringLiteral("mode")}))
                 .succeeded())
            GTEST_SKIP() << "gsettings with the desktop proxy schema is not installed";
        // The plugin is a temporary that ends with this statement; the handlers it registered go
        // on serving the tests.
        SystemProxyPlugin(makeSystemProxyBackend(state.path(), runner)).registerWith(registry);
    }

    QString get(const ProxySettingKey& key)
    {
        const CommandResult result = resultOf(
            runner->run(QStringLiteral("gsettings"), {QStringLiteral("get"), key.schema, key.key}));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(result.succeeded()) << result.standardError.toStdString();
        return QString::fromUtf8(result.standardOutput).trimmed();
    }

    void set(const ProxySettingKey& key, const QString& value)
    {
        const CommandResult result = resultOf(runner->run(
            QStringLiteral("gsettings"), {QStringLiteral("set"), key.schema, key.key, value}));
        ASSERT_TRUE(result.succeeded()) << result.standardError.toStdString();
    }

    std::map<std::string, std::string> everything()
    {
        std::map<std::string, std::string> all;
        for (const ProxySettingKey& key : proxy_keys::all())
            all.emplace(key.path().toStdString(), get(key).toStdString());
        return all;
    }

    QTemporaryDir config;
    QTemporaryDir state;
    std::shared_ptr<ProcessCommandRunner> runner;
    ChannelRegistry registry;
    // Built from registry, as proxy is from platform, so these three must stay declared in this
    // order.
    MethodChannelProxy platform{registry};
    Proxy proxy{platform};
};

TEST_F(GsettingsSystemProxyTest, SetReadBackAndRestoredThroughThePlugin)
{
    set(proxy_keys::kMode, QStringLiteral("'auto'"));
    set(proxy_keys::kAutoconfigUrl, QStringLiteral("'http://wpad.lan/it\\'s.pac'"));
    set(proxy_keys::kIgnoreHosts, QStringLiteral("['intranet.lan']"));
    const auto before = everything();

    const QStringList bypass{QStringLiteral(" it's.test/ "), QStringLiteral("fe80::1"),
                             QStringLiteral("10.0.0.0/8")};
    ASSERT_TRUE(resultOf(proxy.startProxy(7890, bypass)));
    EXPECT_EQ(get(proxy_keys::kMode), QStringLiteral("'manual'"));
    EXPECT_EQ(get(proxy_keys::kAutoconfigUrl), QStringLiteral("''"));
    // The first entry loses its spaces and slash and, because it holds an apostrophe, is printed
    // in double quotes. The list has no <local>, yet the three items for local addresses are added
    // at the end.
    EXPECT_EQ(get(proxy_keys::kIgnoreHosts),
              QStringLiteral(
                  "[\"it's.test\", 'fe80::1', '10.0.0.0/8', 'localhost', '127.0.0.0/8', '::1']"));
    const ProxySettingKey socksPort{
        QStringLiteral("org.gnome.system.proxy.socks"), QStringLiteral("port"), {}};
    const ProxySettingKey httpHost{
        QStringLiteral("org.gnome.system.proxy.http"), QStringLiteral("host"), {}};
    EXPECT_EQ(get(socksPort), QStringLiteral("7890"));
    EXPECT_EQ(get(httpHost), QStringLiteral("'127.0.0.1'"));

    ASSERT_TRUE(resultOf(proxy.stopProxy()));
    EXPECT_EQ(everything(), before);
}

TEST_F(GsettingsSystemProxyTest, AStopIssuedDuringAStartRunsAfterIt)
{
    const auto before = everything();
    auto started = test_support::start(proxy.startProxy(7890, {}));
    // Issued without waiting for the start. If the stop went first it would find nothing to
    // restore, and the start would then leave the proxy on.
    auto stopped = test_support::start(proxy.stopProxy());
    test_support::processUntil([&] { return started->done && stopped->done; });
    EXPECT_TRUE(started->get());
    EXPECT_TRUE(stopped->get());
    EXPECT_EQ(everything(), before);
}

TEST_F(GsettingsSystemProxyTest, ARefusedSettingFailsTheStartAndChangesNothing)
{
    const auto before = everything();
    // A registry of its own keeps the refusing plugin apart from the fixture's, while both use the
    // same state folder and settings.
    ChannelRegistry refusing;
    SystemProxyPlugin(
        makeSystemProxyBackend(state.path(), std::make_shared<RefusingManualRunner>(runner)))
        .registerWith(refusing);
    MethodChannelProxy refusingPlatform(refusing);
    Proxy refusingProxy(refusingPlatform);
    try {
        resultOf(refusingProxy.startProxy(7890, {}));
        ADD_FAILURE() << "the failed start was reported as done";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), "START_PROXY_FAILED");
        EXPECT_TRUE(QString::fromStdString(error.message()).contains(QStringLiteral("mode")))
            << error.message();
    }
    EXPECT_EQ(everything(), before);
    // A stop after the failed start has nothing to undo and still reports success.
    EXPECT_TRUE(resultOf(proxy.stopProxy()));
    EXPECT_EQ(everything(), before);
}

QString gsettingsGet(CommandRunner& runner, const ProxySettingKey& key)
{
    const CommandResult result = resultOf(
        runner.run(QStringLiteral("gsettings"), {QStringLiteral("get"), key.schema, key.key}));
    return QString::fromUtf8(result.standardOutput).trimmed();
}

// dconf takes writes through its session bus: with the bus gone the tool still ends with 0, and
// the desktop keeps pointing at the core.
TEST(DconfSystemProxy, ARestoreTheDesktopCouldNotCommitFailsAndKeepsTheSnapshot)
{
    test_support::PrivateDesktopSettings desktop;
    if (!desktop.isReady())
        GTEST_SKIP() << "dbus-daemon or dconf-service is not installed";
    QTemporaryDir state;
    // Both runners work on the same private desktop; they differ in whether the environment gives
    // the tool its session bus.
    const auto withBus = std::make_shared<ProcessCommandRunner>(desktop.withBus());
    const auto withoutBus = std::make_shared<ProcessCommandRunner>(desktop.withoutBus());
    ASSERT_TRUE(resultOf(withBus->run(QStringLiteral("gsettings"),
                                      {QStringLiteral("set"), proxy_keys::kMode.schema,
                                       proxy_keys::kMode.key, QStringLiteral("'auto'")}))
                    .succeeded());
    // Each step builds a new backend, so the snapshot file in the state folder is what links this
    // enable to the later disables.
    resultOf(makeSystemProxyBackend(state.path(), withBus)->enable(7890, {}));
    const QString snapshot = state.filePath(QStringLiteral("system-proxy-saved.json"));
    ASSERT_TRUE(QFileInfo::exists(snapshot));

    try {
        // The tool ends with 0 here, so the failure has to come from reading the mode back, which
        // still gives 'manual'.
        resultOf(makeSystemProxyBackend(state.path(), withoutBus)->disable());
        ADD_FAILURE() << "a restore that was never committed was reported as done";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), "STOP_PROXY_FAILED");
        EXPECT_TRUE(
            QString::fromStdString(error.message()).contains(QStringLiteral("mode reads 'manual'")))
            << error.message();
    }
    EXPECT_TRUE(QFileInfo::exists(snapshot));
    EXPECT_EQ(gsettingsGet(*withBus, proxy_keys::kMode), QStringLiteral("'manual'"));

    // With the bus there again, the kept snapshot brings 'auto' back and is then removed.
    resultOf(makeSystemProxyBackend(state.path(), withBus)->disable());
    EXPECT_EQ(gsettingsGet(*withBus, proxy_keys::kMode), QStringLiteral("'auto'"));
    EXPECT_FALSE(QFileInfo::exists(snapshot));
}

} // namespace
} // namespace plugins
