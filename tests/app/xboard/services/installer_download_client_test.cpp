#include "app/xboard/services/installer_download_client.h"

#include "reactive/timer_service.h"
#include "tests/support/await_task.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test_support::waitUntil;

std::string installerFailureText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    }
}

// A loopback source that takes connections and answers only what the test tells it to.
class StallingSource : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QTcpServer server;
    std::vector<QTcpSocket*> peers;
    reactive::VirtualTimerService timers;
    std::unique_ptr<InstallerDownloadClient> client = createInstallerDownloadClient(timers);

    void SetUp() override
    {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket* peer = server.nextPendingConnection())
                peers.push_back(peer);
        });
    }

    std::shared_ptr<test_support::Pending<void>> start(const char* scheme)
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
    ASSERT_TRUE(waitUntil([&] { return !peers.empty(); }));
    test_support::settle();

    timers.advance(kInstallerConnectTimeout - 1ms);
    test_support::settle(50ms);
    EXPECT_FALSE(download->done);

    timers.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return download->done; }));
    EXPECT_EQ(installerFailureText(download->error), "connect timed out");
}

TEST_F(StallingSource, ASourceThatPausesAfterAnsweringHasTheReceiveLimit)
{
    const auto download = start("http");
    ASSERT_TRUE(waitUntil([&] { return !peers.empty() && peers[0]->bytesAvailable() > 0; }));
    peers[0]->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nMZ");
    test_support::settle();

    timers.advance(kInstallerReceiveTimeout - 1ms);
    test_support::settle(50ms);
    EXPECT_FALSE(download->done);

    timers.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return download->done; }));
    EXPECT_EQ(installerFailureText(download->error), "receive timed out");
}

} // namespace
} // namespace xbpanel
