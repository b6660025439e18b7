/*
 * Drives the built program against a panel object the test owns and judges it from outside: by the
 * requests the panel counted, the port that opens and the pictures left on disk. The fixture
 * points the private configuration folder at the panel before any start. Each test then puts its
 * user's steps, one per line, into PELAXON_SMOKE_INPUT and starts the program; the process takes
 * the environment as it is at that moment, so steps must be set first.
 */
#include "tests/runner/local_panel_program.h"
#include "tests/runner/pelaxon_program_fixture.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using xboard::testing::LocalPanel;

// The program as built, pointed at the local panel on this machine through its system settings,
// as scripts/run.sh --local-panel starts it.
class LocalPanelProgramTest : public runner_test::PelaxonProgramFixture {
protected:
    LocalPanelProgramTest()
    {
        runner_test::pointAtLocalPanel(environment.value("XDG_CONFIG_HOME"), panel, key);
    }
    ~LocalPanelProgramTest() override
    {
        // The pointer is null when a test ends before its start. The program is first asked to
        // end, which leaves it time for its own shutdown, and is killed only after 30 seconds.
        if (program && program->state() != QProcess::NotRunning) {
            program->terminate();
            if (!program->waitForFinished(30000))
                program->kill();
        }
    }

    [[nodiscard]] static bool answers(int port)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        return socket.waitForConnected(200);
    }

    // Declared before panel, since members are built in declaration order and panel is built from
    // this key.
    const LocalPanel::Key key = runner_test::localPanelKey();
    LocalPanel panel{key};
    std::unique_ptr<QProcess> program;
};

// A first start asks in the welcome dialog; until 同意并开始 nothing reaches the panel.
TEST_F(LocalPanelProgramTest, NothingReachesThePanelBeforeTheUserAgrees)
{
    environment.insert("PELAXON_SMOKE_INPUT", "wait 欢迎使用\ntap 退出");
    ASSERT_EQ(run({}), 0) << output.toStdString();
    // run() has waited for the exit, so no later request can change this count.
    EXPECT_EQ(panel.panel().totalHits(), 0) << "requests sent while the welcome dialog waited";

    environment.insert("PELAXON_SMOKE_INPUT", "wait 欢迎使用\ntap 同意并开始");
    program = start({});
    EXPECT_TRUE(test_support::waitUntil(
        [&] {
            return panel.panel().hits("GET /config.json") > 0 &&
                   panel.panel().hits("GET /api/v1/guest/app/version") > 0;
        },
        60s))
        << "after the agreement the bootstrap and the update check go out";
}

// The whole road of the branded product here: sign in at the local panel, connect over its
// subscription, send a request through the mixed port, and find it in 设置 › 请求.
TEST_F(LocalPanelProgramTest, SignsInConnectsAndShowsARequestThroughTheMixedPort)
{
    const int mixedPort = runner_test::portForTheCore();
    writeSettings({{"patchQueltConfig", {{"mixed-port", mixedPort}}},
                   {"networkProps", {{"systemProxy", false}}}});
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    const QString target = "127.0.0.1:" + QString::number(panel.panel().port());
    const QString connected = home.filePath("connected.png");
    const QString requests = home.filePath("requests.png");
    // The wait for 香港 01 holds back the connect press until the node is listed. The last wait
    // pauses the script until the request sent further down appears, so requests.png exists only
    // after the page showed it.
    const QStringList steps =
        runner_test::signInSteps() +
        QStringList{"tap 节点",       "wait 香港 01",      "tap 首页", "press 未连接，点击连接",
                    "wait 已连接",    "shot " + connected, "tap 设置", "tap 请求",
                    "wait " + target, "shot " + requests};
    environment.insert("PELAXON_SMOKE_INPUT", steps.join('\n'));
    program = start({});
    ASSERT_TRUE(test_support::waitUntil([&] { return answers(mixedPort); }, 90s))
        << program->readAll().toStdString();

    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", quint16(mixedPort)));
    std::unique_ptr<QNetworkReply> reply(
        network.get(QNetworkRequest(QUrl("http://" + target + "/through-the-core"))));
    ASSERT_TRUE(test_support::waitUntil([&] { return reply->isFinished(); }, 30s));
    // A direct request would be counted here as well; the wait for requests.png is what ties it to
    // the core.
    EXPECT_EQ(panel.panel().hits("GET /through-the-core"), 1);

    EXPECT_TRUE(test_support::waitUntil([&] { return QFileInfo::exists(requests); }, 60s))
        << program->readAll().toStdString();
    EXPECT_EQ(panel.panel().hits("GET /s/encrypted/local"), 1) << "the sealed subscription";
}

} // namespace
