/*
 * Passes a launch's arguments to an instance already running, over a local socket named after the
 * user and the data folder. The sender writes one line holding a JSON array and waits for a single
 * answer byte; the receiver reads the line, answers, then calls its callback. The sender blocks on
 * its socket without an event loop, while the receiver works from signals and needs one. A process
 * tries forward() first and calls listen() only when nothing took its arguments.
 */
#include "runner/instance_handover.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTimer>

#ifdef Q_OS_WIN
#include <QProcessEnvironment>
#else
#include <unistd.h>
#endif

namespace runner {
namespace handover {

constexpr char kTaken = '1';

QStringList argumentsFrom(const QByteArray& message)
{
    QStringList arguments;
    // Text that is not a JSON array yields an empty list, and an element that is not a string
    // becomes an empty text.
    const QJsonDocument document = QJsonDocument::fromJson(message);
    for (const QJsonValue& value : document.array())
        arguments.append(value.toString());
    return arguments;
}

bool isRunning(const QString& name)
{
    // The probe sends nothing, so the instance it reaches sees a connection that closes without a
    // line and calls no callback.
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(int(InstanceHandover::kAnswerTimeout.count()));
}

} // namespace handover

QString InstanceHandover::serverName(const QString& user, const QString& dataFolder)
{
    // The line break keeps the pairs "ab", "c" and "a", "bc" apart. 24 hex digits hold 96 bits of
    // the digest and keep the name short.
    const QByteArray digest =
        QCryptographicHash::hash((user + u'\n' + dataFolder).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("Pelaxon-") + QString::fromLatin1(digest.toHex().left(24));
}

QString InstanceHandover::currentUser()
{
#ifdef Q_OS_WIN
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("USERNAME"));
#else
    return QString::number(::getuid());
#endif
}

bool InstanceHandover::forward(const QString& name, const QStringList& arguments)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    // The limit applies to each wait by itself, so a launch may block for longer than 2000 ms in
    // all.
    const int timeout = int(kAnswerTimeout.count());
    if (!socket.waitForConnected(timeout))
        return false;
    socket.write(
        QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact));
    // Compact JSON escapes line breaks inside strings, so this one can only mean the end of the
    // message.
    socket.write("\n");
    if (!socket.waitForBytesWritten(timeout))
        return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(timeout))
            return false;
    return socket.read(1).at(0) == handover::kTaken;
}

InstanceHandover::InstanceHandover(QString name, Received onReceived)
    : m_name(std::move(name)), m_onReceived(std::move(onReceived))
{
    // The access option takes effect when listening begins, so it must be set before listen().
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.setMaxPendingConnections(4);
    connect(&m_server, &QLocalServer::newConnection, this, [this] { serve(); });
}

bool InstanceHandover::listen()
{
    // A server restricted to the user is bound elsewhere and moved into place, which would
    // replace a live instance's socket: ask first whether one answers.
    if (handover::isRunning(m_name))
        return false;
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void InstanceHandover::serve()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that never finishes its message is dropped.
        QTimer::singleShot(kAnswerTimeout, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            // A message may arrive in pieces; the bytes stay buffered until a later signal
            // completes the line.
            if (!socket->canReadLine())
                return;
            const QStringList arguments = handover::argumentsFrom(socket->readLine());
            socket->write(&handover::kTaken, 1);
            // The answer goes out before the callback runs, since the sender waits just 2000 ms
            // and would otherwise start a second instance while the callback is busy.
            socket->flush();
            m_onReceived(arguments);
        });
    }
}

} // namespace runner
