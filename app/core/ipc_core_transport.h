#pragma once

#include "app/core/desktop_transport_event.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace core {

class IpcServer;
struct IpcEvent;

// One pipe server's life: bind once, follow connections with a generation number, hand
// frames on, fail for good, close once. Events and frames are emitted from the event loop,
// never inside the call that caused them, in order: a frame read from the pipe goes on at
// once unless an earlier event is still queued ahead of it.
class IpcCoreTransport final : public QObject {
    Q_OBJECT
public:
    using BindServer = std::function<std::unique_ptr<IpcServer>(const QString&)>;

    IpcCoreTransport(QString pipeName, reactive::TimerService& timers, BindServer bindServer = {});
    ~IpcCoreTransport() override;

    [[nodiscard]] const QString& pipeName() const { return m_pipeName; }
    [[nodiscard]] DesktopTransportState state() const { return m_state; }
    [[nodiscard]] const std::optional<TransportConnected>& connection() const
    {
        return m_connection;
    }

    // Every call shares the first call's outcome.
    QCoro::Task<void> bind();
    void send(QByteArrayView payload);
    // The current connection, or the next one within limit (CoreTimeoutException after).
    QCoro::Task<TransportConnected> waitConnected(reactive::Milliseconds limit);
    QCoro::Task<void> close();
    // Fails the transport for good: waits for a connection, pending and later, fail at once
    // with error. Nothing changes once it has failed or closed.
    void fail(std::exception_ptr error);

signals:
    void transportEvent(const core::DesktopTransportEvent& event);
    void frame(const QByteArray& bytes);
    // Both streams are over: the transport was closed.
    void ended();

private:
    void handleEvent(const IpcEvent& event);
    void publish(DesktopTransportEvent event);
    template <typename Emit>
    void emitLater(Emit emitting);
    void retireServer();

    QString m_pipeName;
    reactive::TimerService& m_timers;
    BindServer m_bindServer;
    std::unique_ptr<IpcServer> m_server;
    std::optional<reactive::SharedCompleter<bool>> m_bindResult;
    DesktopTransportState m_state = DesktopTransportState::Idle;
    std::optional<TransportConnected> m_connection;
    std::optional<TransportFailed> m_failure;
    std::int64_t m_generation = 0;
    int m_queuedEmissions = 0;
    std::vector<reactive::SharedCompleter<TransportConnected>> m_connectionWaiters;
};

} // namespace core
