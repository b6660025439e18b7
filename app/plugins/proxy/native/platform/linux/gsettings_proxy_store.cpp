#include "app/plugins/proxy/native/platform/linux/gsettings_proxy_store.h"

#include "app/models/record/coded_failure.h"
#include "app/plugins/plugins_codes.h"
#include "app/plugins/process/command_runner.h"
#include "app/plugins/proxy/native/proxy_setting_key.h"

#include <stdexcept>

namespace plugins {
namespace {

const QString kGsettings = QStringLiteral("gsettings");

QStringList getArguments(const ProxySettingKey& key)
{
    return {QStringLiteral("get"), key.schema, key.key};
}

QStringList setArguments(const ProxySettingKey& key, const QString& value)
{
    return {QStringLiteral("set"), key.schema, key.key, value};
}

[[noreturn]] void fail(const char* action, const ProxySettingKey& key, const CommandResult& result)
{
    const QString reason = result.finished ? QString::fromUtf8(result.standardError).trimmed()
                                           : QStringLiteral("gsettings did not run to its end");
    throw records::CodedFailure(plugins::codes::kGsettingsFailed,
                                QStringLiteral("Cannot %1 %2 %3: %4")
                                    .arg(QLatin1String(action), key.schema, key.key, reason)
                                    .toStdString());
}

} // namespace

GsettingsProxyStore::GsettingsProxyStore(std::shared_ptr<CommandRunner> runner)
    : m_runner(std::move(runner))
{}

QCoro::Task<QString> GsettingsProxyStore::read(ProxySettingKey key)
{
    const std::shared_ptr<CommandRunner> runner = m_runner;
    const QStringList arguments = getArguments(key);
    const CommandResult result = co_await runner->run(kGsettings, arguments);
    if (!result.succeeded())
        fail("read", key, result);
    co_return QString::fromUtf8(result.standardOutput).trimmed();
}

QCoro::Task<void> GsettingsProxyStore::write(ProxySettingKey key, QString value)
{
    const std::shared_ptr<CommandRunner> runner = m_runner;
    const QStringList arguments = setArguments(key, value);
    const CommandResult result = co_await runner->run(kGsettings, arguments);
    if (!result.succeeded())
        fail("write", key, result);
}

} // namespace plugins
