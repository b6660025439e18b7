#include "standin/core/proxy_connection.h"

#include "standin/core/captured_exchange.h"
#include "standin/core/chunked_body.h"
#include "standin/core/fault_switches.h"
#include "standin/core/host_lookup.h"
#include "standin/core/mitm_recorder.h"
#include "standin/core/relay_loop.h"

#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace standin {

namespace {

using namespace std::chrono_literals;

constexpr char kSocksVersion = 0x05;
constexpr char kSocks4Version = 0x04;
constexpr qsizetype kMaxHead = 64 * 1024;
constexpr std::chrono::milliseconds kHandshakeLimit = 30s;
constexpr std::chrono::milliseconds kLookupLimit = 10s;

QByteArray socksReply(char status)
{
    return QByteArray("\x05", 1) + status + QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00", 8);
}

QByteArray badGateway(const QString& reason)
{
    const QByteArray body = reason.toUtf8() + '\n';
    return "HTTP/1.1 502 Bad Gateway\r\nContent-Type: text/plain; charset=utf-8\r\n"
           "Content-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray headerValue(const QByteArray& line)
{
    return line.mid(line.indexOf(':') + 1).trimmed();
}

QByteArray headerName(const QByteArray& line)
{
    return line.left(line.indexOf(':')).trimmed().toLower();
}

const QByteArray kBadRequest = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n"
                               "Connection: close\r\n\r\n";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// How a request's body is framed, as its head says.
struct BodyFraming {
    enum class Kind { Length, Chunked, Invalid };
    Kind kind = Kind::Length;
    std::int64_t length = 0;
};

// A head the target might read another way than this proxy is refused rather than guessed at:
// a length that is not plain digits, two different lengths, a length beside a transfer coding,
// or codings whose last is not a single "chunked".
BodyFraming bodyFraming(const QByteArrayList& headers)
{
    constexpr BodyFraming kInvalid{BodyFraming::Kind::Invalid};
    std::optional<std::int64_t> length;
    QByteArrayList codings;
    for (const QByteArray& header : headers) {
        const QByteArray name = headerName(header);
        const QByteArray value = headerValue(header);
        if (name == "content-length") {
            const bool digits =
                !value.isEmpty() && std::all_of(value.begin(), value.end(), isDigit);
            bool ok = false;
            const std::int64_t declared = value.toLongLong(&ok);
            if (!digits || !ok || (length && *length != declared))
                return kInvalid;
            length = declared;
        } else if (name == "transfer-encoding") {
            for (const QByteArray& coding : value.split(','))
                codings.append(coding.trimmed().toLower());
        }
    }
    if (codings.isEmpty())
        return {BodyFraming::Kind::Length, length.value_or(0)};
    if (length || codings.last() != "chunked" || codings.count("chunked") != 1)
        return kInvalid;
    return {BodyFraming::Kind::Chunked};
}

} // namespace

ProxyConnection::ProxyConnection(QTcpSocket* client, QString id, const ProxyRules& rules,
                                 ProxyServices services, QObject* parent)
    : QObject(parent), m_client(client), m_id(std::move(id)), m_rules(rules), m_services(services),
      m_peer(client->peerAddress()), m_sourcePort(client->peerPort()),
      m_counters(std::make_shared<RelayCounters>())
{
    client->setParent(this);
    // Nothing of the client is needed before the target answers but the head; the rest waits
    // in the socket until the relay takes it.
    client->setReadBufferSize(kMaxHead);
    connect(client, &QTcpSocket::readyRead, this, &ProxyConnection::readClient);
    connect(client, &QTcpSocket::disconnected, this, &ProxyConnection::closeBoth);
    m_handshakeLimit.setSingleShot(true);
    connect(&m_handshakeLimit, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("handshake timed out")); });
    m_handshakeLimit.start(kHandshakeLimit);
}

std::int64_t ProxyConnection::uploaded() const
{
    return m_counters->uploaded;
}

std::int64_t ProxyConnection::downloaded() const
{
    return m_counters->downloaded;
}

