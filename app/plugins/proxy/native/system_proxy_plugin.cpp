#include "app/plugins/proxy/native/system_proxy_plugin.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/missing_plugin_exception.h"
#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/process/process_command_runner.h"
#include "app/plugins/proxy/method_channel_proxy.h"
#include "app/plugins/proxy/native/system_proxy_backend.h"
#include "reactive/task_pool.h"

#include <QVariantMap>

namespace plugins {
namespace {

using codes::kInvalidArguments;

int portFrom(const QVariantMap& arguments)
{
    const QVariant port = arguments.value(QStringLiteral("port"));
    const bool integral = port.typeId() == QMetaType::Int || port.typeId() == QMetaType::LongLong;
    if (!integral || port.toLongLong() < 1 || port.toLongLong() > 65535)
        throw PlatformException(kInvalidArguments,
                                QStringLiteral("StartProxy needs a port from 1 to 65535"), port);
    return port.toInt();
}

QStringList bypassFrom(const QVariantMap& arguments)
{
    const QVariant list = arguments.value(QStringLiteral("bypassDomain"));
    if (list.typeId() == QMetaType::QStringList)
        return list.toStringList();
    QStringList bypass;
    if (list.typeId() == QMetaType::QVariantList) {
        for (const QVariant& entry : list.toList()) {
            if (entry.typeId() != QMetaType::QString)
                throw PlatformException(kInvalidArguments,
                                        QStringLiteral("StartProxy bypassDomain holds a non-text"),
                                        entry);
            bypass.append(entry.toString());
        }
        return bypass;
    }
    throw PlatformException(kInvalidArguments,
                            QStringLiteral("StartProxy needs a bypassDomain list"), list);
}

QCoro::Task<QVariant> handle(std::shared_ptr<SystemProxyBackend> backend, QString method,
                             QVariant arguments)
{
    if (method == QLatin1String("StartProxy")) {
        const QVariantMap map = arguments.toMap();
        const int port = portFrom(map);
        QStringList bypass = bypassFrom(map);
        co_await backend->enable(port, std::move(bypass));
        co_return true;
    }
    if (method == QLatin1String("StopProxy")) {
        co_await backend->disable();
        co_return true;
    }
    throw MissingPluginException(QString::fromLatin1(kProxyChannel), method);
}

} // namespace

SystemProxyPlugin::SystemProxyPlugin(std::shared_ptr<SystemProxyBackend> backend)
    : m_backend(std::move(backend)), m_turns(std::make_shared<reactive::TaskPool>(1))
{}

void SystemProxyPlugin::registerWith(ChannelRegistry& registry) const
{
    const auto serve = [backend = m_backend, turns = m_turns](QString method, QVariant arguments) {
        return turns->run([backend, method = std::move(method), arguments = std::move(arguments)] {
            return handle(backend, method, arguments);
        });
    };
    registry.setHandler(QString::fromLatin1(kProxyChannel), serve);
}

void registerSystemProxyPlugin(ChannelRegistry& registry, const QString& stateFolder)
{
    SystemProxyPlugin(makeSystemProxyBackend(stateFolder, std::make_shared<ProcessCommandRunner>()))
        .registerWith(registry);
}

} // namespace plugins
