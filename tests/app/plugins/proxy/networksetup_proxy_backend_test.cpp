#include "app/plugins/proxy/native/networksetup_proxy_backend.h"

#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/process/command_runner.h"
#include "tests/support/await_task.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace plugins {
namespace {

using test_support::resultOf;

struct ManualProxy {
    bool enabled = false;
    QString server;
    QString port = QStringLiteral("0");
    friend bool operator==(const ManualProxy&, const ManualProxy&) = default;
};

struct Service {
    std::map<QString, ManualProxy> proxies;
    QStringList bypass;
    QString pacUrl;
    bool pacEnabled = false;
    friend bool operator==(const Service&, const Service&) = default;
};

using Services = std::map<QString, Service>;

enum class Detail { Everything, InEffect };

// A readable form of the settings, for comparisons that print what differs. In effect leaves
// out the server fields of proxies that are off.
std::string dump(const Services& services, Detail detail = Detail::Everything)
{
    QString text;
    for (const auto& [name, service] : services) {
        text += name + QStringLiteral(":\n");
        for (const auto& [kind, proxy] : service.proxies)
            text += proxy.enabled || detail == Detail::Everything
                        ? QStringLiteral("  %1 %2 %3:%4\n")
                              .arg(kind, proxy.enabled ? "on" : "off", proxy.server, proxy.port)
                        : QStringLiteral("  %1 off\n").arg(kind);
        text += QStringLiteral("  bypass %1\n  pac %2 %3\n")
                    .arg(service.bypass.join(QLatin1Char(',')), service.pacEnabled ? "on" : "off",
                         service.pacUrl);
    }
    return text.toStdString();
}

// A stand-in for the network settings tool: the services' settings in memory, its command
// forms and output texts, and a command that fails once on demand.
class NetworksetupSimulator final : public CommandRunner {
public:
    std::map<QString, Service> services;
    QString disabledService;
    int commandsRun = 0;
    int failAt = -1;
    QByteArray failureOutput;

    QCoro::Task<CommandResult> run(QString program, QStringList arguments) override
    {
        EXPECT_EQ(program, QStringLiteral("networksetup"));
        ++commandsRun;
        if (commandsRun == failAt)
            co_return CommandResult{true, failureOutput.isEmpty() ? 4 : 0, failureOutput,
                                    "refused"};
        co_return answer(arguments);
    }

    bool isExecutablePresent(const QString&) const override { return true; }

private:
    CommandResult answer(const QStringList& arguments)
    {
        const QString verb = arguments.value(0);
        if (verb == QLatin1String("-listallnetworkservices")) {
            QByteArray listing = "An asterisk (*) denotes that a network service is disabled.\n";
            for (const auto& [name, service] : services)
                listing += name.toUtf8() + '\n';
            listing += '*' + disabledService.toUtf8() + '\n';
            return {true, 0, listing, {}};
        }
        if (!services.count(arguments.value(1)))
            return {true, 0, "** Error: The parameters were not valid.\n", {}};
        Service& service = services[arguments.value(1)];
        QString text;
        for (const char* kind : {"webproxy", "securewebproxy", "socksfirewallproxy"}) {
            ManualProxy& proxy = service.proxies[QLatin1String(kind)];
            if (verb == QLatin1String("-get") + QLatin1String(kind))
                text = QStringLiteral(
                           "Enabled: %1\nServer: %2\nPort: %3\nAuthenticated Proxy Enabled: 0\n")
                           .arg(proxy.enabled ? "Yes" : "No", proxy.server, proxy.port);
            else if (verb == QLatin1String("-set") + QLatin1String(kind))
                proxy = {true, arguments.value(2), arguments.value(3)};
            else if (verb == QLatin1String("-set") + QLatin1String(kind) + QLatin1String("state"))
                proxy.enabled = arguments.value(2) == QLatin1String("on");
        }
        if (verb == QLatin1String("-getproxybypassdomains"))
            text = service.bypass.isEmpty()
                       ? QStringLiteral("There aren't any bypass domains set on %1.\n")
                             .arg(arguments[1])
                       : service.bypass.join(QLatin1Char('\n')) + QLatin1Char('\n');
        else if (verb == QLatin1String("-setproxybypassdomains"))
            service.bypass = arguments.mid(2) == QStringList{QStringLiteral("Empty")}
                                 ? QStringList()
                                 : arguments.mid(2);
        else if (verb == QLatin1String("-getautoproxyurl"))
            text = QStringLiteral("URL: %1\nEnabled: %2\n")
                       .arg(service.pacUrl.isEmpty() ? QStringLiteral("(null)") : service.pacUrl,
                            service.pacEnabled ? "Yes" : "No");
        else if (verb == QLatin1String("-setautoproxyurl"))
            service.pacUrl = arguments.value(2), service.pacEnabled = true;
        else if (verb == QLatin1String("-setautoproxystate"))
            service.pacEnabled = arguments.value(2) == QLatin1String("on");
        return {true, 0, text.toUtf8(), {}};
    }
};

class NetworksetupProxyBackendTest : public ::testing::Test {
protected:
    NetworksetupProxyBackendTest()
    {
        Service wifi;
        wifi.proxies[QStringLiteral("webproxy")] = {true, QStringLiteral("corp"),
                                                    QStringLiteral("3128")};
        wifi.proxies[QStringLiteral("securewebproxy")] = {false, QStringLiteral("corp"),
                                                          QStringLiteral("3129")};
        wifi.proxies[QStringLiteral("socksfirewallproxy")] = {false, QString(),
                                                              QStringLiteral("0")};
        wifi.bypass = {QStringLiteral("*.local"), QStringLiteral("169.254/16")};
        wifi.pacUrl = QStringLiteral("http://wpad.lan/proxy.pac");
        Service ethernet = wifi;
        ethernet.proxies[QStringLiteral("webproxy")] = {false, QString(), QStringLiteral("0")};
        ethernet.bypass.clear();
        ethernet.pacEnabled = true;
        tool->services = {{QStringLiteral("Wi-Fi"), wifi},
                          {QStringLiteral("USB: Ethernet"), ethernet}};
        tool->disabledService = QStringLiteral("Bluetooth PAN");
    }

