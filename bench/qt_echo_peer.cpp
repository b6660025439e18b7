// The far end of the Qt local-socket echo in core_protocol_bench: a Qt program that listens on
// the pipe name it is given and sends every byte it reads back from Qt's event loop, as the core
// answers a call from its own. It frames nothing and parses nothing: what it and the bench's end
// cost is Qt's local socket and event loop alone.
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QLocalServer server;
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server] {
        QLocalSocket* peer = server.nextPendingConnection();
        QObject::connect(peer, &QLocalSocket::readyRead, peer,
                         [peer] { peer->write(peer->readAll()); });
        QObject::connect(peer, &QLocalSocket::disconnected, &QCoreApplication::quit);
    });
    if (!server.listen(QString::fromLocal8Bit(argv[1])))
        return 1;
    return application.exec();
}
