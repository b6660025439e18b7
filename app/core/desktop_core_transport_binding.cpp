#include "app/core/desktop_core_transport_binding.h"

namespace core {

DesktopCoreTransportBinding::DesktopCoreTransportBinding(
    std::unique_ptr<IpcCoreTransport> transport)
    : m_transport(std::move(transport))
{
    attach();
}

DesktopCoreTransportBinding::~DesktopCoreTransportBinding() = default;

void DesktopCoreTransportBinding::attach()
{
    connect(m_transport.get(), &IpcCoreTransport::transportEvent, this,
            &DesktopCoreTransportBinding::transportEvent);
    connect(m_transport.get(), &IpcCoreTransport::frame, this, &DesktopCoreTransportBinding::frame);
}

void DesktopCoreTransportBinding::detach()
{
    m_transport->disconnect(this);
}

QCoro::Task<void> DesktopCoreTransportBinding::replace(std::unique_ptr<IpcCoreTransport> transport)
{
    if (m_closing)
        throw TransportStateError("IPC transport binding is closed");
    if (m_transport->state() == DesktopTransportState::Connected) {
        const std::string text = "Connected IPC transport was replaced";
        emit transportEvent(
            TransportFailed{std::make_exception_ptr(TransportStateError(text)), text});
    }
    detach();
    std::unique_ptr<IpcCoreTransport> old = std::exchange(m_transport, std::move(transport));
    attach();
    auto closing = old->close();
    co_await std::move(closing);
}

QCoro::Task<void> DesktopCoreTransportBinding::close()
{
    if (m_closing)
        co_return;
    m_closing = true;
    detach();
    auto closing = m_transport->close();
    co_await std::move(closing);
}

} // namespace core
