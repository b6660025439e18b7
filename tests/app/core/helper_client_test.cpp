#include "app/core/helper_client.h"

#include "app/core/core_manifest.h"
#include "app/core/helper_authorization.h"
#include "app/core/helper_exception.h"
#include "app/core/helper_service_state.h"
#include "tests/app/core/fake_helper.h"
#include "tests/support/core/core_test_support.h"
#include "tests/support/core/helper_daemon.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace core {
namespace {

using namespace core_test;
using core_test::FakeHelper;
using core_test::kDigest;
using core_test::kHelperPath;
using core_test::reply;

const std::string kSession(32, 'b');

HelperException helperError(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const HelperException& exception) {
        return exception;
    }
    ADD_FAILURE() << "no HelperException";
    return HelperException(core::codes::fromHelper(""), "");
}

TEST(HelperClient, StartsAndStopsTheCoreThroughTheRealHelper)
{
    HelperDaemon daemon;
    ClientSide pipe;
    HelperClient client(daemon.clientSetup());
    ASSERT_EQ(resultOf(client.ping()), HelperReadiness::Ready);

    const std::string session(32, 'c');
    const auto started = resultOf(client.startCore(pipe.pipeName.toStdString(), session));
    EXPECT_EQ(started.sessionId, session);
    ASSERT_GT(started.pid, 0);
    processUntil([&] { return pipe.isConnected(); });
    EXPECT_EQ(pipe.binding.transport().connection()->peerPid, std::uint32_t(started.pid));

    const auto refused = helperError(errorOf(client.stopCore(std::string(32, 'd'))));
    EXPECT_EQ(refused.code(), "sessionMismatch");
    EXPECT_EQ(refused.message(), "Helper refused to stop the requested Core session");

    EXPECT_TRUE(resultOf(client.stopCore(session)).stopped);
    EXPECT_FALSE(resultOf(client.stopCore(session)).stopped);
}

TEST(HelperClient, PresentsTheOwnersKeyWithEveryRequest)
{
    HelperDaemon daemon;
    EXPECT_EQ(readOwnerKey(daemon.location()), std::string(HelperDaemon::kOwnerKey));
    EXPECT_EQ(resultOf(HelperClient(daemon.clientSetup()).ping()), HelperReadiness::Ready);

    // The helper ends a request with another key without a word, as it does a stranger's.
    HelperClientSetup stranger = daemon.clientSetup();
    stranger.ownerKey = [] { return std::optional<std::string>(std::string(64, '0')); };
    LogCapture log;
    HelperClient client(stranger);
    EXPECT_EQ(resultOf(client.ping()), HelperReadiness::NotReady);
    EXPECT_TRUE(log.contains("helper ping failed: "));
}

TEST(HelperClient, NeverTalksToAListenerItCannotTrust)
{
    HelperDaemon daemon;
    LogCapture log;
    // The port file and the listener belong to the daemon's account, not to this one.
    HelperLocation foreign = daemon.location();
    foreign.serviceUid = daemon.location().serviceUid + 4242;
    EXPECT_EQ(readHelperPort(foreign), 0);
    EXPECT_FALSE(isHelperListener(foreign, daemon.port()));
    EXPECT_TRUE(isHelperListener(daemon.location(), daemon.port()));

    HelperClient client(HelperClientSetup::forApplication(shippedDirectory(), foreign));
    EXPECT_EQ(resultOf(client.ping()), HelperReadiness::NotReady);
    EXPECT_TRUE(log.contains("helper ping failed: "));
    EXPECT_EQ(helperError(errorOf(client.startCore("x", kSession))).code(), "transportError");

    // A port published by the right account but served by another is refused before sending.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, 0));
    EXPECT_TRUE(
        isHelperListener(HelperLocation{"", daemon.location().serviceUid}, squatter.serverPort()));
    EXPECT_FALSE(isHelperListener(foreign, squatter.serverPort()));
}

TEST(HelperClient, TrustsTheHelperWhateverListensOnItsPortAtOtherAddresses)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a listener of another account needs root";
    HelperDaemon daemon;
    const int port = daemon.port();
    // Another account listens on the helper's port at a loopback address the client never dials.
    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        // Only system calls between fork and exec: the test process has threads. 65534 is the
        // account "nobody".
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::setgid(65534) == 0 && ::setuid(65534) == 0 &&
            ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd, 1) == 0) {
            [[maybe_unused]] const auto written = ::write(ready[1], "1", 1);
        }
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool listening = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);

    EXPECT_TRUE(listening);
    EXPECT_TRUE(isHelperListener(daemon.location(), port));
    EXPECT_EQ(resultOf(HelperClient(daemon.clientSetup()).ping()), HelperReadiness::Ready);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

