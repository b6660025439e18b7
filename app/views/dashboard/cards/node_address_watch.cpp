#include "app/views/dashboard/cards/node_address_watch.h"

#include "app/providers/outbound_ip_probe.h"

#include "reactive/container.h"

namespace views::dashboard {

NodeAddressWatch::NodeAddressWatch(reactive::Container& container)
    : m_container(container), m_probe(container.notifier(providers::outboundIpProbeProvider))
{}

NodeAddressWatch::~NodeAddressWatch()
{
    if (m_held)
        m_probe->release(*m_held);
}

void NodeAddressWatch::follow(std::optional<std::string> node)
{
    m_wanted = std::move(node);
    if (m_wanted == m_held || m_pending)
        return;
    m_pending = true;
    m_container.runAfterFrame([this, alive = m_lifetime.watch()] {
        if (alive.isAlive())
            apply();
    });
}

void NodeAddressWatch::apply()
{
    m_pending = false;
    if (m_wanted == m_held)
        return;
    if (m_wanted)
        m_probe->acquire(*m_wanted);
    if (m_held)
        m_probe->release(*m_held);
    m_held = m_wanted;
}

} // namespace views::dashboard
