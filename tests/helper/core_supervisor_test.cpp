#include "helper/src/service/hub/core_supervisor.h"

#include "helper/src/service/hub/helper_log.h"
#include "tests/helper/helper_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace helper {
namespace {

using helper_test::coreAddress;
using helper_test::corePipePath;
using helper_test::processExists;
using helper_test::ScopedCoreMode;
using helper_test::sessionId;
using helper_test::waitUntil;

nlohmann::json bodyOf(const HelperReply& reply)
{
    return nlohmann::json::parse(reply.body);
}

bool logHas(const HelperLog& log, const std::string& line)
{
    const auto lines = log.snapshot();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The rest of the first line of the log that starts with `prefix`.
std::optional<std::string> logLineAfter(const HelperLog& log, const std::string& prefix)
{
    for (const auto& line : log.snapshot()) {
        if (line.starts_with(prefix))
            return line.substr(prefix.size());
    }
    return std::nullopt;
}

class CoreSupervisorTest : public testing::Test {
protected:
    CoreImage imageIn(const std::filesystem::path& folder, std::string digest)
    {
        return {[folder] { return folder / "OmbrelHelperService"; }, std::move(digest)};
    }

    HelperLog m_log;
    CoreSupervisor m_supervisor{
        imageIn(helper_test::fakeBinDirectory(), helper_test::fakeCoreSha256()),
        helper_test::ownAccountSid(), m_log};
};

TEST_F(CoreSupervisorTest, StartsAVerifiedCoreAndStopsItForItsSession)
{
    const auto reply = m_supervisor.handleStart(coreAddress('a'), sessionId('b'));
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto body = bodyOf(reply);
    EXPECT_EQ(body["sessionId"], sessionId('b'));
    const int pid = body["pid"].get<int>();
    EXPECT_EQ(reply.body,
              R"({"sessionId":")" + sessionId('b') + R"(","pid":)" + std::to_string(pid) + "}");
    EXPECT_TRUE(processExists(pid));
    // The core is told a path that leads to the socket checked, whatever its name leads to.
    std::string target;
    EXPECT_TRUE(waitUntil([&] {
        target = logLineAfter(m_log, "core listening on ").value_or("");
        return !target.empty();
    }));
    struct stat reached {};
    struct stat checked {};
    EXPECT_EQ(::stat(target.c_str(), &reached), 0) << target;
    ASSERT_EQ(::stat(corePipePath('a').c_str(), &checked), 0);
    EXPECT_EQ(reached.st_ino, checked.st_ino);

    const auto other = m_supervisor.handleStop(sessionId('c'));
    EXPECT_EQ(other.status, 409);
    EXPECT_EQ(other.body, R"({"sessionId":")" + sessionId('c') +
                              R"(","stopped":false,"reason":"sessionMismatch"})");
    EXPECT_TRUE(processExists(pid));

    const auto stopped = m_supervisor.handleStop(sessionId('b'));
    EXPECT_EQ(stopped.status, 200);
    EXPECT_EQ(stopped.body, R"({"sessionId":")" + sessionId('b') + R"(","stopped":true})");
    EXPECT_FALSE(processExists(pid));

    const auto again = m_supervisor.handleStop(sessionId('b'));
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(bodyOf(again)["reason"], "notRunning");
    // Ending a core on request is not an exit "on its own".
    const auto lines = m_log.snapshot();
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Core exited on its own");
    }));
}

TEST_F(CoreSupervisorTest, AStartReplacesTheCoreOfAnotherSession)
{
    const auto first = m_supervisor.handleStart(coreAddress('1'), sessionId('1'));
    ASSERT_EQ(first.status, 200);
    const int firstPid = bodyOf(first)["pid"].get<int>();
    // The session id need not match the digits of the address.
    const auto second = m_supervisor.handleStart(coreAddress('1'), sessionId('2'));
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(bodyOf(second)["sessionId"], sessionId('2'));
    EXPECT_FALSE(processExists(firstPid));
    EXPECT_TRUE(processExists(bodyOf(second)["pid"].get<int>()));
}