    // What the settings should be after a restore: a proxy that never had a server keeps the
    // application's last address in its inactive server field, which the tool cannot clear.
    std::map<QString, Service> restoredFrom(Services before, const QString& port) const
    {
        for (auto& [name, service] : before) {
            for (auto& [kind, proxy] : service.proxies) {
                if (proxy.server.isEmpty())
                    proxy = {false, QStringLiteral("127.0.0.1"), port};
            }
        }
        return before;
    }

    QString code(QCoro::Task<void> task)
    {
        try {
            resultOf(std::move(task));
        } catch (const PlatformException& error) {
            return QString::fromStdString(error.code());
        }
        return {};
    }

    QTemporaryDir folder;
    QString snapshot = folder.filePath(QStringLiteral("saved.json"));
    std::shared_ptr<NetworksetupSimulator> tool = std::make_shared<NetworksetupSimulator>();
    NetworksetupProxyBackend backend{tool, snapshot};
};

TEST_F(NetworksetupProxyBackendTest, EnableSetsEveryEnabledServiceAndTurnsThePacOff)
{
    resultOf(backend.enable(
        7890, {QStringLiteral("[::1]"), QStringLiteral("a.test"), QStringLiteral("<local>")}));
    ASSERT_EQ(tool->services.size(), 2u);
    for (const auto& [name, service] : tool->services) {
        SCOPED_TRACE(name.toStdString());
        for (const auto& [kind, proxy] : service.proxies)
            EXPECT_EQ(proxy,
                      (ManualProxy{true, QStringLiteral("127.0.0.1"), QStringLiteral("7890")}));
        EXPECT_EQ(service.bypass,
                  (QStringList{QStringLiteral("::1"), QStringLiteral("a.test"),
                               QStringLiteral("localhost"), QStringLiteral("127.0.0.1"),
                               QStringLiteral("*.local"), QStringLiteral("169.254/16")}));
        EXPECT_FALSE(service.pacEnabled);
    }
}

TEST_F(NetworksetupProxyBackendTest, DisableRestoresProxiesBypassDomainsAndPac)
{
    const auto before = tool->services;
    resultOf(backend.enable(7890, {}));
    resultOf(backend.enable(8000, {}));
    resultOf(backend.disable());
    EXPECT_EQ(dump(tool->services), dump(restoredFrom(before, QStringLiteral("8000"))));
    EXPECT_FALSE(QFile::exists(snapshot));
    const int commands = tool->commandsRun;
    resultOf(backend.disable());
    EXPECT_EQ(tool->commandsRun, commands);
}

TEST_F(NetworksetupProxyBackendTest, AFailedCommandFailsTheStartAndRestores)
{
    const auto before = tool->services;
    struct Case {
        const char* name;
        int failAt;
        QByteArray output;
    };
    // 11 reads come first (the listing, then five per service); the writes follow.
    const Case cases[] = {
        {"a read exits with an error", 4, {}},
        {"a write exits with an error", 14, {}},
        {"a write reports an error with status 0", 20,
         "** Error: The parameters were not valid.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tool->commandsRun = 0;
        tool->failAt = c.failAt;
        tool->failureOutput = c.output;
        EXPECT_EQ(code(backend.enable(7890, {})), QStringLiteral("START_PROXY_FAILED"));
        EXPECT_FALSE(QFile::exists(snapshot));
        EXPECT_EQ(dump(tool->services, Detail::InEffect), dump(before, Detail::InEffect));
    }
}

} // namespace
} // namespace plugins
