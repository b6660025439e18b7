#pragma once

#include "standin/core/chunked_body.h"

#include <QByteArray>
#include <QTcpSocket>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace standin {

// Bytes a relayed connection has passed on, written by the relay thread and read by the
// event loop.
struct RelayCounters {
    std::atomic<std::int64_t> uploaded = 0;
    std::atomic<std::int64_t> downloaded = 0;
};

// What happens to the first bytes the target sends.
enum class ReplyHead { Pass, CloseAfterReply };

// One connection handed to the relay once its target is connected.
struct RelayPlan {
    // Both connected, with nothing left to write; the relay owns them from now on.
    std::unique_ptr<QTcpSocket> client;
    std::unique_ptr<QTcpSocket> target;
    // Sent before anything relayed: the reply of the handshake, the request head.
    QByteArray toClient;
    QByteArray toTarget;
    // Client bytes passed to the target, or -1 for all; the client's bytes past it (a
    // request it should not have sent on this connection) are read and dropped.
    std::int64_t uploadLimit = -1;
    // With a chunked request body still arriving, its reader: the client's bytes are passed
    // on to the body's end and dropped after it; a fault in its framing ends the connection.
    std::optional<ChunkedBody> uploadChunks;
    // CloseAfterReply gives the reply's head a "Connection: close", so that the client
    // sends its next request on a new connection.
    ReplyHead replyHead = ReplyHead::Pass;
    std::shared_ptr<RelayCounters> counters;
    // Called on the relay's thread once both sockets are closed.
    std::function<void()> finished;
};

// Moves the bytes of relayed connections on a thread of its own, so that a fast transfer
// neither holds up the event loop (the pipe, handshakes, other connections) nor waits for
// it. Each direction holds at most 1 MiB in flight: a side is read only while the other side
// has taken what came before. Each platform has its own form, made by create().
class RelayLoop {
public:
    [[nodiscard]] static std::unique_ptr<RelayLoop> create();
    // Ends every connection still relayed, without calling their `finished`.
    virtual ~RelayLoop() = default;

    // Starts relaying (on the caller's thread, which owns the sockets); the answer names the
    // connection for cancel().
    virtual std::uint64_t add(RelayPlan plan) = 0;
    // Ends a connection at once (both sides closed); one already ended is ignored.
    virtual void cancel(std::uint64_t id) = 0;
};

} // namespace standin
