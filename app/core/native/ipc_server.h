#pragma once

#include "app/core/native/ipc_event.h"
#include "app/core/pipe_frame.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace core {

// The pipe server the core connects back to. It admits one client at a time: a second
// client while one is connected is refused and logged. Events are emitted in order on the
// thread that owns the server.
class IpcServer final : public QObject {
    Q_OBJECT
public:
    // Listens on the pipe of pipeName (a Unix socket readable by this user only here). Throws
    // std::runtime_error with the system's reason when the name cannot be bound.
    [[nodiscard]] static std::unique_ptr<IpcServer> bind(const QString& pipeName);
    ~IpcServer() override;

    // Writes one frame to the connected client at once. Throws std::runtime_error when no
    // client is connected or the payload is over the frame limit.
    void send(QByteArrayView payload);

    // Stops listening and drops the client; no event follows.
    void close();

signals:
    void ipcEvent(const core::IpcEvent& event);

private:
    explicit IpcServer(std::unique_ptr<QLocalServer> server);
    void admitPending();
    void readClient();
    void dropClient(const std::string& reason);

    std::unique_ptr<QLocalServer> m_server;
    QPointer<QLocalSocket> m_client;
    FrameReader m_reader;
};

} // namespace core
