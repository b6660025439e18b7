#pragma once

#include <QByteArray>
#include <QTcpSocket>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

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
// has taken what came before.
class RelayLoop final {
public:
    RelayLoop();
    ~RelayLoop();
    RelayLoop(const RelayLoop&) = delete;
    RelayLoop& operator=(const RelayLoop&) = delete;

    // Starts relaying (on the caller's thread, which owns the sockets); the answer names the
    // connection for cancel().
    std::uint64_t add(RelayPlan plan);
    // Ends a connection at once (both sides closed); one already ended is ignored.
    void cancel(std::uint64_t id);

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace standin