TEST_F(CoreSupervisorTest, RefusesMalformedAddressesAndSessionIds)
{
    const std::string prefix = R"(\\.\pipe\PelaxonCore_)";
    struct Case {
        const char* name;
        std::string address;
        std::string session;
        const char* message;
    };
    const Case cases[] = {
        {"upper-case digit in address", prefix + std::string(31, 'a') + "A", sessionId('a'),
         "invalid Core address"},
        {"52 characters", prefix + std::string(31, 'a'), sessionId('a'), "invalid Core address"},
        {"54 characters", prefix + std::string(33, 'a'), sessionId('a'), "invalid Core address"},
        {"other prefix", R"(\\.\pipe\OtherCore_)" + std::string(34, 'a'), sessionId('a'),
         "invalid Core address"},
        {"31-digit session", coreAddress('a'), std::string(31, 'a'), "invalid Core session ID"},
        {"33-digit session", coreAddress('a'), std::string(33, 'a'), "invalid Core session ID"},
        {"upper-case session", coreAddress('a'), std::string(32, 'A'), "invalid Core session ID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = m_supervisor.handleStart(c.address, c.session);
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(reply.body,
                  std::string(R"({"code":"invalidRequest","message":")") + c.message + "\"}");
    }
    EXPECT_EQ(m_supervisor.handleStop("x").status, 400);
    EXPECT_TRUE(m_log.snapshot().empty());
    EXPECT_FALSE(m_supervisor.managedPid());
}

// A socket at `path` with a listener, from this process; removed when it goes.
class Listener final {
public:
    explicit Listener(std::string path)
        : m_path(std::move(path)), m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        m_path.copy(address.sun_path, sizeof address.sun_path - 1);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_fd, 1);
    }
    ~Listener()
    {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    std::string m_path;
    int m_fd;
};

TEST_F(CoreSupervisorTest, StartsACoreOnlyTowardsAPipeTheOwnerListensOnInTheOwnersFolder)
{
    const std::string unheard = helper_test::unheardAddress('e');
    // Where the pipe of the address was once looked for, open to any account.
    Listener shared("/tmp/" + unheard.substr(unheard.rfind('\\') + 1) + ".sock");
    const std::string foreign = coreAddress('f');
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(corePipePath('f').c_str(), 65534, 65534), 0);
    }
    struct Case {
        const char* name;
        std::string address;
        std::string owner;
        std::string message;
    };
    const std::string own = helper_test::ownAccountSid();
    const Case cases[] = {
        {"nothing listening in the owner's folder", unheard, own,
         "no Core pipe of the owner at " + corePipePath('e')},
        {"a socket of another account", root ? foreign : unheard, own,
         "no Core pipe of the owner at " + corePipePath(root ? 'f' : 'e')},
        {"another owner, whose folder is not there", coreAddress('a'),
         "S-1-22-1-" + std::to_string(::geteuid() + 1), "Core pipe folder "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoreSupervisor supervisor(
            imageIn(helper_test::fakeBinDirectory(), helper_test::fakeCoreSha256()), c.owner,
            m_log);
        const auto reply = supervisor.handleStart(c.address, sessionId('a'));
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(bodyOf(reply)["code"], "invalidRequest");
        EXPECT_TRUE(bodyOf(reply)["message"].get<std::string>().starts_with(c.message))
            << reply.body;
        EXPECT_FALSE(supervisor.managedPid());
    }
}

TEST_F(CoreSupervisorTest, ACoreReachesTheCheckedSocketWhateverTakesItsNameAfterTheCheck)
{
    const std::string address = helper_test::unheardAddress('9');
    const std::string checked = corePipePath('9');
    ::mkdir(helper_test::runtimeFolder().c_str(), 0700);
    Listener owners(checked);
    // Another socket (another account's, in an attack) and a link to it.
    const std::string other =
        helper_test::runtimeFolder() + "/other-" + std::to_string(::getpid()) + ".sock";
    Listener others(other);
    const std::string link = checked + ".link";
    ASSERT_EQ(::symlink(other.c_str(), link.c_str()), 0);

    const ScopedCoreMode mode("connect-on-signal");
    const auto reply = m_supervisor.handleStart(address, sessionId('9'));
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_TRUE(waitUntil([&] { return logHas(m_log, "core waiting"); }));
    // After the check and before the core connects, the link takes the socket's name.
    ASSERT_EQ(::rename(link.c_str(), checked.c_str()), 0);
    ASSERT_EQ(::kill(bodyOf(reply)["pid"].get<int>(), SIGUSR1), 0);

    ASSERT_TRUE(waitUntil([&] { return logLineAfter(m_log, "core reached ").has_value(); }));
    EXPECT_EQ(logLineAfter(m_log, "core reached "), checked);
    EXPECT_EQ(m_supervisor.handleStop(sessionId('9')).status, 200);
}

