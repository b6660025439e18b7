#include "app/plugins/wifi_ssid/native/ssid_source.h"

#include "app/plugins/process/command_runner.h"
#include "app/plugins/wifi_ssid/native/nmcli_wifi_list.h"

namespace plugins {
namespace {

QStringList listArguments()
{
    return {QStringLiteral("-t"),       QStringLiteral("-f"),   QStringLiteral("ACTIVE,SSID"),
            QStringLiteral("device"),   QStringLiteral("wifi"), QStringLiteral("list"),
            QStringLiteral("--rescan"), QStringLiteral("no")};
}

// The network manager's listing; reading a name needs no permission here. Without the tool
// there is simply no name.
class NmcliSsidSource final : public SsidSource {
public:
    explicit NmcliSsidSource(std::shared_ptr<CommandRunner> runner) : m_runner(std::move(runner)) {}

    QCoro::Task<std::optional<QString>> currentSsid() override
    {
        const std::shared_ptr<CommandRunner> runner = m_runner;
        QString program = QStringLiteral("nmcli");
        QStringList arguments = listArguments();
        const CommandResult result = co_await runner->run(std::move(program), std::move(arguments));
        if (!result.succeeded())
            co_return std::nullopt;
        co_return activeSsidFromNmcli(result.standardOutput);
    }

    QCoro::Task<WifiSsidPermission> permission() override { co_return WifiSsidPermission::Granted; }

private:
    std::shared_ptr<CommandRunner> m_runner;
};

} // namespace

std::shared_ptr<SsidSource> makeSsidSource(std::shared_ptr<CommandRunner> runner)
{
    return std::make_shared<NmcliSsidSource>(std::move(runner));
}

} // namespace plugins
