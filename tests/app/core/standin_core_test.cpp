#include "tests/support/core/standin_proxy_fixture.h"

#include "app/core/core_event_listener.h"
#include "app/core/core_method_exception.h"
#include "app/models/common/log_payload.h"
#include "app/models/record/json_parse.h"

#include "tests/support/test_files.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace core {
namespace {

using namespace core_test;
using test_support::writeFile;

const QByteArray kConfig = "mixed-port: 0\n"
                           "proxies:\n  - {name: a, type: ss, server: 127.0.0.1, port: 1}\n"
                           "proxy-groups:\n  - {name: G, type: select, proxies: [a, DIRECT]}\n";

TEST(StandinCore, AnswersFromItsStateAndSpillsTheBuiltProfile)
{
    StandinCore core;
    EXPECT_EQ(core.call(CoreMethod::CoreInitialized), true);
    core.setup(kConfig);
    EXPECT_EQ(core.call(CoreMethod::ProxyList)["proxies"]["G"]["now"], "a");
    EXPECT_EQ(core.call(CoreMethod::ProxySelect,
                        {{"group-name", "G"}, {"proxy-name", "DIRECT"}})["changed"],
              true);
    EXPECT_EQ(core.call(CoreMethod::ProxyList)["proxies"]["G"]["now"], "DIRECT");
    EXPECT_EQ(core.call(CoreMethod::ConnectionCount), 0);

    const auto built = core.call(CoreMethod::ProfileBuild,
                                 {{"path", core.home.filePath("config.yaml").toStdString()}});
    const QString spilled = QString::fromStdString(built.get<std::string>());
    EXPECT_TRUE(core.client.spillFiles().isSpillFile(spilled));
    EXPECT_NE(resultOf(core.client.readSpilledText(spilled)).find("proxy-groups"),
              std::string::npos);
    EXPECT_FALSE(QFile::exists(spilled));

    EXPECT_EQ(methodError(core.client.invoke(CoreMethod::ConfigSetup,
                                             {{"base", {{"path", "/nonexistent.yaml"}}}}))
                  .code(),
              "config_rejected");
}

TEST(StandinCore, ReportsForEveryGroupWhetherItIsHidden)
{
    StandinCore core;
    core.setup("mixed-port: 0\n"
               "proxy-groups:\n"
               "  - {name: Plain, type: select, proxies: [DIRECT]}\n"
               "  - {name: Shown, type: select, proxies: [DIRECT], hidden: false}\n"
               "  - {name: Hidden, type: select, proxies: [DIRECT], hidden: true}\n");
    const records::Json proxies = core.call(CoreMethod::ProxyList)["proxies"];
    const struct {
        const char* group;
        bool hidden;
    } cases[] = {{"Plain", false}, {"Shown", false}, {"Hidden", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        ASSERT_TRUE(proxies[c.group].contains("hidden"));
        EXPECT_EQ(proxies[c.group]["hidden"], c.hidden);
    }
}

// What a client on port learns first: the proxy's answer, or nothing when nobody listens.
QByteArray greetingOf(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return {};
    socket.write("CONNECT 127.0.0.1:1 HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n");
    return readSome(socket, 12).left(12);
}

TEST(StandinCore, SetupLaysTheOverlayOverTheBaseOrReadsTheWrittenConfiguration)
{
    StandinCore core;
    const QString base = core.home.filePath("base.yaml");
    writeFile(base, kConfig + "authentication: []\n");
    const quint16 port = freePort();
    const std::string overlay = "mixed-port: " + std::to_string(port) +
                                "\nauthentication: [\"u:p\"]\n"
                                "proxy-groups:\n  - {name: H, type: select, proxies: [a]}\n";
    core.call(CoreMethod::ConfigSetup,
              {{"base", {{"path", base.toStdString()}, {"overlay", overlay}}}});
    core.call(CoreMethod::ListenerStart);
    const records::Json listed = core.call(CoreMethod::ProxyList);
    EXPECT_TRUE(listed["proxies"].contains("a")) << "the base's proxies stay";
    EXPECT_TRUE(listed["proxies"].contains("H")) << "the overlay's groups replace the base's";
    EXPECT_FALSE(listed["proxies"].contains("G"));
    EXPECT_EQ(greetingOf(port), "HTTP/1.1 407") << "the overlay's authentication applies";

    writeFile(core.home.filePath("config.yaml"), "");
    core.call(CoreMethod::ConfigSetup, {{"selected-map", records::Json::object()}});
    EXPECT_EQ(core.call(CoreMethod::ProxyList)["all"], records::Json::array({"DIRECT"}));
    writeFile(core.home.filePath("config.yaml"), kConfig);
    core.call(CoreMethod::ConfigSetup, records::Json::object());
    EXPECT_EQ(core.call(CoreMethod::ProxyList)["all"].size(), 3u);
}

TEST(StandinCore, ADelayTestThatRunsOutOfTimeReadsAsATimeoutAndOneRefusedAsAFailure)
{
    StandinCore core;
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const struct {
        const char* name;
        quint16 port;
        int value;
    } cases[] = {{"never answers", silent.serverPort(), -1}, {"nobody listens", freePort(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string url = "http://127.0.0.1:" + std::to_string(c.port) + "/";
        const auto delay =
            core.call(CoreMethod::ProxyTestDelay,
                      {{"proxy-name", "DIRECT"}, {"test-url", url}, {"timeout", 100}});
        EXPECT_EQ(delay["value"], c.value);
    }
}

TEST(StandinCore, ListenersStayStoppedUntilStartedAgain)
{
    StandinCore fresh;
    const quint16 port = freePort();
    fresh.setup("mixed-port: " + QByteArray::number(port) + "\n");
    EXPECT_EQ(greetingOf(port), "") << "a configuration alone opens no port";

    ProxiedCore core;
    EXPECT_EQ(greetingOf(core.port), "HTTP/1.1 502");

    core.call(CoreMethod::ListenerStop);
    EXPECT_EQ(greetingOf(core.port), "");
    core.setup("mixed-port: " + QByteArray::number(core.port) + "\n");
    EXPECT_EQ(greetingOf(core.port), "") << "a new configuration leaves them stopped";

    core.call(CoreMethod::ListenerStart);
    EXPECT_EQ(greetingOf(core.port), "HTTP/1.1 502");
}

TEST(StandinCore, SpilledRepliesArriveWholeAndLeaveNoFiles)
{
    StandinCore core({QStringLiteral("OMBREL_STANDIN_SPILL_BYTES=0")});
    core.setup(kConfig);
    EXPECT_EQ(core.call(CoreMethod::ProxyList)["all"].size(), 3u);
    EXPECT_TRUE(QDir(core.spillDir()).isEmpty());
}

// A fresh data folder has no spill folder yet: the core makes its own, for a spilled reply and
// for the configuration it builds.
TEST(StandinCore, SpillsIntoAFolderItMakesWhenTheDataFolderHasNone)
{
    StandinCore core({QStringLiteral("OMBREL_STANDIN_SPILL_BYTES=0")});
    core.setup(kConfig);
    ASSERT_TRUE(QDir(core.spillDir()).removeRecursively());
    EXPECT_EQ(core.call(CoreMethod::ProxyList)["all"].size(), 3u);
    EXPECT_TRUE(QDir(core.spillDir()).exists());

    ASSERT_TRUE(QDir(core.spillDir()).removeRecursively());
    const records::Json built =
        core.call(CoreMethod::ProfileBuild,
                  {{"path", core.home.filePath(QStringLiteral("config.yaml")).toStdString()}});
    ASSERT_TRUE(built.is_string());
    EXPECT_TRUE(
        core.client.spillFiles().isSpillFile(QString::fromStdString(built.get<std::string>())));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(built.get<std::string>())));
}

TEST(StandinCore, FaultsReachCallersAsTheirCodes)
{
    {
        StandinCore core({QStringLiteral("OMBREL_STANDIN_BAD_ERROR=core.gc")});
        EXPECT_EQ(methodError(core.client.invoke(CoreMethod::CoreGc)).code(), "invalid_response");
    }
    {
        StandinCore core({QStringLiteral("OMBREL_STANDIN_ERROR=core.gc=no_response=quiet")});
        const auto error = methodError(core.client.invoke(CoreMethod::CoreGc));
        EXPECT_EQ(error.code(), "no_response");
        EXPECT_EQ(error.message(), "quiet");
    }
    {
        StandinCore core({QStringLiteral("OMBREL_STANDIN_DROP_METHOD=core.gc")});
        const auto pending = start(core.client.invoke(CoreMethod::CoreGc));
        core.call(CoreMethod::CoreInitialized);
        core.process.kill();
        processUntil([&] { return pending->done; });
        try {
            std::rethrow_exception(pending->error);
        } catch (const CoreMethodException& error) {
            EXPECT_EQ(error.code(), "transport_disconnected");
            EXPECT_EQ(error.message(), "Core transport disconnected");
        }
    }
}

TEST(StandinCore, ForcedErrorsCarryTheirDetails)
{
    StandinCore core(
        {QStringLiteral("OMBREL_STANDIN_ERROR=geo.update=request_bad_response=502 Bad"),
         QStringLiteral(R"(OMBREL_STANDIN_ERROR_DETAILS={"statusCode":502})")});
    const auto error = methodError(core.client.invoke(CoreMethod::GeoUpdate));
    EXPECT_EQ(error.code(), "request_bad_response");
    EXPECT_EQ(error.message(), "502 Bad");
    ASSERT_TRUE(error.details());
    EXPECT_EQ((*error.details())["statusCode"], 502);
}

TEST(StandinCore, AHugeFrameDropsTheConnectionAndFailsTheCall)
{
    StandinCore core({QStringLiteral("OMBREL_STANDIN_HUGE_FRAME=core.gc")});
    const auto error = methodError(core.client.invoke(CoreMethod::CoreGc));
    EXPECT_EQ(error.code(), "transport_disconnected");
}

TEST(StandinCore, JsonNestedTooDeepIsRefusedWithAnErrorOnBothEndsOfThePipe)
{
    {
        SCOPED_TRACE("a call from the application");
        StandinCore core;
        std::vector<QByteArray> frames;
        QObject context;
        QObject::connect(&core.binding, &DesktopCoreTransportBinding::frame, &context,
                         [&](const QByteArray& frame) { frames.push_back(frame); });
        constexpr qsizetype kLevels = 50'000;
        core.binding.send(R"({"id":"deep","method":"core.gc","arguments":)" +
                          QByteArray(kLevels, '[') + QByteArray(kLevels, ']') + "}");
        processUntil([&] { return !frames.empty(); });
        const auto reply = records::parseJson(frames.front().toStdString());
        EXPECT_EQ(reply["id"], "deep");
        EXPECT_EQ(reply["error"]["code"], "invalid_arguments");
        EXPECT_EQ(core.call(CoreMethod::CoreInitialized), true);
    }
    {
        SCOPED_TRACE("a reply from the core");
        LogCapture log;
        StandinCore core({QStringLiteral("OMBREL_STANDIN_DEEP_REPLY=core.gc")});
        const auto error = methodError(core.client.invoke(CoreMethod::CoreGc));
        EXPECT_EQ(error.code(), "invalid_response");
        EXPECT_TRUE(log.contains("nested deeper than 256 levels"));
        EXPECT_EQ(core.call(CoreMethod::CoreInitialized), true);
    }
}

// Arguments are refused from the first level past the limit on, and brackets in a text are no
// nesting at all.
TEST(StandinCore, RefusesArgumentsNestedPastTheLimitOnly)
{
    struct Case {
        const char* name;
        QByteArray arguments;
        bool refused;
    };
    const Case cases[] = {
        {"at the limit", QByteArray(255, '[') + QByteArray(255, ']'), false},
        {"one level past it", QByteArray(256, '[') + QByteArray(256, ']'), true},
        {"brackets in a text", '"' + QByteArray(300, '[') + R"(\")" + QByteArray(300, '{') + '"',
         false},
        {"past it after a text ending in a backslash",
         R"(["\\",)" + QByteArray(256, '[') + QByteArray(256, ']') + ']', true},
    };
    StandinCore core;
    std::vector<QByteArray> frames;
    QObject context;
    QObject::connect(&core.binding, &DesktopCoreTransportBinding::frame, &context,
                     [&](const QByteArray& frame) { frames.push_back(frame); });
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        frames.clear();
        core.binding.send(R"({"id":"n","method":"core.gc","arguments":)" + testCase.arguments +
                          "}");
        processUntil([&] { return !frames.empty(); });
        const auto reply = records::parseJson(frames.front().toStdString());
        EXPECT_EQ(reply["id"], "n");
        EXPECT_EQ(reply.contains("error"), testCase.refused);
    }
}

TEST(StandinCore, ACoreConnectingFromItsChildShowsTheChildsProcessId)
{
    StandinCore core({QStringLiteral("OMBREL_STANDIN_CONNECT_FROM_CHILD=1")});
    const auto peer = core.binding.transport().connection()->peerPid;
    EXPECT_NE(peer, std::uint32_t(core.process.processId()));
    EXPECT_EQ(core.call(CoreMethod::CoreInitialized), true);
    // The child dies with its parent, so the connection goes with it.
    core.process.kill();
    processUntil([&] { return !core.isConnected(); });
}

TEST(StandinCore, StandardErrorFaultsLeaveThePipeWorking)
{
    {
        SCOPED_TRACE("invalid UTF-8 and a given line");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OMBREL_STANDIN_NO_CONNECT"), QStringLiteral("1"));
        environment.insert(QStringLiteral("OMBREL_STANDIN_STDERR"), QStringLiteral("started"));
        environment.insert(QStringLiteral("OMBREL_STANDIN_STDERR_INVALID_UTF8"),
                           QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(OMBREL_CORE_PATH), {freshPipeName()});
        QByteArray written;
        processUntil([&] {
            written += process.readAllStandardError();
            return written.count('\n') >= 2;
        });
        EXPECT_TRUE(written.startsWith("started\n"));
        EXPECT_FALSE(QByteArrayView(written).isValidUtf8());
        process.kill();
        process.waitForFinished();
    }
    {
        SCOPED_TRACE("closed");
        StandinCore core({QStringLiteral("OMBREL_STANDIN_CLOSE_STDERR=1")});
        EXPECT_EQ(core.call(CoreMethod::CoreInitialized), true);
    }
}

TEST(StandinCore, ReportsTheTrafficOfEachConnectionThatComesAfterAnIdleSpell)
{
    struct Listener final : CoreEventListener {
        void onRequest(const models::TrackerInfo& info) override { opened.push_back(info.id); }
        void onRequestTraffic(const models::RequestTraffic& traffic) override
        {
            for (const auto& [id, moved] : traffic)
                downloaded[id] += moved.download;
        }
        std::vector<std::string> opened;
        std::map<std::string, std::int64_t> downloaded;
    };
    const auto listener = std::make_shared<Listener>();
    OriginServer origin;
    const quint16 port = freePort();
    StandinCore core;
    core.events.addListener(listener);
    core.setup("mixed-port: " + QByteArray::number(port) + "\n");
    core.call(CoreMethod::ListenerStart);
    const QByteArray target = "127.0.0.1:" + QByteArray::number(origin.port);

    // The second connection opens after the first has closed and the core had nothing to count.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write("CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n");
        EXPECT_TRUE(readSome(socket, 39).startsWith("HTTP/1.1 200"));
        socket.write("GET /hello HTTP/1.1\r\nHost: " + target + "\r\n\r\n");
        EXPECT_TRUE(readSome(socket, 1).size() > 0);
        processUntil([&] {
            return listener->opened.size() == std::size_t(round) &&
                   listener->downloaded[listener->opened.back()] > 0;
        });
        socket.close();
        processUntil([&] { return core.call(CoreMethod::ConnectionCount) == 0; });
    }
}