TEST_F(CoreSupervisorTest, RefusesACoreThatIsNotTheReleasedOne)
{
    helper_test::ScratchDirectory scratch;
    struct Case {
        const char* name;
        CoreImage image;
        std::string message;
    };
    const Case cases[] = {
        {"digest differs", imageIn(helper_test::fakeBinDirectory(), std::string(64, '0')),
         "Core executable SHA256 mismatch"},
        {"digest in upper case",
         imageIn(helper_test::fakeBinDirectory(),
                 [] {
                     auto digest = helper_test::fakeCoreSha256();
                     std::transform(digest.begin(), digest.end(), digest.begin(), ::toupper);
                     return digest;
                 }()),
         "Core executable SHA256 mismatch"},
        {"core missing", imageIn(scratch.path(), helper_test::fakeCoreSha256()),
         "No such file or directory (os error 2)"},
        {"helper path without folder",
         CoreImage{[] { return std::filesystem::path("OmbrelHelperService"); },
                   helper_test::fakeCoreSha256()},
         "helper executable has no parent directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoreSupervisor supervisor(c.image, helper_test::ownAccountSid(), m_log);
        const auto reply = supervisor.handleStart(coreAddress('a'), sessionId('a'));
        EXPECT_EQ(reply.status, 409);
        EXPECT_EQ(reply.body,
                  R"({"code":"coreVerificationFailed","message":")" + c.message + "\"}");
        EXPECT_FALSE(supervisor.managedPid());
    }
    EXPECT_TRUE(m_log.snapshot().empty());
}

TEST_F(CoreSupervisorTest, RefusesACoreThatOtherAccountsCouldReplace)
{
    helper_test::ScratchDirectory scratch;
    std::filesystem::copy_file(helper_test::fakeCorePath(), scratch.path() / "OmbrelCore");
    CoreSupervisor supervisor(imageIn(scratch.path(), helper_test::fakeCoreSha256()),
                              helper_test::ownAccountSid(), m_log);
    ASSERT_EQ(supervisor.handleStart(coreAddress('a'), sessionId('a')).status, 200);
    ASSERT_EQ(supervisor.handleStop(sessionId('a')).status, 200);

    struct Case {
        const char* name;
        std::filesystem::path path;
        std::filesystem::perms mode;
        bool refused;
    };
    const Case cases[] = {
        {"world-writable file", scratch.path() / "OmbrelCore", std::filesystem::perms(0757), true},
        {"group-writable folder", scratch.path(), std::filesystem::perms(0775), true},
        // Others cannot rename or remove what they do not own in a sticky folder.
        {"sticky world-writable folder", scratch.path(), std::filesystem::perms(01777), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = std::filesystem::status(c.path).permissions();
        std::filesystem::permissions(c.path, c.mode);
        const auto reply = supervisor.handleStart(coreAddress('a'), sessionId('a'));
        std::filesystem::permissions(c.path, before);
        if (!c.refused) {
            EXPECT_EQ(reply.status, 200);
            continue;
        }
        EXPECT_EQ(reply.status, 409);
        EXPECT_EQ(bodyOf(reply)["message"],
                  "Core location can be changed by non-administrators: " + c.path.string());
    }
}

TEST_F(CoreSupervisorTest, LogsTheCoresOutputAndItsExitOnItsOwn)
{
    const ScopedCoreMode mode("mixed-output");
    const auto reply = m_supervisor.handleStart(coreAddress('a'), sessionId('a'));
    ASSERT_EQ(reply.status, 200);
    ASSERT_TRUE(waitUntil([&] { return !m_supervisor.managedPid(); }));
    EXPECT_EQ(m_log.snapshot(),
              (std::vector<std::string>{"first", "", "bad \xef\xbf\xbd\xef\xbf\xbd bytes",
                                        "carriage\rinside", "no newline at the end",
                                        "Core exited on its own: exit code: 3"}));
    EXPECT_EQ(bodyOf(m_supervisor.handleStop(sessionId('a')))["reason"], "notRunning");
}

TEST_F(CoreSupervisorTest, SeesAnExitWhileAChildStillHoldsTheOutput)
{
    const ScopedCoreMode mode("leave-child");
    ASSERT_EQ(m_supervisor.handleStart(coreAddress('a'), sessionId('a')).status, 200);
    EXPECT_TRUE(waitUntil([&] { return !m_supervisor.managedPid(); }));
    EXPECT_TRUE(logHas(m_log, "Core exited on its own: exit code: 0"));
}

TEST_F(CoreSupervisorTest, KeepsACoreThatClosesItsOutputButRuns)
{
    const ScopedCoreMode mode("close-stderr");
    const auto reply = m_supervisor.handleStart(coreAddress('a'), sessionId('a'));
    ASSERT_EQ(reply.status, 200);
    const int pid = bodyOf(reply)["pid"].get<int>();
    EXPECT_FALSE(
        waitUntil([&] { return !m_supervisor.managedPid(); }, std::chrono::milliseconds(300)));
    EXPECT_TRUE(processExists(pid));
    EXPECT_EQ(m_supervisor.handleStop(sessionId('a')).status, 200);
    EXPECT_TRUE(m_log.snapshot().empty());
}

TEST_F(CoreSupervisorTest, HelperLogKeepsTheNewestHundredLines)
{
    HelperLog log;
    for (int i = 0; i < 150; ++i)
        log.push("line " + std::to_string(i));
    const auto lines = log.snapshot();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "line 50");
    EXPECT_EQ(lines.back(), "line 149");
}

} // namespace
} // namespace helper
