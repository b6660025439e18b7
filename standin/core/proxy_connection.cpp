#include "standin/core/proxy_connection.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>
#include <QUrl>

#include <cstring>

namespace standin {

namespace {

constexpr char kSocksVersion = 0x05;
constexpr qsizetype kMaxHead = 64 * 1024;

QByteArray socksReply(char status)
{
    return QByteArray("\x05", 1) + status + QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00", 8);
}

} // namespace

ProxyConnection::ProxyConnection(QTcpSocket* client, QString id, const ProxyRules& rules,
                                 QObject* parent)
    : QObject(parent), m_client(client), m_id(std::move(id)), m_rules(rules)
{
    client->setParent(this);
    connect(client, &QTcpSocket::readyRead, this, &ProxyConnection::readClient);
    connect(client, &QTcpSocket::disconnected, this, [this] {
        if (m_target)
            m_target->disconnectFromHost();
        closeBoth();
    });
}

quint16 ProxyConnection::sourcePort() const
{
    return m_client->peerPort();
}

void ProxyConnection::readClient()
{
    if (m_stage == Stage::Relaying) {
        const QByteArray bytes = m_client->readAll();
        m_uploaded += bytes.size();
        if (m_target)
            m_target->write(bytes);
        return;
    }
    if (m_stage == Stage::Done)
        return;
    m_buffer.append(m_client->readAll());
    if (m_buffer.size() > kMaxHead)
        return fail(QStringLiteral("request head too large"));
    if (m_stage == Stage::Greeting && !m_buffer.isEmpty())
        m_stage = m_buffer.at(0) == kSocksVersion ? Stage::SocksAuth : Stage::HttpHead;
    if (m_stage == Stage::SocksAuth)
        readSocksGreeting();
    else if (m_stage == Stage::SocksRequest)
        readSocksRequest();
    else if (m_stage == Stage::HttpHead)
        readHttpHead();
}

void ProxyConnection::readSocksGreeting()
{
    // Greeting: version, method count, methods; then, with authentication, RFC 1929.
    if (!m_rules.credentials.isEmpty() && !m_greeted && m_buffer.size() >= 2 &&
        m_buffer.size() >= 2 + quint8(m_buffer.at(1))) {
        const QByteArray methods = m_buffer.mid(2, quint8(m_buffer.at(1)));
        if (!methods.contains('\x02')) {
            m_client->write(QByteArray("\x05\xff", 2));
            return fail(QStringLiteral("SOCKS5 client offered no password method"));
        }
        m_client->write(QByteArray("\x05\x02", 2));
        m_buffer.remove(0, 2 + methods.size());
        m_greeted = true;
    }
    if (!m_rules.credentials.isEmpty()) {
        if (m_greeted)
            readSocksAuth();
        return;
    }
    if (m_buffer.size() < 2 || m_buffer.size() < 2 + quint8(m_buffer.at(1)))
        return;
    m_buffer.remove(0, 2 + quint8(m_buffer.at(1)));
    m_client->write(QByteArray("\x05\x00", 2));
    m_stage = Stage::SocksRequest;
    readSocksRequest();
}

void ProxyConnection::readSocksAuth()
{
    if (m_buffer.size() < 2)
        return;
    const int userLength = quint8(m_buffer.at(1));
    if (m_buffer.size() < 3 + userLength)
        return;
    const int passwordLength = quint8(m_buffer.at(2 + userLength));
    if (m_buffer.size() < 3 + userLength + passwordLength)
        return;
    const QString user = QString::fromUtf8(m_buffer.mid(2, userLength));
    const QString password = QString::fromUtf8(m_buffer.mid(3 + userLength, passwordLength));
    m_buffer.remove(0, 3 + userLength + passwordLength);
    if (!authorised(user, password)) {
        m_client->write(QByteArray("\x01\x01", 2));
        return fail(QStringLiteral("SOCKS5 authentication failed"));
    }
    m_client->write(QByteArray("\x01\x00", 2));
    m_stage = Stage::SocksRequest;
    readSocksRequest();
}

void ProxyConnection::readSocksRequest()
{
    if (m_buffer.size() < 5)
        return;
    if (m_buffer.at(1) != 0x01) {
        m_client->write(socksReply(0x07));
        return fail(QStringLiteral("SOCKS5 command not supported"));
    }
    const char type = m_buffer.at(3);
    QString host;
    qsizetype offset = 4;
    if (type == 0x01) {
        if (m_buffer.size() < 10)
            return;
        const auto* raw = reinterpret_cast<const uchar*>(m_buffer.constData() + 4);
        host = QHostAddress((quint32(raw[0]) << 24) | (quint32(raw[1]) << 16) |
                            (quint32(raw[2]) << 8) | raw[3])
                   .toString();
        offset += 4;
    } else if (type == 0x03) {
        const int length = quint8(m_buffer.at(4));
        if (m_buffer.size() < 7 + length)
            return;
        host = QString::fromUtf8(m_buffer.mid(5, length));
        offset += 1 + length;
    } else if (type == 0x04) {
        if (m_buffer.size() < 22)
            return;
        Q_IPV6ADDR address;
        std::memcpy(&address, m_buffer.constData() + 4, 16);
        host = QHostAddress(address).toString();
        offset += 16;
    } else {
        m_client->write(socksReply(0x08));
        return fail(QStringLiteral("SOCKS5 address type not supported"));
    }
    const quint16 port =
        (quint16(quint8(m_buffer.at(offset))) << 8) | quint8(m_buffer.at(offset + 1));
    const QByteArray rest = m_buffer.mid(offset + 2);
    m_buffer.clear();
    m_socksFailureReply = true;
    dial(host, port, rest, socksReply(0x00));
}

void ProxyConnection::readHttpHead()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    QList<QByteArray> lines = m_buffer.left(end).split('\n');
    const QByteArray body = m_buffer.mid(end + 4);
    m_buffer.clear();
    const QList<QByteArray> requestLine = lines.takeFirst().trimmed().split(' ');
    if (requestLine.size() != 3)
        return fail(QStringLiteral("malformed request line"));
    QByteArrayList headers;
    QString authorization;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
        if (name == "proxy-authorization")
            authorization = QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
        else if (name != "proxy-connection")
            headers.append(line);
    }
    if (!m_rules.credentials.isEmpty()) {
        const QByteArray decoded = authorization.startsWith(QLatin1String("Basic "))
                                       ? QByteArray::fromBase64(authorization.mid(6).toLatin1())
                                       : QByteArray();
        const qsizetype colon = decoded.indexOf(':');
        if (colon < 0 || !authorised(QString::fromUtf8(decoded.left(colon)),
                                     QString::fromUtf8(decoded.mid(colon + 1)))) {
            m_client->write(
                "HTTP/1.1 407 Proxy Authentication Required\r\n"
                "Proxy-Authenticate: Basic realm=\"proxy\"\r\nContent-Length: 0\r\n\r\n");
            return fail(QStringLiteral("proxy authentication failed"));
        }
    }
    const QByteArray method = requestLine.at(0);
    if (method == "CONNECT") {
        const QString authority = QString::fromLatin1(requestLine.at(1));
        const qsizetype colon = authority.lastIndexOf(QLatin1Char(':'));
        QString host = authority.left(colon);
        if (host.startsWith(QLatin1Char('[')))
            host = host.mid(1, host.size() - 2);
        return dial(host, authority.mid(colon + 1).toUShort(), body,
                    "HTTP/1.1 200 Connection established\r\n\r\n");
    }
    const QUrl url(QString::fromLatin1(requestLine.at(1)));
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty()) {
        m_client->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
        return fail(QStringLiteral("not an absolute http URL"));
    }
    QByteArray head = method + ' ' +
                      url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                          .append(url.path().isEmpty() ? "/" : "") +
                      ' ' + requestLine.at(2) + "\r\n";
    for (const QByteArray& header : headers)
        head += header + "\r\n";
    dial(url.host(), quint16(url.port(80)), head + "\r\n" + body, {});
}

