#pragma once

#include "app/core/desktop_transport_event.h"
#include "app/core/ipc_core_transport.h"

#include <QObject>

#include <memory>

namespace core {

// The stable front the rest of the program keeps while the lifecycle swaps spent transports
// for fresh ones: it forwards the events and frames of whichever transport is current.
class DesktopCoreTransportBinding final : public QObject {
    Q_OBJECT
public:
    explicit DesktopCoreTransportBinding(std::unique_ptr<IpcCoreTransport> transport);
    ~DesktopCoreTransportBinding() override;

    [[nodiscard]] IpcCoreTransport& transport() const { return *m_transport; }
    [[nodiscard]] DesktopTransportState state() const { return m_transport->state(); }

    QCoro::Task<void> bind() { return m_transport->bind(); }
    void send(QByteArrayView payload) { m_transport->send(payload); }
    QCoro::Task<TransportConnected> waitConnected(reactive::Milliseconds limit)
    {
        return m_transport->waitConnected(limit);
    }

    // A connected transport that is replaced first publishes its loss as TransportFailed.
    QCoro::Task<void> replace(std::unique_ptr<IpcCoreTransport> transport);
    QCoro::Task<void> close();

signals:
    void transportEvent(const core::DesktopTransportEvent& event);
    void frame(const QByteArray& bytes);

private:
    void attach();
    void detach();

    std::unique_ptr<IpcCoreTransport> m_transport;
    bool m_closing = false;
};

} // namespace core
