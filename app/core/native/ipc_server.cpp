/*
 * Serves one local socket client at a time and reports what happens to it as IpcEvents. bind
 * prepares the listening socket, admitPending takes a client, readClient turns its bytes into
 * Message events and dropClient ends it with a Disconnected event. They share m_client, which is
 * null when nobody is connected; slots run inside the emits and may change it, so it is tested
 * again before reading goes on.
 */
#include "app/core/native/ipc_server.h"

#include "app/common/common_print.h"
#include "app/core/core_codes.h"
#include "app/core/native/peer_process_id.h"
#include "app/core/native/pipe_folder.h"
#include "app/core/pipe_address.h"
#include "app/core/pipe_write.h"
#include "app/models/record/coded_failure.h"
#include "reactive/microtask_batch.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <stdexcept>

namespace core {

std::unique_ptr<IpcServer> IpcServer::bind(const QString& pipeName)
{
    auto server = std::make_unique<QLocalServer>();
    // Must come before listen, which applies the access option as it creates the socket.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = localSocketPath(pipeName);
    // Throws for a refused folder, so it runs before anything is removed or bound there.
    preparePipeFolder(path);
    // A socket file left by a crashed run of the same name would block the bind.
    QLocalServer::removeServer(path);
    if (!server->listen(path))
        throw records::CodedFailure(core::codes::kIpcBindFailed,
                                    "Unable to bind " + pipeName.toStdString() + ": " +
                                        server->errorString().toStdString());
    // The constructor is private, out of reach of make_unique.
    return std::unique_ptr<IpcServer>(new IpcServer(std::move(server)));
}

IpcServer::IpcServer(std::unique_ptr<QLocalServer> server) : m_server(std::move(server))
{
    connect(m_server.get(), &QLocalServer::newConnection, this, &IpcServer::admitPending);
}

IpcServer::~IpcServer()
{
    close();
}

void IpcServer::admitPending()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied
    // here.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (m_client) {
            common::commonPrint().log("IPC refused a second client", models::LogLevel::Warning);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setParent(this);
        m_client = socket;
        // A fresh reader, so that half a frame from the previous client is not joined to this
        // one's bytes.
        m_reader = FrameReader();
        connect(socket, &QLocalSocket::readyRead, this, &IpcServer::readClient);
        // The comparison keeps a late signal of an earlier socket from dropping the client that
        // followed it.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            if (m_client == socket)
                dropClient(socket->errorString().toStdString());
        });
        emit ipcEvent(IpcEvent{
            IpcEventKind::Connected, peerProcessId(socket->socketDescriptor()), {}, std::nullopt});
        // Bytes that came before readyRead was connected raise no new signal; they are read here,
        // after the Connected event.
        readClient();
    }
}

void IpcServer::readClient()
{
    if (!m_client)
        return;
    // The callers waiting for the replies read here resume as the read ends, not on a turn of
    // the event loop of their own; the batch ends after everything that touches this server.
    const reactive::MicrotaskBatch resumeAfterRead;
    m_reader.readAvailable(*m_client);
    while (auto payload = m_reader.next()) {
        emit ipcEvent(
            IpcEvent{IpcEventKind::Message, std::nullopt, std::move(*payload), std::nullopt});
        // A slot may have closed the server or dropped the client; the frames still buffered are
        // then not emitted.
        if (!m_client)
            return;
    }
    if (m_reader.isOversized())
        dropClient("frame over the size limit");
}

void IpcServer::dropClient(const std::string& reason)
{
    QLocalSocket* client = m_client;
    if (!client)
        return;
    // Cleared and disconnected before abort, which can emit disconnected at once and lead back
    // here. The event goes out last, when slots already find no client, and deleteLater is used
    // because the socket's own signal may be running.
    m_client = nullptr;
    client->disconnect(this);
    client->abort();
    client->deleteLater();
    emit ipcEvent(IpcEvent{IpcEventKind::Disconnected, std::nullopt, {}, reason});
}

void IpcServer::send(QByteArrayView payload)
{
    if (payload.size() > qsizetype(kMaxFrameBytes))
        throw records::CodedFailure(core::codes::kIpcFrameTooLarge,
                                    "frame of " + std::to_string(payload.size()) +
                                        " bytes is over the limit");
    // The state is tested too, since a closing socket stays in m_client until its disconnected
    // signal.
    if (!m_client || m_client->state() != QLocalSocket::ConnectedState)
        throw records::CodedFailure(core::codes::kIpcNotConnected, "no client is connected");
    writeFrame(*m_client, payload);
}

void IpcServer::close()
{
    // Like dropClient but without an event. The null tests make a repeated call harmless, as when
    // the destructor follows an explicit close.
    if (m_client) {
        m_client->disconnect(this);
        m_client->abort();
        m_client->deleteLater();
        m_client = nullptr;
    }
    if (m_server)
        m_server->close();
}

} // namespace core