void ProxyConnection::readClient()
{
    if (m_stage == Stage::Dialing || m_stage == Stage::Relayed || m_stage == Stage::Done)
        return;
    m_buffer.append(m_client->readAll());
    if (m_buffer.size() > kMaxHead)
        return fail(QStringLiteral("request head too large"));
    switch (m_stage) {
    case Stage::Greeting:
        return readGreeting();
    case Stage::SocksAuth:
        return readSocksAuth();
    case Stage::SocksRequest:
        return readSocksRequest();
    case Stage::HttpHead:
        return readHttpHead();
    default:
        return;
    }
}

// The first byte tells the protocols apart: a SOCKS version or the letter of an HTTP method.
void ProxyConnection::readGreeting()
{
    if (m_buffer.isEmpty())
        return;
    const char first = m_buffer.at(0);
    if (first == kSocksVersion) {
        m_protocol = Protocol::Socks;
        return readSocksGreeting();
    }
    if (first >= 'A' && first <= 'Z') {
        m_stage = Stage::HttpHead;
        return readHttpHead();
    }
    if (first == kSocks4Version)
        m_client->write(QByteArray("\x00\x5b\x00\x00\x00\x00\x00\x00", 8));
    fail(QStringLiteral("neither SOCKS5 nor HTTP"));
}

void ProxyConnection::readSocksGreeting()
{
    // Version, method count, methods; then, with credentials, RFC 1929.
    if (m_buffer.size() < 2 || m_buffer.size() < 2 + quint8(m_buffer.at(1)))
        return;
    const QByteArray methods = m_buffer.mid(2, quint8(m_buffer.at(1)));
    m_buffer.remove(0, 2 + methods.size());
    const bool password = !m_rules.credentials.isEmpty();
    if (!methods.contains(password ? '\x02' : '\x00')) {
        m_client->write(QByteArray("\x05\xff", 2));
        return fail(password ? QStringLiteral("SOCKS5 client offered no password method")
                             : QStringLiteral("SOCKS5 client offered no method without "
                                              "authentication"));
    }
    m_client->write(QByteArray("\x05", 1) + (password ? '\x02' : '\x00'));
    m_stage = password ? Stage::SocksAuth : Stage::SocksRequest;
    password ? readSocksAuth() : readSocksRequest();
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
    if (m_buffer.at(0) != kSocksVersion)
        return fail(QStringLiteral("SOCKS5 request of another version"));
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
    m_toTarget = m_buffer.mid(offset + 2);
    m_buffer.clear();
    m_toClient = socksReply(0x00);
    dial(host, port);
}

void ProxyConnection::readHttpHead()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    QList<QByteArray> lines = m_buffer.left(end).split('\n');
    QByteArray body = m_buffer.mid(end + 4);
    m_buffer.clear();
    const QList<QByteArray> requestLine = lines.takeFirst().trimmed().split(' ');
    if (requestLine.size() != 3)
        return fail(QStringLiteral("malformed request line"));
    QByteArrayList headers;
    QString authorization;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        const QByteArray name = headerName(line);
        if (name == "proxy-authorization")
            authorization = QString::fromLatin1(headerValue(line));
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
    if (method != "CONNECT")
        return forwardHttpRequest(method, requestLine.at(1), requestLine.at(2), headers,
                                  std::move(body));
    const QString authority = QString::fromLatin1(requestLine.at(1));
    const qsizetype colon = authority.lastIndexOf(QLatin1Char(':'));
    QString host = authority.left(colon);
    if (host.startsWith(QLatin1Char('[')))
        host = host.mid(1, host.size() - 2);
    m_toTarget = std::move(body);
    m_toClient = "HTTP/1.1 200 Connection established\r\n\r\n";
    dial(host, authority.mid(colon + 1).toUShort());
}

