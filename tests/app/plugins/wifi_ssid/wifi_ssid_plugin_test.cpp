#include "app/plugins/wifi_ssid/native/wifi_ssid_plugin.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/method_channel.h"
#include "app/plugins/channel/missing_plugin_exception.h"
#include "app/plugins/process/command_runner.h"
#include "app/plugins/wifi_ssid/native/nmcli_wifi_list.h"
#include "app/plugins/wifi_ssid/native/ssid_source.h"
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

namespace plugins {
namespace {

using test_support::resultOf;

class FixedSsidSource final : public SsidSource {
public:
    std::optional<QString> ssid;
    WifiSsidPermission granted = WifiSsidPermission::Granted;

    QCoro::Task<std::optional<QString>> currentSsid() override { co_return ssid; }
    QCoro::Task<WifiSsidPermission> permission() override { co_return granted; }
};

// Answers every command with a fixed result.
class CannedRunner final : public CommandRunner {
public:
    CommandResult result;
    QStringList lastArguments;

    QCoro::Task<CommandResult> run(QString, QStringList arguments) override
    {
        lastArguments = arguments;
        co_return result;
    }
    bool isExecutablePresent(const QString&) const override { return result.finished; }
};

TEST(WifiSsidPlugin, AnswersTheManagerFromItsSource)
{
    auto source = std::make_shared<FixedSsidSource>();
    ChannelRegistry registry;
    WifiSsidPlugin(source).registerWith(registry);
    WifiSsidManager manager(registry);

    EXPECT_EQ(resultOf(manager.getSsid()), std::nullopt);
    source->ssid = QStringLiteral("home");
    EXPECT_EQ(resultOf(manager.getSsid()), std::optional<QString>(QStringLiteral("home")));
    for (const WifiSsidPermission permission :
         {WifiSsidPermission::Granted, WifiSsidPermission::Denied,
          WifiSsidPermission::PermanentlyDenied}) {
        source->granted = permission;
        EXPECT_EQ(resultOf(manager.checkPermission()), permission);
        EXPECT_EQ(resultOf(manager.requestPermission()), permission);
    }
    const MethodChannel channel(QStringLiteral("wifi_ssid"), registry);
    EXPECT_THROW(resultOf(channel.invokeMethod(QStringLiteral("getBssid"))),
                 MissingPluginException);
}

TEST(NmcliWifiList, FindsTheActiveNetworkAndUndoesEscapes)
{
    struct Case {
        const char* name;
        QByteArray listing;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"active after inactive", "no:neighbour\nyes:home\n", QStringLiteral("home")},
        {"escaped colon and backslash", "yes:a\\:b\\\\c\n", QStringLiteral("a:b\\c")},
        {"UTF-8 name", "yes:Caf\xc3\xa9\n", QStringLiteral("Café")},
        {"nothing active", "no:home\nno:office\n", std::nullopt},
        {"hidden network without a name", "yes:\n", std::nullopt},
        {"empty listing", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(activeSsidFromNmcli(c.listing), c.expected);
    }
}

TEST(NmcliSsidSource, ReadsTheListingWithoutRescanningAndHasNoNameWhenTheToolFails)
{
    auto runner = std::make_shared<CannedRunner>();
    runner->result = {true, 0, "yes:office\n", {}};
    const std::shared_ptr<SsidSource> source = makeSsidSource(runner);
    EXPECT_EQ(resultOf(source->currentSsid()), std::optional<QString>(QStringLiteral("office")));
    EXPECT_TRUE(runner->lastArguments.contains(QStringLiteral("--rescan")));
    EXPECT_EQ(resultOf(source->permission()), WifiSsidPermission::Granted);

    runner->result = {true, 8, {}, "Error: NetworkManager is not running."};
    EXPECT_EQ(resultOf(source->currentSsid()), std::nullopt);
    runner->result = {};
    EXPECT_EQ(resultOf(source->currentSsid()), std::nullopt);
}

} // namespace
} // namespace plugins
