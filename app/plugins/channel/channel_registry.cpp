#include "app/plugins/channel/channel_registry.h"

namespace plugins {

ChannelRegistry& ChannelRegistry::instance()
{
    static ChannelRegistry registry;
    return registry;
}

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

} // namespace plugins