// The request goes on with only its own body: the length it declares, or the end of its last
// chunk, bounds what is passed from the client, and anything after it (a further request)
// never reaches this target.
void ProxyConnection::forwardHttpRequest(const QByteArray& method, const QByteArray& target,
                                         const QByteArray& version, const QByteArrayList& headers,
                                         QByteArray body)
{
    const QUrl url(QString::fromLatin1(target));
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty()) {
        m_client->write(kBadRequest);
        return fail(QStringLiteral("not an absolute http URL"));
    }
    QByteArray head = method + ' ' +
                      url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                          .append(url.path().isEmpty() ? "/" : "") +
                      ' ' + version + "\r\n";
    const BodyFraming framing = bodyFraming(headers);
    if (framing.kind == BodyFraming::Kind::Invalid) {
        m_client->write(kBadRequest);
        return fail(QStringLiteral("request body framing is ambiguous"));
    }
    for (const QByteArray& header : headers) {
        const QByteArray name = headerName(header);
        if (name != "connection" && name != "keep-alive")
            head += header + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    if (framing.kind == BodyFraming::Kind::Chunked) {
        ChunkedBody chunks;
        body.truncate(chunks.take(body));
        if (chunks.state() == ChunkedBody::State::Malformed) {
            m_client->write(kBadRequest);
            return fail(QStringLiteral("malformed chunked request body"));
        }
        if (chunks.state() == ChunkedBody::State::Complete)
            m_uploadLimit = 0;
        else
            m_uploadChunks = chunks;
    } else {
        body.truncate(qsizetype(std::min<std::int64_t>(framing.length, body.size())));
        m_uploadLimit = framing.length - body.size();
    }
    if (m_rules.capture && m_rules.capture->capturing()) {
        m_exchangeId =
            m_rules.capture->begin(m_id, method, QString::fromLatin1(target), version, headers);
        m_rules.capture->requestBody(*m_exchangeId, body);
    }
    m_toTarget = head + body;
    m_closesAfterReply = true;
    dial(url.host(), quint16(url.port(80)));
}

bool ProxyConnection::authorised(const QString& user, const QString& password) const
{
    return m_rules.credentials.contains(user + QLatin1Char(':') + password);
}

void ProxyConnection::dial(const QString& host, quint16 port)
{
    m_stage = Stage::Dialing;
    m_host = host;
    m_port = port;
    if (const QHostAddress literal(host); !literal.isNull()) {
        m_addresses = {literal};
        return connectToNext();
    }
    auto* lookup =
        new HostLookup(host,
                       std::chrono::milliseconds(faults::number("OMBREL_STANDIN_LOOKUP_TIMEOUT_MS",
                                                                int(kLookupLimit.count()))),
                       m_services.lookups, this);
    connect(lookup, &HostLookup::resolved, this,
            [this, lookup](const QList<QHostAddress>& addresses, const QString& error) {
                lookup->deleteLater();
                QStringList answers;
                for (const QHostAddress& found : addresses)
                    answers.append(found.toString());
                emit looked(m_host, answers, error);
                if (!error.isEmpty())
                    return refuse(Refusal::Unreachable,
                                  QStringLiteral("dial %1: %2").arg(m_host, error));
                m_addresses = addresses;
                connectToNext();
            });
}

// Tries the target's addresses in turn; the last one's failure is the answer.
void ProxyConnection::connectToNext()
{
    const QHostAddress address = m_addresses.takeFirst();
    if (!m_rules.allowRemote && !address.isLoopback())
        return refuse(Refusal::NotAllowed,
                      QStringLiteral("dial %1: only loopback targets are allowed").arg(m_host));
    if (m_target) {
        m_target->disconnect(this);
        m_target->deleteLater();
    }
    m_target = new QTcpSocket(this);
    connect(m_target, &QTcpSocket::connected, this, &ProxyConnection::handOver);
    connect(m_target, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (!m_addresses.isEmpty())
            return connectToNext();
        refuse(
            error == QAbstractSocket::ConnectionRefusedError ? Refusal::Refused : Refusal::Failure,
            QStringLiteral("dial %1:%2: %3").arg(m_host).arg(m_port).arg(m_target->errorString()));
    });
    m_target->connectToHost(address, m_port);
}

