#include "app/core/native/ipc_server.h"

#include "app/core/pipe_address.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace core {
namespace {

#ifndef _WIN32

// An address of this process alone: its pid first, then `digit`.
QString pipeFolderTestAddress(char digit)
{
    char pid[9];
    std::snprintf(pid, sizeof pid, "%08x", static_cast<unsigned>(::getpid()));
    return QStringLiteral(R"(\\.\pipe\PelaxonCore_)") + QString::fromLatin1(pid) +
           QString(24, QLatin1Char(digit));
}

constexpr const char* kPrivateTmpVariable = "PELAXON_TEST_PRIVATE_TMP";
// The child's exit status once its checks passed; gtest's own 0 would also follow a filter that
// matched nothing.
constexpr int kPrivateTmpChildPassed = 42;

// Runs the test `name` of this program again in a child with a /tmp of its own, where it may
// take names that the machine's other processes use. Its exit status, or none when the system
// gives no process a /tmp of its own.
std::optional<int> runWithPrivateTmp(const std::string& name)
{
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + name;
    std::vector<char*> argv{program.data(), filter.data(), nullptr};
    std::string marker = std::string(kPrivateTmpVariable) + "=1";
    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment.push_back(*variable);
    environment.push_back(marker.data());
    environment.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only system calls between fork and exec: the test process has threads.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0)
            ::_exit(77);
        ::execve(argv[0], argv.data(), environment.data());
        ::_exit(78);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 77)
        return std::nullopt;
    return WEXITSTATUS(status);
}

TEST(PipeFolder, AnotherAccountTakingTheSharedFolderFirstDoesNotKeepThePipeAway)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a folder of another account needs root";
    const auto status =
        runWithPrivateTmp("PipeFolder.ChildBindsThoughAnotherAccountTookTheSharedFolder");
    if (!status)
        GTEST_SKIP() << "no process may have a /tmp of its own here";
    EXPECT_EQ(*status, kPrivateTmpChildPassed);
}

TEST(PipeFolder, ChildBindsThoughAnotherAccountTookTheSharedFolder)
{
    if (std::getenv(kPrivateTmpVariable) == nullptr)
        GTEST_SKIP() << "runs as the child of the test above";
    // Where the system keeps no runtime folder for the account, "/tmp/pelaxon-<uid>" was the
    // place; another account made it first.
    const std::string shared = "/tmp/pelaxon-" + std::to_string(::geteuid());
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chown(shared.c_str(), 65534, 65534), 0);

    const QString address = pipeFolderTestAddress('d');
    try {
        const auto server = IpcServer::bind(address);
        EXPECT_TRUE(QFileInfo::exists(localSocketPath(address)));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_FALSE(localSocketPath(address).startsWith(QString::fromStdString(shared)));
    std::_Exit(::testing::Test::HasFailure() ? 1 : kPrivateTmpChildPassed);
}

#endif

} // namespace
} // namespace core
