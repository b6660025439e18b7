#include "standin/core/relay_loop.h"

#include "standin/core/reply_head.h"

#include <QTcpSocket>

#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace standin {

namespace {

// Bytes in flight per direction: the kernel pipe between the two sockets.
constexpr int kPipeBytes = 1024 * 1024;
constexpr qsizetype kMaxReplyHead = 64 * 1024;
constexpr int kEventBatch = 64;
constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr std::uint64_t kWakeTag = 0;

enum class Step { Open, Broken };

// One way through a link: bytes read from one socket and written to the other through a
// pipe, so that they never enter this process.
struct Direction {
    int from = -1;
    int to = -1;
    int pipe[2] = {-1, -1};
    std::size_t capacity = 0;
    std::size_t inPipe = 0;
    QByteArray pending;
    qsizetype written = 0;
    std::int64_t limit = -1;
    std::optional<ChunkedBody> chunks = std::nullopt;
    bool gatheringHead = false;
    bool ended = false;
    bool shut = false;
    std::atomic<std::int64_t>* counter = nullptr;

    [[nodiscard]] bool hasPending() const { return written < pending.size(); }
};

struct Link {
    int client = -1;
    int target = -1;
    Direction up;
    Direction down;
    std::shared_ptr<RelayCounters> counters;
    std::function<void()> finished;
};

// What a failed call means: an interrupted one is tried again, one that would block waits
// for the next edge, anything else breaks the link.
Step failed(bool& moved)
{
    if (errno == EINTR) {
        moved = true;
        return Step::Open;
    }
    return errno == EAGAIN || errno == EWOULDBLOCK ? Step::Open : Step::Broken;
}

// Writes what the handshake left for this direction, before anything from the pipe.
Step writePending(Direction& way, bool& moved)
{
    if (way.gatheringHead)
        return Step::Open;
    while (way.hasPending()) {
        const ssize_t sent = ::send(way.to, way.pending.constData() + way.written,
                                    std::size_t(way.pending.size() - way.written), MSG_NOSIGNAL);
        if (sent < 0)
            return failed(moved);
        way.written += sent;
        *way.counter += sent;
        moved = true;
    }
    way.pending.clear();
    way.written = 0;
    return Step::Open;
}

Step drainPipe(Direction& way, bool& moved)
{
    if (way.inPipe == 0 || way.hasPending())
        return Step::Open;
    const ssize_t sent = ::splice(way.pipe[0], nullptr, way.to, nullptr, way.inPipe,
                                  SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
    if (sent < 0)
        return failed(moved);
    way.inPipe -= std::size_t(sent);
    *way.counter += sent;
    moved = sent > 0;
    return Step::Open;
}

struct Received {
    Step step;
    ssize_t count;
};

// Reads what the side has, through this process, into `chunk` (kChunkBytes long). A count of
// 0 is the end of the side's stream (the direction has then ended) or a read that failed, as
// the step tells.
Received receive(Direction& way, char* chunk, bool& moved)
{
    const ssize_t got = ::recv(way.from, chunk, kChunkBytes, 0);
    if (got < 0)
        return {failed(moved), 0};
    moved = true;
    way.ended = got == 0;
    return {Step::Open, got};
}

// Reads the reply's head into pending until its blank line, then gives it its
// "Connection: close". A head too long to be one is passed on as it came.
Step gatherHead(Direction& way, bool& moved)
{
    char chunk[kChunkBytes];
    const auto [step, got] = receive(way, chunk, moved);
    if (got == 0) {
        way.gatheringHead = way.gatheringHead && !way.ended;
        return step;
    }
    way.pending.append(chunk, got);
    const qsizetype end = way.pending.indexOf("\r\n\r\n");
    if (end >= 0) {
        way.pending = closingReplyHead(way.pending.left(end + 4)) + way.pending.mid(end + 4);
        way.gatheringHead = false;
    } else if (way.pending.size() > kMaxReplyHead) {
        way.gatheringHead = false;
    }
    return Step::Open;
}

// Past its limit a direction reads and drops, so that closing the socket later does not
// reset the connection under the reply the client is still reading.
Step dropExcess(Direction& way, bool& moved)
{
    char chunk[kChunkBytes];
    return receive(way, chunk, moved).step;
}

// A chunked body is read through this process to follow its framing, one read at a time
// while the last has not been written: only the body, up to its end, reaches the target.
Step readChunks(Direction& way, bool& moved)
{
    if (way.hasPending())
        return Step::Open;
    char chunk[kChunkBytes];
    const auto [step, got] = receive(way, chunk, moved);
    if (got == 0)
        return step;
    way.pending.append(chunk, way.chunks->take(QByteArrayView(chunk, got)));
    switch (way.chunks->state()) {
    case ChunkedBody::State::Malformed:
        return Step::Broken;
    case ChunkedBody::State::Complete:
        way.chunks.reset();
        way.limit = 0;
        break;
    case ChunkedBody::State::Reading:
        break;
    }
    return Step::Open;
}

Step fillPipe(Direction& way, bool& moved)
{
    if (way.inPipe >= way.capacity)
        return Step::Open;
    std::size_t wanted = way.capacity - way.inPipe;
    if (way.limit >= 0)
        wanted = std::min(wanted, std::size_t(way.limit));
    const ssize_t got = ::splice(way.from, nullptr, way.pipe[1], nullptr, wanted,
                                 SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
    if (got < 0)
        return failed(moved);
    moved = true;
    if (got == 0) {
        way.ended = true;
        return Step::Open;
    }
    way.inPipe += std::size_t(got);
    if (way.limit >= 0)
        way.limit -= got;
    return Step::Open;
}

Step readSide(Direction& way, bool& moved)
{
    if (way.ended)
        return Step::Open;
    if (way.gatheringHead)
        return gatherHead(way, moved);
    if (way.limit == 0)
        return dropExcess(way, moved);
    if (way.chunks)
        return readChunks(way, moved);
    return fillPipe(way, moved);
}

// Moves what can move without blocking; the sockets are edge-triggered, so each side is
// worked until it would block.
Step pump(Direction& way)
{
    for (bool moved = true; moved;) {
        moved = false;
        if (writePending(way, moved) == Step::Broken || drainPipe(way, moved) == Step::Broken ||
            readSide(way, moved) == Step::Broken)
            return Step::Broken;
    }
    if (way.ended && !way.shut && way.inPipe == 0 && !way.hasPending()) {
        ::shutdown(way.to, SHUT_WR);
        way.shut = true;
    }
    return Step::Open;
}

// The socket's descriptor, kept open after the socket object closes its own.
int takeDescriptor(QTcpSocket& socket)
{
    const int kept = ::fcntl(int(socket.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    socket.abort();
    return kept;
}

bool openPipe(Direction& way)
{
    if (::pipe2(way.pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    // A smaller pipe (the per-user allowance used up) only makes the steps shorter.
    ::fcntl(way.pipe[1], F_SETPIPE_SZ, kPipeBytes);
    const int size = ::fcntl(way.pipe[1], F_GETPIPE_SZ);
    way.capacity = size > 0 ? std::size_t(size) : 4096;
    return true;
}

void closeDirection(Direction& way)
{
    for (int& end : way.pipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

// Relays through kernel pipes on one epoll thread.
class SpliceRelayLoop final : public RelayLoop {
    // A plan whose sockets were reduced to their descriptors on the caller's thread.
    struct Added {
        int client;
        int target;
        RelayPlan plan;
    };

public:
    SpliceRelayLoop()
        : m_poll(::epoll_create1(EPOLL_CLOEXEC)), m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = kWakeTag;
        ::epoll_ctl(m_poll, EPOLL_CTL_ADD, m_wake, &event);
        m_thread = std::thread([this] { run(); });
    }

    ~SpliceRelayLoop() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        wake();
        m_thread.join();
        for (auto& [id, link] : m_links)
            closeLink(*link);
        for (auto& [id, added] : m_added) {
            ::close(added.client);
            ::close(added.target);
        }
        ::close(m_wake);
        ::close(m_poll);
    }

    std::uint64_t add(RelayPlan plan) override
    {
        Added added{takeDescriptor(*plan.client), takeDescriptor(*plan.target), std::move(plan)};
        // The caller may be inside a signal of either socket.
        added.plan.client.release()->deleteLater();
        added.plan.target.release()->deleteLater();
        std::uint64_t id = 0;
        {
            const std::lock_guard lock(m_mutex);
            id = ++m_lastId;
            m_added.emplace_back(id, std::move(added));
        }
        wake();
        return id;
    }

    void cancel(std::uint64_t id) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_cancelled.push_back(id);
        }
        wake();
    }

private:
    void wake()
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
    }

    void run()
    {
        epoll_event events[kEventBatch];
        for (;;) {
            const int count = ::epoll_wait(m_poll, events, kEventBatch, -1);
            for (int index = 0; index < count; ++index) {
                // The kernel's event is packed: its tag is copied out, as a reference to it
                // would be misaligned.
                const std::uint64_t tag = events[index].data.u64;
                if (tag == kWakeTag) {
                    if (!takeRequests())
                        return;
                    continue;
                }
                const auto found = m_links.find(tag);
                if (found != m_links.end())
                    service(found);
            }
        }
    }

    // Answers false once the loop is to stop.
    bool takeRequests()
    {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(m_wake, &count, sizeof count);
        std::vector<std::pair<std::uint64_t, Added>> added;
        std::vector<std::uint64_t> cancelled;
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping)
                return false;
            added.swap(m_added);
            cancelled.swap(m_cancelled);
        }
        for (auto& [id, plan] : added)
            start(id, std::move(plan));
        for (const std::uint64_t id : cancelled) {
            const auto found = m_links.find(id);
            if (found != m_links.end())
                end(found);
        }
        return true;
    }

    void start(std::uint64_t id, Added added)
    {
        RelayPlan& plan = added.plan;
        auto link = std::make_unique<Link>();
        link->client = added.client;
        link->target = added.target;
        link->counters = std::move(plan.counters);
        link->finished = std::move(plan.finished);
        link->up = {.from = link->client,
                    .to = link->target,
                    .pending = std::move(plan.toTarget),
                    .limit = plan.uploadLimit,
                    .chunks = std::move(plan.uploadChunks),
                    .counter = &link->counters->uploaded};
        link->down = {.from = link->target,
                      .to = link->client,
                      .pending = std::move(plan.toClient),
                      .gatheringHead = plan.replyHead == ReplyHead::CloseAfterReply,
                      .counter = &link->counters->downloaded};
        const auto [placed, inserted] = m_links.emplace(id, std::move(link));
        Link& started = *placed->second;
        if (!openPipe(started.up) || !openPipe(started.down) || !watch(started.client, id) ||
            !watch(started.target, id))
            return end(placed);
        service(placed);
    }

    bool watch(int socket, std::uint64_t id)
    {
        epoll_event event{};
        event.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET;
        event.data.u64 = id;
        return ::epoll_ctl(m_poll, EPOLL_CTL_ADD, socket, &event) == 0;
    }

    void service(std::map<std::uint64_t, std::unique_ptr<Link>>::iterator found)
    {
        Link& link = *found->second;
        if (pump(link.up) == Step::Broken || pump(link.down) == Step::Broken ||
            (link.up.shut && link.down.shut))
            end(found);
    }

    void end(std::map<std::uint64_t, std::unique_ptr<Link>>::iterator found)
    {
        std::unique_ptr<Link> link = std::move(found->second);
        m_links.erase(found);
        closeLink(*link);
        if (link->finished)
            link->finished();
    }

    static void closeLink(Link& link)
    {
        closeDirection(link.up);
        closeDirection(link.down);
        ::close(link.client);
        ::close(link.target);
    }

    int m_poll;
    int m_wake;
    std::thread m_thread;
    std::map<std::uint64_t, std::unique_ptr<Link>> m_links;
    std::mutex m_mutex;
    std::uint64_t m_lastId = 0;
    std::vector<std::pair<std::uint64_t, Added>> m_added;
    std::vector<std::uint64_t> m_cancelled;
    bool m_stopping = false;
};

} // namespace

std::unique_ptr<RelayLoop> RelayLoop::create()
{
    return std::make_unique<SpliceRelayLoop>();
}

} // namespace standin