bool ProxyConnection::authorised(const QString& user, const QString& password) const
{
    return m_rules.credentials.contains(user + QLatin1Char(':') + password);
}

void ProxyConnection::dial(const QString& host, quint16 port, QByteArray replay,
                           QByteArray clientReply)
{
    m_stage = Stage::Done;
    m_host = host;
    m_port = port;
    QHostAddress address(host);
    if (address.isNull()) {
        const QHostInfo info = QHostInfo::fromName(host);
        QStringList answers;
        for (const QHostAddress& found : info.addresses())
            answers.append(found.toString());
        emit looked(host, answers,
                    info.error() == QHostInfo::NoError ? QString() : info.errorString());
        if (info.addresses().isEmpty())
            return fail(QStringLiteral("dial %1: no such host").arg(host));
        address = info.addresses().constFirst();
    }
    if (!m_rules.allowRemote && !address.isLoopback())
        return fail(QStringLiteral("dial %1: only loopback targets are allowed").arg(host));
    auto* target = new QTcpSocket(this);
    m_target = target;
    connect(target, &QTcpSocket::connected, this,
            [this, target, replay = std::move(replay), clientReply = std::move(clientReply)] {
                if (!clientReply.isEmpty())
                    m_client->write(clientReply);
                if (!replay.isEmpty()) {
                    m_uploaded += replay.size();
                    target->write(replay);
                }
                m_stage = Stage::Relaying;
                emit established(this);
                emit logLine(QStringLiteral("info"),
                             QStringLiteral("[TCP] %1:%2 --> %3:%4 match Match using DIRECT")
                                 .arg(m_client->peerAddress().toString())
                                 .arg(m_client->peerPort())
                                 .arg(m_host)
                                 .arg(m_port));
                relay();
            });
    connect(target, &QTcpSocket::readyRead, this, &ProxyConnection::relay);
    connect(target, &QTcpSocket::errorOccurred, this, [this, target] {
        if (m_stage != Stage::Relaying)
            return fail(QStringLiteral("dial %1:%2: %3")
                            .arg(m_host)
                            .arg(m_port)
                            .arg(target->errorString()));
        m_client->disconnectFromHost();
    });
    connect(target, &QTcpSocket::disconnected, this, [this] { m_client->disconnectFromHost(); });
    target->connectToHost(address, port);
}