TEST(StandinCore, ALogRateSendsMixedLinesInTheCoresOwnFormWhileTheLogIsFollowed)
{
    struct Listener final : CoreEventListener {
        void onLog(const models::Log& log) override { logs.push_back(log); }
        std::vector<models::Log> logs;
    };
    const auto listener = std::make_shared<Listener>();
    StandinCore core({QStringLiteral("OMBREL_STANDIN_LOG_RATE=400")});
    core.events.addListener(listener);
    core.call(CoreMethod::LogStart);
    processUntil([&] { return listener->logs.size() >= 60; });

    std::set<models::LogLevel> levels;
    int routed = 0;
    int failed = 0;
    for (const models::Log& log : listener->logs) {
        levels.insert(log.logLevel);
        const models::LogPayload payload = models::parseLogPayload(log.payload);
        if (!payload.route)
            continue;
        SCOPED_TRACE(log.payload);
        EXPECT_TRUE(payload.tag == "TCP" || payload.tag == "UDP");
        EXPECT_TRUE(payload.route->source.starts_with("127.0.0.1:"));
        EXPECT_FALSE(payload.route->destination.empty());
        EXPECT_FALSE(payload.route->proxy.empty());
        ++(payload.route->error.empty() ? routed : failed);
    }
    EXPECT_EQ(levels.size(), 4u);
    EXPECT_GT(routed, 0);
    EXPECT_GT(failed, 0);
}

