/*
 * Runs the built helper as a separate process and checks what it leaves behind: exit codes,
 * printed errors, the status record, key files, descriptors and the core it starts. Short commands
 * go through runHelper(), which captures the output and waits for the end; services go through
 * SpawnedHelper, which a test ends with a signal. Each service test first sets up a
 * ScopedServiceRoot, then starts the helper and waits for its port or status before it sends
 * requests. startCore() gives the pid used to see whether the core ended with its helper.
 */
#include "helper/src/platform/linux/service_status_file.h"
#include "tests/helper/helper_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. Passing it to posix_spawn gives the helper the
// environment the test has at that moment.
extern char** environ;

namespace helper {
namespace {

using helper_test::request;
using helper_test::waitUntil;

// An exit code of -1 means that the process did not exit by itself, for instance because a signal
// killed it.
struct Finished {
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
};

// Takes ownership of the descriptor and closes it. A pipe reports its end only after the last
// write end is closed, in whichever process that is.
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
    // The pointers lead into the strings of argv, so argv must be complete before they are taken
    // and must outlive the spawn.
    std::vector<char*> pointers;
    for (auto& argument : argv)
        pointers.push_back(argument.data());
    // The argument list of an exec ends with a null pointer.
    pointers.push_back(nullptr);

    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output is captured only if both pointers are given; otherwise the helper writes to the
    // test's own streams. The pipe ends are close-on-exec, but the copies made by dup2 are not, so
    // the helper keeps just its standard streams.
    if (out != nullptr && err != nullptr) {
        EXPECT_EQ(::pipe2(outPipe, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(errPipe, O_CLOEXEC), 0);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    }
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or readAll() would wait forever for the end of the
    // output.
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
    // The reads end once nobody holds the write ends any longer. After an install, that includes
    // the daemon, which must have let go of them.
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
    // Two copies would kill and reap the same pid.
    SpawnedHelper(const SpawnedHelper&) = delete;
    SpawnedHelper& operator=(const SpawnedHelper&) = delete;

    [[nodiscard]] pid_t pid() const { return m_pid; }
    // Sends `signal` and returns the wait status of the helper's end.
    int end(int signal)
    {
        ::kill(m_pid, signal);
        // The wait below also sets m_pid to -1, so the destructor neither signals nor waits for a
        // pid that is already reaped and may belong to another process.
        int status = 0;
        ::waitpid(std::exchange(m_pid, -1), &status, 0);
        return status;
    }

private:
    pid_t m_pid;
};

// Gives a pid that was real a moment ago but has no process now. The wait matters: until it is
// reaped, an ended child still has its entry under /proc.
pid_t exitedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

int startCore(std::uint16_t port, const std::string& key = helper_test::testOwnerKey())
{
    const std::string body = nlohmann::json{{"address", helper_test::coreAddress('c')},
                                            {"sessionId", helper_test::sessionId('c')}}
                                 .dump();
    const auto reply = helper_test::exchange(
        port, helper_test::withOwnerKey(request("POST", "/start", body), key));
    // Not an ASSERT, because those work only in functions that return void. Callers get -1 on
    // failure.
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
    // 4294967296 is 2^32, one more than 32 bits can hold. The last case shows that a plus and
    // leading zeros are accepted: +00 before the pid gets past the parser, and the error prints
    // the plain number.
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
    root.storeServiceKey();
    SpawnedHelper service({"--owner-sid", helper_test::ownAccountSid()});
    ASSERT_TRUE(waitUntil([&] { return root.publishedPort().has_value(); }));
    const int core = startCore(*root.publishedPort());
    ASSERT_GT(core, 0);
    ASSERT_TRUE(helper_test::processExists(core));

    // SIGKILL cannot be caught, so the helper gets no chance to stop its core; the core has to go
    // without any help from it.
    service.end(SIGKILL);
    EXPECT_TRUE(
        waitUntil([&] { return !helper_test::processExists(core); }, std::chrono::seconds(1)));
}

TEST(HelperProgram, NeitherTheDaemonNorItsCoreKeepsAnInheritedDescriptor)
{
    helper_test::ScopedServiceRoot root;
    root.storeServiceKey();
    // Left open across exec on purpose, as a careless installer would.
    int inherited[2];
    ASSERT_EQ(::pipe(inherited), 0);
    // Reads what a descriptor of a process points to. With the error argument, a descriptor closed
    // in the meantime gives an empty path instead of an exception.
    const auto linkOf = [](int pid, int fd) {
        std::error_code error;
        return std::filesystem::read_symlink(
            "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), error);
    };
    // Taken while the pipe is still open here. The link names the pipe itself, so it can be
    // recognised under any descriptor number in the other process.
    const auto pipeName = linkOf(::getpid(), inherited[0]);
    SpawnedHelper service({"--owner-sid", helper_test::ownAccountSid()});
    ::close(inherited[0]);
    ::close(inherited[1]);
    ASSERT_TRUE(waitUntil([&] { return root.publishedPort().has_value(); }));
    for (const int fd : helper_test::openDescriptors(service.pid()))
        EXPECT_NE(linkOf(service.pid(), fd), pipeName) << fd;

    const int core = startCore(*root.publishedPort());
    ASSERT_GT(core, 0);
    // The core's loader opens its libraries for a moment; an inherited descriptor would stay.
    EXPECT_TRUE(waitUntil(
        [&] {
            // The list must be exactly the three standard streams, so any leftover descriptor
            // fails, not just the pipe.
            return helper_test::openDescriptors(core) == std::vector<int>{0, 1, 2};
        },
        std::chrono::seconds(2)));
}

TEST(HelperProgram, StopsOnSigtermLikeOnAStopControl)
{
    helper_test::ScopedServiceRoot root;
    root.storeServiceKey();
    SpawnedHelper service({"--owner-sid", helper_test::ownAccountSid()});
    // Waits for the status record rather than the port, so the signal meets a service that has
    // reported itself running.
    ASSERT_TRUE(waitUntil([&] {
        const auto status = readServiceStatus();
        return status && status->state == ServiceState::Running;
    }));
    ASSERT_TRUE(root.publishedPort());
    const int core = startCore(*root.publishedPort());

    // end() returns after the helper is gone, so the checks below see its final state and need no
    // polling.
    const int status = service.end(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(root.publishedPort());
    EXPECT_FALSE(helper_test::processExists(core));
    // The record outlives the process and must show a regular stop, not the last running state.
    const auto recorded = readServiceStatus();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->state, ServiceState::Stopped);
    EXPECT_EQ(recorded->exitCode, 0u);
}

TEST(HelperProgram, InstallsRunsAndUninstallsTheDaemon)
{
    helper_test::ScopedServiceRoot root;
    // Uninstalling when nothing is installed counts as success.
    EXPECT_EQ(runHelper({"uninstall"}).exitCode, 0);

    // Whatever happens below, no daemon outlives the test.
    struct Uninstall {
        // Declared after root, so it is destroyed first and the uninstall still finds the service
        // root in place.
        ~Uninstall() { (void)runHelper({"uninstall"}); }
    } uninstall;
    const auto installed = runHelper({"install", "--owner-pid", std::to_string(::getpid())});
    ASSERT_EQ(installed.exitCode, 0) << installed.standardError;
    EXPECT_EQ(installed.standardError, "");
    ASSERT_TRUE(root.publishedPort());
    // Kept to tell the first daemon from the one that the second install starts.
    const auto firstDaemon = readServiceStatus()->pid;

    // The owner's key: only the owner may read it, and the service keeps a copy of its own.
    const auto ownerFolder = root.path() / "Owner";
    const auto keyFile = ownerFolder / "Key";
    // lstat does not follow links, so a symbolic link in place of the file would show its own
    // mode. The mask drops the file type and keeps the permission and special bits.
    const auto modeOf = [](const std::filesystem::path& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        EXPECT_EQ(status.st_uid, ::geteuid()) << path;
        return status.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(ownerFolder), 0700u);
    EXPECT_EQ(modeOf(keyFile), 0400u);
    EXPECT_EQ(modeOf(root.path() / "ServiceKey"), 0600u);
    const auto readKey = [&] {
        std::string key;
        std::ifstream(keyFile) >> key;
        return key;
    };
    const std::string firstKey = readKey();
    // Fatal, since an unreadable file would give an empty key and make the later comparisons
    // meaningless.
    ASSERT_EQ(firstKey.size(), 64u);

    const std::string ping = request("GET", "/ping?coreSha256=" + helper_test::fakeCoreSha256());
    const auto answered =
        helper_test::exchange(*root.publishedPort(), helper_test::withOwnerKey(ping, firstKey));
    EXPECT_EQ(answered.status, 200);
    EXPECT_EQ(answered.body, helper_test::testHelperPath().string());
    // The same ping without the key gets no reply, so the 200 above was due to the installed key.
    EXPECT_TRUE(helper_test::exchange(*root.publishedPort(), ping).noReply);
    // Leaves a core running, so that the second install has one to clear away.
    const int core = startCore(*root.publishedPort(), firstKey);

    // Installing again replaces the running service and its key.
    ASSERT_EQ(runHelper({"install", "--owner-pid", std::to_string(::getpid())}).exitCode, 0);
    const auto secondDaemon = readServiceStatus()->pid;
    EXPECT_NE(secondDaemon, firstDaemon);
    EXPECT_FALSE(helper_test::processExists(firstDaemon));
    EXPECT_FALSE(helper_test::processExists(core));
    EXPECT_NE(readKey(), firstKey);
    // The old key must stop working at the new service, not merely be replaced in the file.
    EXPECT_TRUE(
        helper_test::exchange(*root.publishedPort(), helper_test::withOwnerKey(ping, firstKey))
            .noReply);

    const auto removed = runHelper({"uninstall"});
    EXPECT_EQ(removed.exitCode, 0);
    EXPECT_EQ(removed.standardError, "");
    EXPECT_FALSE(root.publishedPort());
    EXPECT_FALSE(std::filesystem::exists(root.path() / "service"));
    EXPECT_FALSE(std::filesystem::exists(keyFile));
    EXPECT_FALSE(std::filesystem::exists(root.path() / "ServiceKey"));
    // Polled, because the daemon may need a moment to disappear after the uninstall command has
    // returned.
    EXPECT_TRUE(waitUntil([&] { return !helper_test::processExists(secondDaemon); }));
}

} // namespace
} // namespace helper