void ProxyConnection::handOver()
{
    m_handshakeLimit.stop();
    m_target->disconnect(this);
    m_client->disconnect(this);
    // What the client sent while the target was dialled; its socket buffer holds no more than
    // a head's worth, the rest is still in the kernel for the relay.
    QByteArray early = m_client->readAll();
    if (m_uploadLimit >= 0) {
        early.truncate(qsizetype(std::min<std::int64_t>(m_uploadLimit, early.size())));
        m_uploadLimit -= early.size();
    }
    if (m_uploadChunks) {
        early.truncate(m_uploadChunks->take(early));
        if (m_uploadChunks->state() == ChunkedBody::State::Malformed) {
            m_client->write(kBadRequest);
            return fail(QStringLiteral("malformed chunked request body"));
        }
        if (m_uploadChunks->state() == ChunkedBody::State::Complete) {
            m_uploadChunks.reset();
            m_uploadLimit = 0;
        }
    }
    m_client->flush();
    if (m_client->bytesToWrite() > 0 || m_client->state() != QAbstractSocket::ConnectedState)
        return fail(QStringLiteral("client went away"));
    if (m_exchangeId)
        return handOverCaptured(std::move(early));
    RelayPlan plan;
    m_client->setParent(nullptr);
    m_target->setParent(nullptr);
    plan.client.reset(std::exchange(m_client, nullptr));
    plan.target.reset(std::exchange(m_target, nullptr));
    plan.toClient = std::move(m_toClient);
    plan.toTarget = std::move(m_toTarget) + early;
    plan.uploadLimit = m_uploadLimit;
    plan.uploadChunks = m_uploadChunks;
    plan.replyHead = m_closesAfterReply ? ReplyHead::CloseAfterReply : ReplyHead::Pass;
    plan.counters = m_counters;
    // Runs on the relay's thread; this object lives until the relay has finished with it.
    plan.finished = [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_relayId.reset();
                finishNow();
            },
            Qt::QueuedConnection);
    };
    m_stage = Stage::Relayed;
    m_relayId = m_services.relay.add(std::move(plan));
    emit established(this);
    emit logLine(QStringLiteral("info"), QStringLiteral("[TCP] %1:%2 --> %3:%4 match Match using "
                                                        "DIRECT")
                                             .arg(m_peer.toString())
                                             .arg(m_sourcePort)
                                             .arg(m_host)
                                             .arg(m_port));
}

// A captured exchange stays on the event loop, where its bytes can be recorded.
void ProxyConnection::handOverCaptured(QByteArray early)
{
    m_rules.capture->requestBody(*m_exchangeId, early);
    CapturedRequest request{std::move(m_toTarget) + early, m_uploadLimit,
                            std::move(m_uploadChunks)};
    m_captured =
        new CapturedExchange(std::exchange(m_client, nullptr), std::exchange(m_target, nullptr),
                             std::move(request), *m_rules.capture, *m_exchangeId, m_counters, this);
    connect(m_captured, &CapturedExchange::finished, this, &ProxyConnection::finishNow);
    m_stage = Stage::Relayed;
    emit established(this);
}

char ProxyConnection::socksStatus(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NotAllowed:
        return 0x02;
    case Refusal::Unreachable:
        return 0x04;
    case Refusal::Refused:
        return 0x05;
    case Refusal::Failure:
        break;
    }
    return 0x01;
}

void ProxyConnection::refuse(Refusal refusal, const QString& reason)
{
    if (m_stage != Stage::Dialing)
        return;
    m_client->write(m_protocol == Protocol::Socks ? socksReply(socksStatus(refusal))
                                                  : badGateway(reason));
    fail(reason);
}

void ProxyConnection::fail(const QString& reason)
{
    if (m_stage == Stage::Done || m_stage == Stage::Relayed)
        return;
    emit logLine(QStringLiteral("warning"),
                 QStringLiteral("[TCP] dial DIRECT (match Match) %1:%2 --> %3:%4 error: %5")
                     .arg(m_peer.toString())
                     .arg(m_sourcePort)
                     .arg(m_host)
                     .arg(m_port)
                     .arg(reason));
    m_stage = Stage::Done;
    if (m_exchangeId)
        m_rules.capture->finish(*m_exchangeId, reason);
    // The connection object goes away at once; without the flush a refusal written just
    // before (407, 502) would be dropped with it.
    m_client->flush();
    m_client->disconnectFromHost();
    finishNow();
}

void ProxyConnection::closeBoth()
{
    if (m_relayId)
        return m_services.relay.cancel(*m_relayId);
    if (m_captured)
        return m_captured->abort();
    m_stage = Stage::Done;
    finishNow();
}

void ProxyConnection::finishNow()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_target)
        m_target->abort();
    emit finished(this);
    deleteLater();
}

} // namespace standin