TEST(StandinCore, ServesHttpAndSocksThroughItsMixedPortAndReportsTheConnections)
{
    struct Listener final : CoreEventListener {
        void onRequest(const models::TrackerInfo& info) override { requests.push_back(info); }
        void onLog(const models::Log& log) override { logs.push_back(log.payload); }
        std::vector<models::TrackerInfo> requests;
        std::vector<std::string> logs;
    };
    const auto listener = std::make_shared<Listener>();
    OriginServer origin;
    const quint16 port = freePort();
    StandinCore core;
    core.events.addListener(listener);
    core.setup("mixed-port: " + QByteArray::number(port) + "\n");
    core.call(CoreMethod::ListenerStart);
    core.call(CoreMethod::LogStart);
    const QByteArray target = "127.0.0.1:" + QByteArray::number(origin.port);
    const QByteArray get =
        "GET /hello HTTP/1.1\r\nHost: " + target + "\r\nConnection: close\r\n\r\n";

    {
        SCOPED_TRACE("CONNECT");
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write("CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n");
        EXPECT_TRUE(readSome(socket, 39).startsWith("HTTP/1.1 200"));
        socket.write(get);
        EXPECT_TRUE(readUntilClosed(socket).endsWith("hello"));
    }
    {
        SCOPED_TRACE("absolute form");
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write("GET http://" + target + "/hello HTTP/1.1\r\nHost: " + target +
                     "\r\nConnection: close\r\n\r\n");
        EXPECT_TRUE(readUntilClosed(socket).endsWith("hello"));
    }
    {
        SCOPED_TRACE("SOCKS5");
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(QByteArray("\x05\x01\x00", 3));
        EXPECT_EQ(readSome(socket, 2), QByteArray("\x05\x00", 2));
        QByteArray request("\x05\x01\x00\x01\x7f\x00\x00\x01", 8);
        request.append(char(origin.port >> 8)).append(char(origin.port & 0xff));
        socket.write(request);
        EXPECT_EQ(readSome(socket, 10).left(2), QByteArray("\x05\x00", 2));
        socket.write(get);
        EXPECT_TRUE(readUntilClosed(socket).endsWith("hello"));
    }
    processUntil([&] { return listener->requests.size() == 3 && listener->logs.size() >= 3; });
    for (const auto& request : listener->requests)
        EXPECT_EQ(request.metadata.destinationPort, std::to_string(origin.port));

    const auto delay = core.call(CoreMethod::ProxyTestDelay,
                                 {{"proxy-name", "DIRECT"},
                                  {"test-url", "http://" + target.toStdString() + "/hello"},
                                  {"timeout", 5000}});
    EXPECT_GT(delay["value"].get<int>(), 0);
}

} // namespace
} // namespace core
