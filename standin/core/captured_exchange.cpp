#include "standin/core/captured_exchange.h"

#include "standin/core/mitm_recorder.h"
#include "standin/core/relay_loop.h"
#include "standin/core/reply_head.h"

#include <QTcpSocket>

namespace standin {
namespace {

constexpr qsizetype kLongestReplyHead = 64 * 1024;
// Reply bytes waiting for the client before the target is read again.
constexpr qint64 kInFlight = 1024 * 1024;

struct ReplyHeadParts {
    int status = 0;
    QByteArray version;
    QByteArrayList headers;
};

ReplyHeadParts replyHeadParts(const QByteArray& head)
{
    QByteArrayList lines = head.trimmed().split('\n');
    const QByteArrayList statusLine = lines.takeFirst().trimmed().split(' ');
    ReplyHeadParts parts;
    parts.version = statusLine.value(0);
    parts.status = statusLine.value(1).toInt();
    for (const QByteArray& line : lines) {
        if (!line.trimmed().isEmpty())
            parts.headers.append(line.trimmed());
    }
    return parts;
}

} // namespace

CapturedExchange::CapturedExchange(QTcpSocket* client, QTcpSocket* target, CapturedRequest request,
                                   MitmRecorder& recorder, std::int64_t exchangeId,
                                   std::shared_ptr<RelayCounters> counters, QObject* parent)
    : QObject(parent), m_client(client), m_target(target), m_recorder(recorder),
      m_exchangeId(exchangeId), m_counters(std::move(counters)), m_uploadLimit(request.uploadLimit),
      m_uploadChunks(std::move(request.uploadChunks))
{
    m_client->setParent(this);
    m_target->setParent(this);
    m_target->setReadBufferSize(kInFlight);
    connect(m_client, &QTcpSocket::readyRead, this, &CapturedExchange::readClient);
    connect(m_target, &QTcpSocket::readyRead, this, &CapturedExchange::readTarget);
    connect(m_client, &QTcpSocket::bytesWritten, this, &CapturedExchange::readTarget);
    connect(m_target, &QTcpSocket::disconnected, this, &CapturedExchange::targetClosed);
    connect(m_client, &QTcpSocket::disconnected, this,
            [this] { end(QStringLiteral("the client closed the connection")); });
    m_target->write(request.toTarget);
    m_counters->uploaded += request.toTarget.size();
    readClient();
    readTarget();
}

void CapturedExchange::readClient()
{
    QByteArray bytes = m_client->readAll();
    if (m_uploadChunks) {
        bytes.truncate(m_uploadChunks->take(bytes));
        if (m_uploadChunks->state() == ChunkedBody::State::Malformed)
            return end(QStringLiteral("malformed chunked request body"));
        if (m_uploadChunks->state() == ChunkedBody::State::Complete) {
            m_uploadChunks.reset();
            m_uploadLimit = 0;
        }
    } else if (m_uploadLimit >= 0) {
        bytes.truncate(qsizetype(std::min<std::int64_t>(m_uploadLimit, bytes.size())));
        m_uploadLimit -= bytes.size();
    }
    if (bytes.isEmpty())
        return;
    m_recorder.requestBody(m_exchangeId, bytes);
    m_counters->uploaded += bytes.size();
    m_target->write(bytes);
}

void CapturedExchange::readTarget()
{
    if (!m_ended && m_client->bytesToWrite() <= kInFlight)
        takeReply(m_target->read(kInFlight));
}

void CapturedExchange::takeReply(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_headPassed)
        return passReply(std::move(bytes));
    m_replyHead.append(bytes);
    const qsizetype end = m_replyHead.indexOf("\r\n\r\n");
    if (end < 0 && m_replyHead.size() <= kLongestReplyHead)
        return;
    m_headPassed = true;
    if (end < 0) {
        // Too long to be a head: passed on as it came, recorded as no reply.
        return passReply(std::exchange(m_replyHead, {}));
    }
    const QByteArray head = m_replyHead.left(end + 4);
    const ReplyHeadParts parts = replyHeadParts(head);
    m_recorder.responseHead(m_exchangeId, parts.status, parts.version, parts.headers);
    const QByteArray closing = closingReplyHead(head);
    m_counters->downloaded += closing.size();
    m_client->write(closing);
    passReply(m_replyHead.mid(end + 4));
    m_replyHead.clear();
}

void CapturedExchange::passReply(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    m_recorder.responseBody(m_exchangeId, bytes);
    m_counters->downloaded += bytes.size();
    m_client->write(bytes);
    if (m_target->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &CapturedExchange::readTarget, Qt::QueuedConnection);
}

void CapturedExchange::targetClosed()
{
    if (m_ended)
        return;
    // The rest of the reply is taken whatever the client still has to write.
    takeReply(m_target->readAll());
    if (!m_headPassed && !m_replyHead.isEmpty())
        passReply(std::exchange(m_replyHead, {}));
    end(m_headPassed ? QString() : QStringLiteral("the target closed without a reply"));
}

// The client's socket is let go only once what it was given is written, so that closing the
// connection does not cut the reply short.
void CapturedExchange::end(const QString& error)
{
    if (m_ended)
        return;
    m_ended = true;
    m_recorder.finish(m_exchangeId, error);
    m_target->abort();
    if (m_client->state() == QAbstractSocket::UnconnectedState)
        return emit finished();
    connect(m_client, &QTcpSocket::disconnected, this, &CapturedExchange::finished);
    m_client->disconnectFromHost();
}

void CapturedExchange::abort()
{
    end(QStringLiteral("the connection was closed"));
    m_client->abort();
}

} // namespace standin
