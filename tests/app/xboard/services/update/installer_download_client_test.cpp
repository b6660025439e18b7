/*
 * Tests the two time limits of the installer download against a loopback TCP server that accepts
 * connections and stays silent unless told to write. Sockets work in real time while the limits
 * run on a virtual clock that also records when they were armed. A test therefore waits for a real
 * event first, moves the clock to 1 ms before the limit, checks that the download is still
 * running, and then adds the last millisecond.
 */
#include "app/xboard/services/update/installer_download_client.h"

#include "reactive/timer_service.h"
#include "tests/support/await_task.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test_support::waitUntil;

// Gives "no failure" when the task threw, has no value yet or succeeded, so a comparison with an
// expected message fails with readable text instead of reading an absent error.
std::string installerFailureText(const test_support::Pending<records::Result<void>>& download)
{
    if (download.error || !download.value || *download.value)
        return "no failure";
    return download.value->error().message;
}

// The virtual clock, keeping when the client armed each limit and for how long.
class ArmingClock final : public reactive::TimerService {
public:
    [[nodiscard]] reactive::Milliseconds now() const override { return m_clock.now(); }
    [[nodiscard]] reactive::TimerHandle schedule(reactive::Milliseconds delay,
                                                 std::function<void()> callback) override
    {
        // Noted before the timer is passed on, as pairs of current time and delay; a limit armed
        // again at 1 s appears as a second entry beside the one from 0 ms.
        m_arms.emplace_back(m_clock.now(), delay);
        return m_clock.schedule(delay, std::move(callback));
    }
    void advance(reactive::Milliseconds step) { m_clock.advance(step); }
    [[nodiscard]] bool armed(reactive::Milliseconds at, reactive::Milliseconds limit) const
    {
        return std::ranges::find(m_arms, std::pair(at, limit)) != m_arms.end();
    }

private:
    reactive::VirtualTimerService m_clock;
    std::vector<std::pair<reactive::Milliseconds, reactive::Milliseconds>> m_arms;
};

// A loopback source that takes connections and answers only what the test tells it to.
class StallingSource : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QTcpServer server;
    // Not owned here: Qt makes these sockets children of the server, which deletes them with
    // itself.
    std::vector<QTcpSocket*> peers;
    ArmingClock timers;
    // Holds on to the clock above, so it is declared after it and destroyed before it.
    std::unique_ptr<InstallerDownloadClient> client = createInstallerDownloadClient(timers);

    void SetUp() override
    {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* peer = server.nextPendingConnection())
                peers.push_back(peer);
        });
    }

    std::shared_ptr<test_support::Pending<records::Result<void>>> start(const char* scheme)
    {
        const QUrl url(QStringLiteral("%1://127.0.0.1:%2/app.exe")
                           .arg(QLatin1String(scheme))
                           .arg(server.serverPort()));
        return test_support::start(
            client->download(url, temp.filePath("update.exe"), {}, [](qint64, qint64) {}));
    }
};

TEST_F(StallingSource, ASourceThatNeverTakesTheRequestIsGivenUpAfterTheConnectLimit)
{
    // The handshake never gets an answer, so the request never goes out.
    const auto download = start("https");
    // The TCP connection is accepted, yet with https the TLS handshake still counts as connecting,
    // so the connect limit applies and not the receive limit.
    ASSERT_TRUE(waitUntil([&] { return !peers.empty(); }));

    timers.advance(kInstallerConnectTimeout - 1ms);
    QCoreApplication::processEvents();
    EXPECT_FALSE(download->done);

    timers.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return download->done; }));
    EXPECT_EQ(installerFailureText(*download), "connect timed out");
}

TEST_F(StallingSource, ASourceThatPausesAfterAnsweringHasTheReceiveLimit)
{
    const auto download = start("http");
    // Seeing the receive limit armed at time 0 shows that the client has left the connect phase;
    // moving the clock earlier could trip the wrong limit.
    ASSERT_TRUE(waitUntil([&] { return timers.armed(0ms, kInstallerReceiveTimeout); }))
        << "the request went out";
    ASSERT_TRUE(waitUntil([&] { return !peers.empty(); }));
    // Separates the two armings: without this second, a limit renewed by the answer would look the
    // same as the first one.
    timers.advance(1s);
    // Promises 10 bytes and sends 2, so the body stays incomplete and the download keeps waiting.
    peers[0]->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nMZ");
    // The limit counts again from the answer.
    ASSERT_TRUE(waitUntil([&] { return timers.armed(1s, kInstallerReceiveTimeout); }));

    // The clock now stands at the limit plus 999 ms. A limit still counting from the request would
    // have expired by now, so the check below proves that it was renewed.
    timers.advance(kInstallerReceiveTimeout - 1ms);
    QCoreApplication::processEvents();
    EXPECT_FALSE(download->done);

    timers.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return download->done; }));
    EXPECT_EQ(installerFailureText(*download), "receive timed out");
}

} // namespace
} // namespace xbpanel
