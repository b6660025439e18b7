#include "app/plugins/channel/method_channel.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/channel/missing_plugin_exception.h"

namespace plugins {

MethodChannel::MethodChannel(QString name, ChannelRegistry& registry)
    : m_name(std::move(name)), m_registry(&registry)
{}

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant arguments) const
{
    const MethodHandler handler = m_registry->handler(m_name);
    if (!handler)
        throw MissingPluginException(m_name, method);
    QVariant answer = co_await handler(std::move(method), std::move(arguments));
    co_return answer;
}

void MethodChannel::setMethodCallHandler(MethodHandler handler) const
{
    if (handler)
        m_registry->setApplicationHandler(m_name, std::move(handler));
    else
        m_registry->removeApplicationHandler(m_name);
}

} // namespace plugins
