#include "standin/core/relay_loop.h"

#include "standin/core/reply_head.h"

#include <QObject>

#include <map>
#include <optional>

// Without splice the bytes pass through this process anyway, so they are moved on the event
// loop by the sockets themselves; each side reads at most 1 MiB ahead of what the other side
// has written.
namespace standin {

namespace {

constexpr qint64 kInFlight = 1024 * 1024;
constexpr qsizetype kMaxReplyHead = 64 * 1024;

struct Direction {
    QTcpSocket* from = nullptr;
    QTcpSocket* to = nullptr;
    QByteArray pending;
    std::int64_t limit = -1;
    std::optional<ChunkedBody> chunks = std::nullopt;
    bool gatheringHead = false;
    std::atomic<std::int64_t>* counter = nullptr;
    // The client's chunked body was malformed: the link ends.
    bool broken = false;

    [[nodiscard]] bool isDone() const
    {
        return from->state() != QAbstractSocket::ConnectedState && from->bytesAvailable() == 0 &&
               pending.isEmpty() && !gatheringHead;
    }
};

void send(Direction& way, const QByteArray& bytes)
{
    way.to->write(bytes);
    *way.counter += bytes.size();
}

void pump(Direction& way)
{
    if (!way.gatheringHead && !way.pending.isEmpty())
        send(way, std::exchange(way.pending, {}));
    while (way.from->bytesAvailable() > 0 && way.to->bytesToWrite() < kInFlight) {
        if (way.gatheringHead) {
            way.pending += way.from->read(kMaxReplyHead);
            const qsizetype end = way.pending.indexOf("\r\n\r\n");
            if (end >= 0)
                way.pending =
                    closingReplyHead(way.pending.left(end + 4)) + way.pending.mid(end + 4);
            way.gatheringHead = end < 0 && way.pending.size() <= kMaxReplyHead;
            if (!way.gatheringHead)
                send(way, std::exchange(way.pending, {}));
            continue;
        }
        if (way.limit == 0) {
            way.from->readAll();
            continue;
        }
        if (way.chunks) {
            const QByteArray chunk = way.from->read(kInFlight - way.to->bytesToWrite());
            send(way, chunk.left(way.chunks->take(chunk)));
            way.broken = way.chunks->state() == ChunkedBody::State::Malformed;
            if (way.broken)
                return;
            if (way.chunks->state() == ChunkedBody::State::Complete) {
                way.chunks.reset();
                way.limit = 0;
            }
            continue;
        }
        qint64 wanted = kInFlight - way.to->bytesToWrite();
        if (way.limit > 0)
            wanted = std::min<qint64>(wanted, way.limit);
        const QByteArray chunk = way.from->read(wanted);
        if (way.limit > 0)
            way.limit -= chunk.size();
        send(way, chunk);
    }
    if (way.from->state() != QAbstractSocket::ConnectedState && way.gatheringHead) {
        way.gatheringHead = false;
        send(way, std::exchange(way.pending, {}));
    }
}

// Relays on the event loop through the sockets' own buffers.
class SocketRelayLoop final : public QObject, public RelayLoop {
public:
    std::uint64_t add(RelayPlan plan) override
    {
        const std::uint64_t id = ++m_lastId;
        auto link = std::make_unique<Link>();
        link->client = std::move(plan.client);
        link->target = std::move(plan.target);
        link->counters = std::move(plan.counters);
        link->finished = std::move(plan.finished);
        link->up = {.from = link->client.get(),
                    .to = link->target.get(),
                    .pending = std::move(plan.toTarget),
                    .limit = plan.uploadLimit,
                    .chunks = std::move(plan.uploadChunks),
                    .counter = &link->counters->uploaded};
        link->down = {.from = link->target.get(),
                      .to = link->client.get(),
                      .pending = std::move(plan.toClient),
                      .gatheringHead = plan.replyHead == ReplyHead::CloseAfterReply,
                      .counter = &link->counters->downloaded};
        for (QTcpSocket* socket : {link->client.get(), link->target.get()}) {
            socket->setReadBufferSize(kInFlight);
            connect(socket, &QTcpSocket::readyRead, this, [this, id] { service(id); });
            connect(socket, &QTcpSocket::bytesWritten, this, [this, id] { service(id); });
            connect(socket, &QTcpSocket::disconnected, this, [this, id] { service(id); });
        }
        m_links.emplace(id, std::move(link));
        service(id);
        return id;
    }

    void cancel(std::uint64_t id) override
    {
        const auto found = m_links.find(id);
        if (found != m_links.end())
            end(found);
    }

private:
    struct Link {
        std::unique_ptr<QTcpSocket> client;
        std::unique_ptr<QTcpSocket> target;
        Direction up;
        Direction down;
        std::shared_ptr<RelayCounters> counters;
        std::function<void()> finished;
    };
    using Links = std::map<std::uint64_t, std::unique_ptr<Link>>;

    void service(std::uint64_t id)
    {
        const auto found = m_links.find(id);
        if (found == m_links.end())
            return;
        Link& link = *found->second;
        pump(link.up);
        pump(link.down);
        // Sockets here cannot half-close: a side that ended ends the link once the other side
        // has written what it holds.
        const bool upDone = link.up.isDone() && link.target->bytesToWrite() == 0;
        const bool downDone = link.down.isDone() && link.client->bytesToWrite() == 0;
        if (upDone || downDone || link.up.broken)
            end(found);
    }

    void end(Links::iterator found)
    {
        std::unique_ptr<Link> link = std::move(found->second);
        m_links.erase(found);
        for (std::unique_ptr<QTcpSocket>* socket : {&link->client, &link->target}) {
            (*socket)->disconnect(this);
            (*socket)->disconnectFromHost();
            // A socket may be the one whose signal brought us here.
            socket->release()->deleteLater();
        }
        if (link->finished)
            link->finished();
    }

    Links m_links;
    std::uint64_t m_lastId = 0;
};

} // namespace

std::unique_ptr<RelayLoop> RelayLoop::create()
{
    return std::make_unique<SocketRelayLoop>();
}

} // namespace standin