void ProxyConnection::relay()
{
    if (m_stage != Stage::Relaying || !m_target)
        return;
    const QByteArray bytes = m_target->readAll();
    m_downloaded += bytes.size();
    m_client->write(bytes);
    if (!m_client->isReadable() || m_client->bytesAvailable() > 0)
        readClient();
}

void ProxyConnection::fail(const QString& reason)
{
    emit logLine(QStringLiteral("warning"),
                 QStringLiteral("[TCP] dial DIRECT (match Match) %1:%2 --> %3:%4 error: %5")
                     .arg(m_client->peerAddress().toString())
                     .arg(m_client->peerPort())
                     .arg(m_host)
                     .arg(m_port)
                     .arg(reason));
    if (m_socksFailureReply && m_stage == Stage::Done && m_target.isNull())
        m_client->write(socksReply(0x05));
    else if (m_stage == Stage::Done && m_target.isNull() && !m_host.isEmpty())
        m_client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
    m_stage = Stage::Done;
    // The connection object goes away at once; without the flush a refusal written just
    // before (407, 502) would be dropped with it.
    m_client->flush();
    m_client->disconnectFromHost();
    closeBoth();
}

void ProxyConnection::closeBoth()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_target)
        m_target->abort();
    emit finished(this);
    deleteLater();
}

} // namespace standin
