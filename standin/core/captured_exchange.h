#pragma once

#include "standin/core/chunked_body.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

class QTcpSocket;

namespace standin {

class MitmRecorder;
struct RelayCounters;

// How the request of a captured exchange goes on, as the proxy connection prepared it.
struct CapturedRequest {
    // The rewritten head and the body bytes read with it.
    QByteArray toTarget;
    // Client bytes still to pass on, or -1 while a chunked body decides.
    std::int64_t uploadLimit = -1;
    std::optional<ChunkedBody> uploadChunks;
};

// Relays one plain HTTP exchange on the event loop instead of the relay thread, so that the
// request body and the reply pass through this process to be recorded. The reply's head gets
// "Connection: close", as on the relay. Both sockets become children; finished() is emitted
// once, when both sides are done.
class CapturedExchange final : public QObject {
    Q_OBJECT
public:
    CapturedExchange(QTcpSocket* client, QTcpSocket* target, CapturedRequest request,
                     MitmRecorder& recorder, std::int64_t exchangeId,
                     std::shared_ptr<RelayCounters> counters, QObject* parent);

    // Ends both sides now.
    void abort();

signals:
    void finished();

private:
    void readClient();
    void readTarget();
    void takeReply(QByteArray bytes);
    void passReply(QByteArray bytes);
    void targetClosed();
    void end(const QString& error);

    QTcpSocket* m_client;
    QTcpSocket* m_target;
    MitmRecorder& m_recorder;
    std::int64_t m_exchangeId;
    std::shared_ptr<RelayCounters> m_counters;
    std::int64_t m_uploadLimit;
    std::optional<ChunkedBody> m_uploadChunks;
    QByteArray m_replyHead;
    bool m_headPassed = false;
    bool m_ended = false;
};

} // namespace standin
