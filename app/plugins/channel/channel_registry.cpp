#include "app/plugins/channel/channel_registry.h"

#include "app/plugins/channel/missing_plugin_exception.h"

namespace plugins {

void ChannelRegistry::setHandler(const QString& channel, MethodHandler handler)
{
    m_handlers.insert(channel, std::move(handler));
}

void ChannelRegistry::removeHandler(const QString& channel)
{
    m_handlers.remove(channel);
}

MethodHandler ChannelRegistry::handler(const QString& channel) const
{
    return m_handlers.value(channel);
}

void ChannelRegistry::setApplicationHandler(const QString& channel, MethodHandler handler)
{
    m_applicationHandlers.insert(channel, std::move(handler));
}

void ChannelRegistry::removeApplicationHandler(const QString& channel)
{
    m_applicationHandlers.remove(channel);
}

QCoro::Task<QVariant> ChannelRegistry::invokeApplication(QString channel, QString method,
                                                         QVariant arguments) const
{
    // Copied before the first suspension, so that a handler replaced meanwhile does not matter.
    const MethodHandler handler = m_applicationHandlers.value(channel);
    if (!handler)
        throw MissingPluginException(channel, method);
    QVariant answer = co_await handler(std::move(method), std::move(arguments));
    co_return answer;
}

} // namespace plugins
