#include "tests/support/core/standin_proxy_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace core {
namespace {

using namespace core_test;
using namespace std::chrono_literals;

// The largest resident size the process has had, in bytes.
qint64 peakResident(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// Reads from socket until it closes and answers the byte count; the first bytes up to
// keep are kept in head.
qint64 drain(QTcpSocket& socket, QByteArray& head, qsizetype keep = 4096)
{
    qint64 total = 0;
    const auto take = [&] {
        const QByteArray bytes = socket.readAll();
        if (head.size() < keep)
            head += bytes.left(keep - head.size());
        total += bytes.size();
    };
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
        take();
    take();
    return total;
}

TEST(StandinProxy, PlainRequestsOnOneConnectionNeverReachAnotherRequestsTarget)
{
    std::atomic<int> firstServed = 0;
    std::atomic<int> secondServed = 0;
    OriginServer first([&](httplib::Server& server) {
        server.Get("/who", [&](const httplib::Request&, httplib::Response& response) {
            ++firstServed;
            response.set_content("first", "text/plain");
        });
        server.Post("/echo", [&](const httplib::Request& request, httplib::Response& response) {
            ++firstServed;
            response.set_content(request.body, "text/plain");
        });
    });
    OriginServer second([&](httplib::Server& server) {
        server.Get("/who", [&](const httplib::Request&, httplib::Response& response) {
            ++secondServed;
            response.set_content("second", "text/plain");
        });
    });
    ProxiedCore core;
    const auto get = [](const OriginServer& origin) {
        return "GET http://" + origin.authority() + "/who HTTP/1.1\r\nHost: " + origin.authority() +
               "\r\nProxy-Connection: keep-alive\r\n\r\n";
    };
    const QByteArray postHead =
        "POST http://" + first.authority() + "/echo HTTP/1.1\r\nHost: " + first.authority();
    const QByteArray post = postHead + "\r\nContent-Length: 4\r\n\r\nbody";
    const QByteArray chunked = postHead + "\r\nTransfer-Encoding: chunked\r\n\r\n";
    struct Case {
        const char* name;
        QByteArray sent;
        QByteArray body;
    };
    const Case cases[] = {
        {"one request, then another", get(first), "first"},
        {"a second request sent at once", get(first) + get(second), "first"},
        {"a body, then a request", post + get(second), "body"},
        {"a chunked body, then a request", chunked + "4\r\nbody\r\n0\r\n\r\n" + get(second),
         "body"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        firstServed = 0;
        const auto client = core.connectClient();
        client->write(test.sent);
        const QByteArray reply = readUntilClosed(*client);
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 200")) << reply.toStdString();
        EXPECT_TRUE(reply.contains("Connection: close\r\n"));
        EXPECT_TRUE(reply.endsWith(test.body)) << reply.toStdString();
        EXPECT_EQ(firstServed, 1);
        EXPECT_EQ(client->state(), QAbstractSocket::UnconnectedState);
    }
    // The client's next request, on a new connection, goes where it says.
    const auto client = core.connectClient();
    client->write(get(second));
    EXPECT_TRUE(readUntilClosed(*client).endsWith("second"));
    EXPECT_EQ(secondServed, 1);
}

// A plain socket listening on a free loopback port, or -1.
int listenOnLoopback(quint16& port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        return -1;
    }
    port = ntohs(address.sin_port);
    return listener;
}

// Everything a target receives on its one connection, once the proxy has closed it; it answers
// "ok" when it has seen `end`.
class RecordingTarget {
public:
    explicit RecordingTarget(QByteArray end) : m_end(std::move(end))
    {
        quint16 port = 0;
        m_listener = listenOnLoopback(port);
        authority = "127.0.0.1:" + QByteArray::number(port);
        m_thread = std::thread([this] { serve(); });
    }
    ~RecordingTarget()
    {
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }

    // Waits for the connection to end.
    [[nodiscard]] QByteArray received()
    {
        m_thread.join();
        return m_received;
    }

    QByteArray authority;

private:
    void serve()
    {
        const int accepted = ::accept(m_listener, nullptr, nullptr);
        char buffer[64 * 1024];
        bool answered = false;
        for (ssize_t got; (got = ::recv(accepted, buffer, sizeof buffer, 0)) > 0;) {
            m_received.append(buffer, got);
            if (!answered && m_received.endsWith(m_end)) {
                const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                answered = ::send(accepted, reply, sizeof reply - 1, MSG_NOSIGNAL) > 0;
            }
        }
        ::close(accepted);
    }

    int m_listener = -1;
    QByteArray m_end;
    QByteArray m_received;
    std::thread m_thread;
};

TEST(StandinProxy, AChunkedBodyReachesItsTargetUpToItsLastChunkAndNoFurther)
{
    ProxiedCore core;
    // Past what the core reads with the head, so that the end is found while relaying.
    const QByteArray large(300 * 1024, 'l');
    const QByteArray largeChunks = "20000\r\n" + large.left(0x20000) + "\r\n20000;x\r\n" +
                                   large.mid(0x20000, 0x20000) + "\r\n" +
                                   QByteArray::number(large.size() - 0x40000, 16) + "\r\n" +
                                   large.mid(0x40000) + "\r\n0\r\nTrailer: t\r\n\r\n";
    struct Case {
        const char* name;
        QByteArray chunks;
    };
    const Case cases[] = {
        {"a small body read with the head", "4\r\nbody\r\n0\r\n\r\n"},
        {"a large body ending while relayed", largeChunks},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RecordingTarget target(test.chunks);
        const QByteArray next = "GET http://" + target.authority + "/next HTTP/1.1\r\n\r\n";
        const auto client = core.connectClient();
        client->write("POST http://" + target.authority +
                      "/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + test.chunks + next);
        EXPECT_TRUE(readSome(*client, 1).startsWith("HTTP/1.1 200"));
        client->disconnectFromHost();
        const QByteArray received = target.received();
        EXPECT_TRUE(received.endsWith("\r\n\r\n" + test.chunks))
            << received.left(200).toStdString();
        EXPECT_FALSE(received.contains("/next"));
    }
}

// A 256 MiB transfer to a peer that takes nothing for a while: without flow control the core
// would hold everything the fast side sends meanwhile (loopback moves 256 MiB in well under
// that while), so its peak size shows the bound as well as a 1 GiB transfer would, at a
// quarter of the time.
constexpr qint64 kTransfer = 256LL * 1024 * 1024;
constexpr qint64 kResidentBound = 100LL * 1024 * 1024;
constexpr auto kStall = 1500ms;

TEST(StandinProxy, HoldsLittleInFlightForASlowReaderEitherWay)
{
    static const std::string kChunk(1024 * 1024, 'x');
    OriginServer origin([](httplib::Server& server) {
        server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(
                std::size_t(kTransfer), "application/octet-stream",
                [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    const std::size_t step = std::min(length, kChunk.size());
                    sink.write(kChunk.data(), step);
                    (void)offset;
                    return true;
                });
        });
    });
    ProxiedCore core;
    {
        SCOPED_TRACE("download");
        const auto client = core.connectClient();
        client->write("GET http://" + origin.authority() +
                      "/big HTTP/1.1\r\nHost: " + origin.authority() + "\r\n\r\n");
        ASSERT_TRUE(client->waitForBytesWritten(5000));
        std::this_thread::sleep_for(kStall);
        QByteArray head;
        const qint64 total = drain(*client, head);
        const qsizetype bodyStart = head.indexOf("\r\n\r\n") + 4;
        EXPECT_EQ(total - bodyStart, kTransfer);
        EXPECT_LT(peakResident(core.process.processId()), kResidentBound);
    }
    {
        SCOPED_TRACE("upload");
        // A target that reads nothing for a while, then everything.
        quint16 port = 0;
        const int listener = listenOnLoopback(port);
        ASSERT_GE(listener, 0);
        std::atomic<qint64> received = 0;
        std::thread target([&] {
            const int accepted = ::accept(listener, nullptr, nullptr);
            std::this_thread::sleep_for(kStall);
            char buffer[64 * 1024];
            for (ssize_t got; (got = ::recv(accepted, buffer, sizeof buffer, 0)) > 0;)
                received += got;
            ::close(accepted);
        });
        const auto client = core.connectClient();
        client->write(socksConnect("127.0.0.1", port));
        EXPECT_EQ(readSome(*client, 12).mid(2, 2), QByteArray("\x05\x00", 2));
        for (qint64 sent = 0; sent < kTransfer; sent += qint64(kChunk.size())) {
            client->write(kChunk.data(), qint64(kChunk.size()));
            while (client->bytesToWrite() > 4 * qint64(kChunk.size()))
                client->waitForBytesWritten(10000);
        }
        while (client->bytesToWrite() > 0 && client->waitForBytesWritten(10000)) {
        }
        client->disconnectFromHost();
        target.join();
        ::close(listener);
        EXPECT_EQ(received, kTransfer);
        EXPECT_LT(peakResident(core.process.processId()), kResidentBound);
    }
}

TEST(StandinProxy, ASlowNameLookupHoldsUpNothingElseAndFailsCleanlyAfterItsTime)
{
    OriginServer origin;
    ProxiedCore core({QStringLiteral("OMBREL_STANDIN_LOOKUP_DELAY=localhost=3000"),
                      QStringLiteral("OMBREL_STANDIN_LOOKUP_TIMEOUT_MS=1500")});
    QElapsedTimer elapsed;
    elapsed.start();
    const auto slow = core.connectClient();
    slow->write(socksConnect("localhost", quint16(origin.port)));
    ASSERT_EQ(readSome(*slow, 2), QByteArray("\x05\x00", 2));

    // While the name resolves, other clients and the pipe are served.
    const auto other = core.connectClient();
    other->write("GET http://" + origin.authority() +
                 "/hello HTTP/1.1\r\nHost: " + origin.authority() + "\r\n\r\n");
    EXPECT_TRUE(readUntilClosed(*other).endsWith("hello"));
    EXPECT_EQ(core.call(CoreMethod::CoreInitialized), true);
    const qint64 othersDone = elapsed.elapsed();

    // Then the lookup runs out of time, well before the resolver would have answered: host
    // unreachable, and the connection ends.
    const QByteArray reply = readUntilClosed(*slow);
    EXPECT_EQ(reply, socksReplyOf(0x04));
    EXPECT_LT(othersDone, 1500);
    // The time-out is a coarse timer, within 5 %.
    EXPECT_GE(elapsed.elapsed(), 1400);
    EXPECT_LT(elapsed.elapsed(), 3000);
}

TEST(StandinProxy, RefusalsGetAnAnswerInTheClientsProtocol)
{
    ProxiedCore core;
    const quint16 closed = freePort();
    const QByteArray target = "127.0.0.1:" + QByteArray::number(closed);
    struct Case {
        const char* name;
        QByteArray sent;
        QByteArray expected;
    };
    const Case cases[] = {
        {"plain request to a refused target",
         "GET http://" + target + "/ HTTP/1.1\r\nHost: " + target + "\r\n\r\n",
         "HTTP/1.1 502 Bad Gateway\r\n"},
        {"CONNECT to a refused target", "CONNECT " + target + " HTTP/1.1\r\n\r\n",
         "HTTP/1.1 502 Bad Gateway\r\n"},
        {"SOCKS5 to a refused target", socksConnect("127.0.0.1", closed),
         QByteArray("\x05\x00", 2) + socksReplyOf(0x05)},
        {"SOCKS4", QByteArray("\x04\x01\x00\x50\x7f\x00\x00\x01\x00", 9),
         QByteArray("\x00\x5b", 2)},
        {"SOCKS5 offering only a password", QByteArray("\x05\x01\x02", 3),
         QByteArray("\x05\xff", 2)},
        {"a length beside a transfer coding",
         "POST http://" + target +
             "/ HTTP/1.1\r\nContent-Length: 4\r\n"
             "Transfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n0\r\n\r\n",
         "HTTP/1.1 400 Bad Request\r\n"},
        {"two lengths",
         "POST http://" + target +
             "/ HTTP/1.1\r\nContent-Length: 4\r\n"
             "Content-Length: 5\r\n\r\nbody",
         "HTTP/1.1 400 Bad Request\r\n"},
        {"a coding that does not end in chunked",
         "POST http://" + target + "/ HTTP/1.1\r\nTransfer-Encoding: chunked, gzip\r\n\r\n",
         "HTTP/1.1 400 Bad Request\r\n"},
        {"a malformed chunk",
         "POST http://" + target +
             "/ HTTP/1.1\r\nTransfer-Encoding: "
             "chunked\r\n\r\n4\nbody",
         "HTTP/1.1 400 Bad Request\r\n"},
        {"SOCKS5 request of another version",
         QByteArray("\x05\x01\x00\x04\x01\x00\x01\x7f\x00\x00\x01\x00\x50", 13),
         QByteArray("\x05\x00", 2)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto client = core.connectClient();
        client->write(test.sent);
        const QByteArray reply = readUntilClosed(*client);
        EXPECT_TRUE(reply.startsWith(test.expected)) << reply.toHex().toStdString();
        EXPECT_EQ(client->state(), QAbstractSocket::UnconnectedState);
        if (test.expected.startsWith("HTTP/1.1 502")) {
            EXPECT_TRUE(reply.endsWith("Connection refused\n")) << reply.toStdString();
        }
    }
}

// Clock ticks of processor time the process has used.
qint64 processorTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

TEST(StandinProxy, OutOfDescriptorsTurnsClientsAwayWithoutSpinningAndRecovers)
{
    OriginServer origin;
    ProxiedCore core;
    const qint64 pid = core.process.processId();
    const auto open = QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                          .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                          .size();
    rlimit usual{};
    ASSERT_EQ(::prlimit(pid_t(pid), RLIMIT_NOFILE, nullptr, &usual), 0);
    const rlimit tight{rlim_t(open + 4), usual.rlim_max};
    ASSERT_EQ(::prlimit(pid_t(pid), RLIMIT_NOFILE, &tight, nullptr), 0);

    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int index = 0; index < 8; ++index)
        held.push_back(core.connectClient());
    const qint64 ticks = processorTicks(pid);
    // Past the limit a client is closed at once instead of waiting unanswered.
    const auto turnedAway = core.connectClient();
    EXPECT_TRUE(turnedAway->waitForDisconnected(3000));
    std::this_thread::sleep_for(1s);
    EXPECT_LT(processorTicks(pid) - ticks, ::sysconf(_SC_CLK_TCK) / 4);

    // Descriptors come back (a relayed connection needs six).
    held.clear();
    ASSERT_EQ(::prlimit(pid_t(pid), RLIMIT_NOFILE, &usual, nullptr), 0);
    const auto client = core.connectClient();
    client->write("GET http://" + origin.authority() +
                  "/hello HTTP/1.1\r\nHost: " + origin.authority() + "\r\n\r\n");
    EXPECT_TRUE(readUntilClosed(*client).endsWith("hello"));
}

} // namespace
} // namespace core