TEST(HelperClient, AManifestWithoutAValidDigestSendsNothing)
{
    QTemporaryDir directory;
    const auto writeManifest = [&](const QByteArray& text) {
        QFile file(directory.filePath(QStringLiteral("manifest.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    EXPECT_EQ(readManifestCoreSha256(directory.path()), std::nullopt);
    struct Case {
        const char* name;
        QByteArray text;
        std::optional<std::string> digest;
    };
    const Case cases[] = {
        {"valid", "{\"coreSha256\":\"" + QByteArray(64, 'e') + "\"}", std::string(64, 'e')},
        {"capitals", "{\"coreSha256\":\"" + QByteArray(64, 'E') + "\"}", std::nullopt},
        {"short", "{\"coreSha256\":\"" + QByteArray(63, 'e') + "\"}", std::nullopt},
        {"trailing newline", "{\"coreSha256\":\"" + QByteArray(64, 'e') + "\\n\"}", std::nullopt},
        {"number", "{\"coreSha256\":12}", std::nullopt},
        {"list", "[\"" + QByteArray(64, 'e') + "\"]", std::nullopt},
        {"not json", "coreSha256", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeManifest(c.text);
        EXPECT_EQ(readManifestCoreSha256(directory.path()), c.digest);
    }

    LogCapture log;
    FakeHelper helper;
    helper.on("/ping", reply(200, kHelperPath.toStdString()));
    HelperClientSetup setup = helper.setup();
    int reads = 0;
    setup.readCoreSha256 = [&]() -> std::optional<std::string> {
        return ++reads < 3 ? std::nullopt : std::optional(kDigest);
    };
    HelperClient client(setup);
    EXPECT_EQ(resultOf(client.ping()), HelperReadiness::ManifestMissing);
    EXPECT_EQ(resultOf(client.ping()), HelperReadiness::ManifestMissing);
    EXPECT_EQ(helper.requests, 0);
    EXPECT_TRUE(log.contains("Core manifest is missing or invalid"));
    // The digest is read again until one is found, then kept.
    EXPECT_EQ(resultOf(client.ping()), HelperReadiness::Ready);
    EXPECT_EQ(resultOf(client.ping()), HelperReadiness::Ready);
    EXPECT_EQ(reads, 3);
}

TEST(HelperClient, JudgesEveryPingReply)
{
    struct Case {
        const char* name;
        httplib::Server::Handler handler;
        HelperReadiness readiness;
        std::string warning;
    };
    const Case cases[] = {
        {"ready", reply(200, "  " + kHelperPath.toStdString() + "\n", "8", "text/plain"),
         HelperReadiness::Ready, ""},
        {"old protocol", reply(200, kHelperPath.toStdString(), "7"), HelperReadiness::NotReady,
         "helper protocol mismatch: 7"},
        {"no protocol", reply(200, kHelperPath.toStdString(), ""), HelperReadiness::NotReady,
         "helper protocol mismatch: null"},
        {"other directory", reply(200, "/tmp/OmbrelHelperService"), HelperReadiness::NotReady,
         "helper executable path mismatch"},
        {"other letter case", reply(200, "/opt/Pelaxon/OmbrelHelperService"),
         HelperReadiness::NotReady, "helper executable path mismatch"},
        {"not text", reply(200, "\xff\xfe"), HelperReadiness::NotReady,
         "helper ping returned invalid response"},
        {"digest mismatch", reply(409, R"({"code":"coreSha256Mismatch","message":"x"})"),
         HelperReadiness::NotReady, "Helper Core SHA256 mismatch"},
        {"core unreadable", reply(409, "Permission denied"), HelperReadiness::NotReady,
         "helper could not access the Core executable"},
        {"foreign conflict", reply(409, "no", "3"), HelperReadiness::NotReady,
         "helper returned an unrecognized conflict (protocol 3)"},
        {"server error", reply(500, "x"), HelperReadiness::NotReady,
         "helper ping returned HTTP 500 (protocol 8)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHelper helper;
        std::string digest;
        helper.on("/ping", [&](const httplib::Request& request, httplib::Response& response) {
            digest = request.get_param_value("coreSha256");
            c.handler(request, response);
        });
        LogCapture log;
        HelperClient client(helper.setup());
        EXPECT_EQ(resultOf(client.ping()), c.readiness);
        EXPECT_EQ(digest, kDigest);
        if (c.warning.empty())
            EXPECT_TRUE(log.lines.empty());
        else
            EXPECT_TRUE(log.contains(c.warning)) << c.warning;
        log.lines.clear();
        EXPECT_EQ(resultOf(client.ping(LogFailure::No)), c.readiness);
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST(HelperClient, PingDeadlinesAndRefusedConnections)
{
    LogCapture log;
    FakeHelper helper;
    helper.on("/ping", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        response.set_content(kHelperPath.toStdString(), "text/plain");
    });
    HelperClient client(helper.setup());
    EXPECT_EQ(resultOf(client.ping(LogFailure::Yes, std::chrono::milliseconds(0))),
              HelperReadiness::NotReady);
    EXPECT_EQ(helper.requests, 0);
    EXPECT_EQ(resultOf(client.ping(LogFailure::Yes, std::chrono::milliseconds(100))),
              HelperReadiness::NotReady);
    EXPECT_TRUE(log.contains("helper ping failed: helper ping deadline exceeded"));

    HelperClientSetup closed = helper.setup();
    closed.baseUrl = [] { return QUrl(QStringLiteral("http://127.0.0.1:0")); };
    HelperClient nowhere(closed);
    EXPECT_EQ(resultOf(nowhere.ping()), HelperReadiness::NotReady);
    EXPECT_TRUE(log.contains("helper ping failed: "));
}

TEST(HelperClient, TurnsStartAndStopRepliesIntoResultsOrCodes)
{
    struct Case {
        const char* name;
        const char* path;
        httplib::Server::Handler handler;
        std::string code;
        std::string message;
    };
    const std::string session = "\"sessionId\":\"" + kSession + "\"";
    const Case cases[] = {
        {"launch refused", "/start",
         reply(500, R"({"code":"processLaunchFailed","message":"m","details":{"osError":1260}})"),
         "processLaunchFailed", "m"},
        {"other session", "/start",
         reply(200, R"({"sessionId":")" + std::string(32, 'f') + R"(","pid":4})"),
         "invalidResponse", "Helper returned an invalid start response"},
        {"zero pid", "/start", reply(200, "{" + session + R"(,"pid":0})"), "invalidResponse",
         "Helper returned an invalid start response"},
        {"plain error", "/start", reply(503, "busy", "", "text/plain"), "transportError",
         "Helper start request failed"},
        {"accepted", "/start", reply(202, "{" + session + R"(,"pid":4})"), "unexpectedStatus",
         "Helper start returned HTTP 202"},
        {"stopped false without reason", "/stop",
         reply(200, "{" + session + R"(,"stopped":false})"), "invalidResponse",
         "Helper returned an invalid stop response"},
        {"stopped with reason", "/stop",
         reply(200, "{" + session + R"(,"stopped":true,"reason":"notRunning"})"), "invalidResponse",
         "Helper returned an invalid stop response"},
        {"session mismatch", "/stop",
         reply(409, "{" + session + R"(,"stopped":false,"reason":"sessionMismatch"})"),
         "sessionMismatch", "Helper refused to stop the requested Core session"},
        {"stop failed", "/stop", reply(500, R"({"code":"coreStopFailed","message":"gone"})"),
         "coreStopFailed", "gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHelper helper;
        helper.on(c.path, c.handler);
        HelperClient client(helper.setup());
        const auto error = std::string(c.path) == "/start"
                               ? helperError(errorOf(client.startCore("pipe", kSession)))
                               : helperError(errorOf(client.stopCore(kSession)));
        EXPECT_EQ(error.code(), c.code);
        EXPECT_EQ(error.message(), c.message);
    }

    FakeHelper helper;
    helper.on(
        "/start",
        reply(500, R"({"code":"processLaunchFailed","message":"m","details":{"osError":1260}})"));
    HelperClient client(helper.setup());
    EXPECT_EQ(helperError(errorOf(client.startCore("pipe", kSession))).details()->at("osError"),
              1260);
    const auto malformed = helperError(errorOf(client.startCore("pipe", "ABC")));
    EXPECT_EQ(malformed.code(), "invalidSessionId");
    EXPECT_EQ(malformed.message(), "Core session ID must be 128-bit lowercase hexadecimal");
    EXPECT_EQ(helperError(errorOf(client.stopCore(kSession + "0"))).code(), "invalidSessionId");
    EXPECT_EQ(helper.requests, 1);
}

TEST(HelperAuthorization, InstallsOnlyWhenNeededAndWaitsForReadiness)
{
    LogCapture log;
    std::atomic<int> pingsUntilReady{1000};
    FakeHelper helper;
    helper.on("/ping", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("x-pelaxon-helper-protocol", "8");
        response.status = --pingsUntilReady > 0 ? 409 : 200;
        response.set_content(kHelperPath.toStdString(), "text/plain");
    });
    HelperClient client(helper.setup());
    int installs = 0;
    const auto declined = [&]() -> QCoro::Task<bool> {
        ++installs;
        co_return false;
    };
    EXPECT_EQ(resultOf(authorize(client, declined, {})), AuthorizeCode::Error);
    EXPECT_EQ(helper.requests, 1);
    EXPECT_TRUE(log.contains("failed to launch elevated helper installation"));

    // Ready on the third ping after the installation: found well inside the six seconds.
    const auto installed = [&]() -> QCoro::Task<bool> {
        ++installs;
        pingsUntilReady = 3;
        co_return true;
    };
    // Asked first: a refusal installs nothing, a consent installs.
    std::optional<bool> consent;
    HelperNotices asking;
    asking.confirmInstall = [&]() -> QCoro::Task<std::optional<bool>> { co_return consent; };
    EXPECT_EQ(resultOf(authorize(client, installed, asking)), AuthorizeCode::Declined);
    EXPECT_EQ(installs, 1);
    consent = true;
    EXPECT_EQ(resultOf(authorize(client, installed, asking)), AuthorizeCode::Success);
    EXPECT_TRUE(log.contains("helper service installation completed"));
    EXPECT_EQ(resultOf(authorize(client, installed, asking)), AuthorizeCode::None);
    EXPECT_EQ(installs, 2);

    HelperClientSetup broken = helper.setup();
    broken.readCoreSha256 = [] { return std::nullopt; };
    HelperClient corrupt(broken);
    std::vector<std::string> banners;
    const HelperNotices notices{[&](const std::string& text) { banners.push_back(text); },
                                [] { return std::string("reinstall"); },
                                {}};
    EXPECT_EQ(resultOf(authorize(corrupt, installed, notices)), AuthorizeCode::Error);
    EXPECT_EQ(banners, std::vector<std::string>{"reinstall"});
    EXPECT_EQ(installs, 2);
}

// A ping that answers ready is a running helper; else the owner's key the installation left
// tells an installed helper from none, and without the manifest no helper is usable at all.
TEST(HelperServiceState, TellsARunningHelperFromAnInstalledOneAndFromNone)
{
    FakeHelper ready;
    ready.on("/ping", reply(200, kHelperPath.toStdString(), "8", "text/plain"));
    FakeHelper silent;
    QTemporaryDir installed;
    ASSERT_TRUE(QDir(installed.path()).mkpath(QStringLiteral("Owner")));
    QFile key(installed.filePath(QStringLiteral("Owner/Key")));
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write(QByteArray(64, 'c'));
    key.close();
    QTemporaryDir none;
    HelperClientSetup withoutManifest = silent.setup();
    withoutManifest.readCoreSha256 = [] { return std::optional<std::string>(); };

    struct Case {
        const char* name;
        HelperClientSetup setup;
        const QTemporaryDir& root;
        HelperServiceState state;
    };
    const Case cases[] = {
        {"answering", ready.setup(), none, HelperServiceState::Running},
        {"installed, not answering", silent.setup(), installed, HelperServiceState::NotReady},
        {"never installed", silent.setup(), none, HelperServiceState::NotInstalled},
        {"no manifest", withoutManifest, installed, HelperServiceState::Unusable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        HelperClient client(c.setup);
        EXPECT_EQ(resultOf(helperServiceState(client, {c.root.path().toStdString(), 0})), c.state);
        EXPECT_TRUE(log.lines.empty()) << "asking for the state logs nothing";
    }
}

TEST(HelperAuthorization, InstallsTheHelperBesideTheApplicationOwnedByThisProcess)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the elevated start needs a process running as root here";
    QTemporaryDir application;
    const QString marker = application.filePath(QStringLiteral("installed"));
    const QString installer = application.filePath(QStringLiteral("OmbrelHelperService"));
    QFile script(installer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/installed.tmp\"\n"
                 "mv \"$(dirname \"$0\")/installed.tmp\" \"$(dirname \"$0\")/installed\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    FakeHelper helper;
    helper.on("/ping", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("x-pelaxon-helper-protocol", "8");
        response.status = QFile::exists(marker) ? 200 : 409;
        response.set_content(kHelperPath.toStdString(), "text/plain");
    });
    HelperClient client(helper.setup());
    EXPECT_EQ(resultOf(authorizeCore(client, application.path(), {})), AuthorizeCode::Success);
    QFile written(marker);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().trimmed(),
              "install --owner-pid " + QByteArray::number(QCoreApplication::applicationPid()));
}

} // namespace
} // namespace core
