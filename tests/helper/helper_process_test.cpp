#include "helper/src/platform/linux/service_status_file.h"
#include "tests/helper/helper_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace helper {
namespace {

using helper_test::request;
using helper_test::waitUntil;

struct Finished {
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
};

std::string readAll(int fd)
{
    std::string text;
    char chunk[1024];
    for (ssize_t count; (count = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(count));
    ::close(fd);
    return text;
}

// Starts the test build of the helper (whose built-in digest is the fake core's).
pid_t spawnHelper(const std::vector<std::string>& arguments, int* out = nullptr, int* err = nullptr)
{
    std::vector<std::string> argv{helper_test::testHelperPath().string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (auto& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out != nullptr && err != nullptr) {
        EXPECT_EQ(::pipe2(outPipe, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(errPipe, O_CLOEXEC), 0);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    }
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    if (out != nullptr && err != nullptr) {
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        *out = outPipe[0];
        *err = errPipe[0];
    }
    return pid;
}

Finished runHelper(const std::vector<std::string>& arguments)
{
    int out = -1;
    int err = -1;
    const pid_t pid = spawnHelper(arguments, &out, &err);
    Finished finished;
    finished.standardOutput = readAll(out);
    finished.standardError = readAll(err);
    int status = 0;
    ::waitpid(pid, &status, 0);
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

// A helper started for a test; killed on the way out if the test ends early.
class SpawnedHelper final {
public:
    explicit SpawnedHelper(const std::vector<std::string>& arguments)
        : m_pid(spawnHelper(arguments))
    {}
    ~SpawnedHelper()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    SpawnedHelper(const SpawnedHelper&) = delete;
    SpawnedHelper& operator=(const SpawnedHelper&) = delete;

    [[nodiscard]] pid_t pid() const { return m_pid; }
    // Sends `signal` and returns the wait status of the helper's end.
    int end(int signal)
    {
        ::kill(m_pid, signal);
        int status = 0;
        ::waitpid(std::exchange(m_pid, -1), &status, 0);
        return status;
    }

private:
    pid_t m_pid;
};

pid_t exitedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

int startCore(std::uint16_t port)
{
    const std::string body = nlohmann::json{{"address", helper_test::coreAddress('c')},
                                            {"sessionId", helper_test::sessionId('c')}}
                                 .dump();
    const auto reply = helper_test::exchange(port, request("POST", "/start", body));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.status == 200 ? nlohmann::json::parse(reply.body)["pid"].get<int>() : -1;
}

TEST(HelperProgram, PrintsCommandLineFailuresExactly)
{
    const pid_t gone = exitedProcessId();
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {"no arguments",
         {},
         "Error: the helper service was registered without an owner; reinstall it\n"},
        {"zero", {"install", "--owner-pid", "0"}, "Error: --owner-pid is not a process ID\n"},
        {"negative", {"install", "--owner-pid", "-5"}, "Error: --owner-pid is not a process ID\n"},
        {"too large",
         {"install", "--owner-pid", "4294967296"},
         "Error: --owner-pid is not a process ID\n"},
        {"lone plus", {"install", "--owner-pid", "+"}, "Error: --owner-pid is not a process ID\n"},
        {"bad sid", {"--owner-sid", "S-1-"}, "Error: --owner-sid is not a SID\n"},
        {"exited owner, with plus and zeros",
         {"install", "--owner-pid", "+00" + std::to_string(gone)},
         "Error: read the account of process " + std::to_string(gone) +
             "\n\nCaused by:\n    No such file or directory (os error 2)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto finished = runHelper(c.arguments);
        EXPECT_EQ(finished.exitCode, 1);
        EXPECT_EQ(finished.standardError, c.error);
        EXPECT_EQ(finished.standardOutput, "");
    }
}

TEST(HelperProgram, TheCoreDiesWithAKilledHelper)
{
    helper_test::ScopedServiceRoot root;
    SpawnedHelper service({"--owner-sid", helper_test::ownAccountSid()});
    ASSERT_TRUE(waitUntil([&] { return root.publishedPort().has_value(); }));
    const int core = startCore(*root.publishedPort());
    ASSERT_GT(core, 0);
    ASSERT_TRUE(helper_test::processExists(core));

    service.end(SIGKILL);
    EXPECT_TRUE(
        waitUntil([&] { return !helper_test::processExists(core); }, std::chrono::seconds(1)));
}

TEST(HelperProgram, StopsOnSigtermLikeOnAStopControl)
{
    helper_test::ScopedServiceRoot root;
    SpawnedHelper service({"--owner-sid", helper_test::ownAccountSid()});
    ASSERT_TRUE(waitUntil([&] {
        const auto status = readServiceStatus();
        return status && status->state == ServiceState::Running;
    }));
    ASSERT_TRUE(root.publishedPort());
    const int core = startCore(*root.publishedPort());

    const int status = service.end(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(root.publishedPort());
    EXPECT_FALSE(helper_test::processExists(core));
    const auto recorded = readServiceStatus();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->state, ServiceState::Stopped);
    EXPECT_EQ(recorded->exitCode, 0u);
}

TEST(HelperProgram, InstallsRunsAndUninstallsTheDaemon)
{
    helper_test::ScopedServiceRoot root;
    EXPECT_EQ(runHelper({"uninstall"}).exitCode, 0);

    // Whatever happens below, no daemon outlives the test.
    struct Uninstall {
        ~Uninstall() { (void)runHelper({"uninstall"}); }
    } uninstall;
    const auto installed = runHelper({"install", "--owner-pid", std::to_string(::getpid())});
    ASSERT_EQ(installed.exitCode, 0) << installed.standardError;
    EXPECT_EQ(installed.standardError, "");
    ASSERT_TRUE(root.publishedPort());
    const auto firstDaemon = readServiceStatus()->pid;

    const auto ping = helper_test::exchange(
        *root.publishedPort(), request("GET", "/ping?coreSha256=" + helper_test::fakeCoreSha256()));
    EXPECT_EQ(ping.status, 200);
    EXPECT_EQ(ping.body, helper_test::testHelperPath().string());
    const int core = startCore(*root.publishedPort());

    // Installing again replaces the running service.
    ASSERT_EQ(runHelper({"install", "--owner-pid", std::to_string(::getpid())}).exitCode, 0);
    const auto secondDaemon = readServiceStatus()->pid;
    EXPECT_NE(secondDaemon, firstDaemon);
    EXPECT_FALSE(helper_test::processExists(firstDaemon));
    EXPECT_FALSE(helper_test::processExists(core));

    const auto removed = runHelper({"uninstall"});
    EXPECT_EQ(removed.exitCode, 0);
    EXPECT_EQ(removed.standardError, "");
    EXPECT_FALSE(root.publishedPort());
    EXPECT_FALSE(std::filesystem::exists(root.path() / "service"));
    EXPECT_TRUE(waitUntil([&] { return !helper_test::processExists(secondDaemon); }));
}

} // namespace
} // namespace helper
