#include "app/core/ipc_core_transport.h"

#include "app/common/common_print.h"
#include "app/core/core_method_exception.h"
#include "app/core/native/ipc_server.h"

#include "reactive/failure_report.h"
#include "reactive/post.h"

namespace core {

namespace {

std::exception_ptr stateError(const std::string& message)
{
    return std::make_exception_ptr(TransportStateError(message));
}

} // namespace

IpcCoreTransport::IpcCoreTransport(QString pipeName, reactive::TimerService& timers,
                                   BindServer bindServer)
    : m_pipeName(std::move(pipeName)), m_timers(timers),
      m_bindServer(bindServer ? std::move(bindServer) : BindServer(&IpcServer::bind))
{}

IpcCoreTransport::~IpcCoreTransport()
{
    retireServer();
}

// A frame handler may close or drop this transport while the server is still inside its
// own read: the server stops at once but is deleted from the event loop.
void IpcCoreTransport::retireServer()
{
    if (!m_server)
        return;
    m_server->disconnect(this);
    m_server->close();
    m_server.release()->deleteLater();
}

template <typename Emit>
void IpcCoreTransport::emitLater(Emit emitting)
{
    ++m_queuedEmissions;
    reactive::post(this, [this, emitting = std::move(emitting)] {
        --m_queuedEmissions;
        emitting();
    });
}

QCoro::Task<void> IpcCoreTransport::bind()
{
    if (m_state == DesktopTransportState::Closed)
        throw TransportStateError("IPC transport is closed");
    if (m_failure)
        std::rethrow_exception(m_failure->error);
    if (!m_bindResult) {
        m_bindResult.emplace();
        m_state = DesktopTransportState::Starting;
        try {
            m_server = m_bindServer(m_pipeName);
            m_state = DesktopTransportState::Ready;
            common::commonPrint().log("IPC Ready");
            publish(TransportReady{});
            connect(m_server.get(), &IpcServer::ipcEvent, this, &IpcCoreTransport::handleEvent);
            m_bindResult->complete(true);
        } catch (...) {
            fail(std::current_exception());
            m_bindResult->fail(std::current_exception());
        }
    }
    auto result = m_bindResult->future();
    co_await std::move(result);
}

void IpcCoreTransport::handleEvent(const IpcEvent& event)
{
    if (m_state == DesktopTransportState::Failed || m_state == DesktopTransportState::Closed)
        return;
    switch (event.kind) {
    case IpcEventKind::Connected: {
        common::commonPrint().log("IPC Connected" +
                                  (event.peerPid ? ": " + std::to_string(*event.peerPid) : ""));
        m_connection = TransportConnected{event.peerPid, ++m_generation};
        m_state = DesktopTransportState::Connected;
        publish(*m_connection);
        for (auto& waiter : std::exchange(m_connectionWaiters, {}))
            waiter.complete(*m_connection);
        break;
    }
    case IpcEventKind::Message:
        // The server reads from the event loop already; another turn of it would only add
        // latency to every reply.
        if (m_queuedEmissions == 0)
            emit frame(event.data);
        else
            emitLater([this, data = event.data] { emit frame(data); });
        break;
    case IpcEventKind::Disconnected: {
        if (!m_connection)
            return;
        if (event.message)
            common::commonPrint().log("IPC Disconnected: " + *event.message,
                                      models::LogLevel::Warning);
        else
            common::commonPrint().log("IPC Disconnected");
        const std::int64_t generation = m_connection->generation;
        m_connection.reset();
        m_state = DesktopTransportState::Ready;
        publish(TransportDisconnected{generation,
                                      event.message ? std::optional("IPC error: " + *event.message)
                                                    : std::nullopt});
        break;
    }
    case IpcEventKind::Failed:
        fail(stateError("IPC error: " + event.message.value_or("")));
        break;
    }
}

void IpcCoreTransport::fail(std::exception_ptr error)
{
    if (m_state == DesktopTransportState::Failed || m_state == DesktopTransportState::Closed)
        return;
    const std::string text = reactive::describeError(error);
    common::commonPrint().log("IPC error: " + text, models::LogLevel::Debug);
    m_failure = TransportFailed{error, text};
    m_connection.reset();
    m_state = DesktopTransportState::Failed;
    publish(*m_failure);
    for (auto& waiter : std::exchange(m_connectionWaiters, {}))
        waiter.fail(error);
}

void IpcCoreTransport::publish(DesktopTransportEvent value)
{
    emitLater([this, value = std::move(value)] { emit transportEvent(value); });
}

void IpcCoreTransport::send(QByteArrayView payload)
{
    if (m_state == DesktopTransportState::Closed)
        throw TransportStateError("IPC transport is closed");
    if (!m_server)
        throw TransportStateError("IPC transport is not open");
    m_server->send(payload);
}

QCoro::Task<TransportConnected> IpcCoreTransport::waitConnected(reactive::Milliseconds limit)
{
    if (m_connection)
        co_return TransportConnected(*m_connection);
    if (m_failure)
        std::rethrow_exception(m_failure->error);
    reactive::SharedCompleter<TransportConnected> waiter;
    m_connectionWaiters.push_back(waiter);
    const reactive::TimerHandle timer = m_timers.schedule(limit, [waiter, limit]() mutable {
        waiter.fail(std::make_exception_ptr(CoreTimeoutException(
            "No core connected within " + std::to_string(limit.count()) + "ms")));
    });
    auto connected = waiter.future();
    co_return co_await std::move(connected);
}

QCoro::Task<void> IpcCoreTransport::close()
{
    if (m_state != DesktopTransportState::Closed) {
        m_state = DesktopTransportState::Closed;
        m_connection.reset();
        for (auto& waiter : std::exchange(m_connectionWaiters, {}))
            waiter.fail(stateError("IPC transport is closed"));
        retireServer();
        emitLater([this] { emit ended(); });
    }
    co_return;
}

} // namespace core
