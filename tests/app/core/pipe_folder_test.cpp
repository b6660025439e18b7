#include "app/core/native/pipe_folder.h"

#include "app/core/native/ipc_server.h"
#include "app/core/pipe_address.h"
#include "app/models/record/coded_failure.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// A socket file nothing listens on, as a run that ended abnormally leaves it.
void leaveAbandonedSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        ADD_FAILURE() << "no socket at " << path << ": " << std::strerror(errno);
    ::close(fd);
}

// A process of its own listening on `path` until this ends; made only once it listens.
class ListenerProcess final {
public:
    explicit ListenerProcess(const std::string& path)
    {
        int ready[2] = {-1, -1};
        int hold[2] = {-1, -1};
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(hold, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipes: " << std::strerror(errno);
            return;
        }
        m_child = ::fork();
        if (m_child == 0) {
            // Only system calls between fork and _exit: the test process has threads.
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            path.copy(address.sun_path, sizeof address.sun_path - 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool listening =
                fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                ::listen(fd, 1) == 0;
            const char state = listening ? 'y' : 'n';
            ::close(hold[1]);
            (void)!::write(ready[1], &state, 1);
            char end = 0;
            (void)!::read(hold[0], &end, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        m_hold = hold[1];
        char state = 0;
        EXPECT_EQ(::read(ready[0], &state, 1), 1);
        EXPECT_EQ(state, 'y') << "the other process does not listen on " << path;
        ::close(ready[0]);
    }
    ~ListenerProcess()
    {
        // Closing the pipe it reads ends it.
        ::close(m_hold);
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }
    ListenerProcess(const ListenerProcess&) = delete;
    ListenerProcess& operator=(const ListenerProcess&) = delete;

private:
    pid_t m_child = -1;
    int m_hold = -1;
};

TEST(PipeFolder, RemovesOnlyCorePipesOfThisAccountThatNothingListensOn)
{
    // Under /tmp, since a socket's path is short.
    QTemporaryDir temporary(QStringLiteral("/tmp/pipe_folder_test-XXXXXX"));
    ASSERT_TRUE(temporary.isValid());
    const std::string folder = temporary.path().toStdString();
    const auto pipe = [&](char digit) {
        return folder + "/PelaxonCore_" + std::string(32, digit) + ".sock";
    };

    struct Case {
        const char* name;
        std::string path;
        bool kept;
    };
    std::vector<Case> cases{
        {"abandoned", pipe('a'), false},
        {"listened on by a server of this process", pipe('b'), true},
        {"listened on by another process", pipe('c'), true},
        {"a regular file of the name", pipe('e'), true},
        {"a link of the name to an abandoned socket", pipe('f'), true},
        {"the link's abandoned target, not of the name", folder + "/target.sock", true},
        {"of an upper-case name", pipe('A'), true},
        {"of a longer name", folder + "/PelaxonCore_" + std::string(33, '1') + ".sock", true},
    };
    leaveAbandonedSocket(pipe('a'));
    QLocalServer server;
    // The application's own server binds under another name first and renames the file.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(server.listen(QString::fromStdString(pipe('b'))))
        << server.errorString().toStdString();
    const ListenerProcess other(pipe('c'));
    std::ofstream(pipe('e')) << "not a socket";
    leaveAbandonedSocket(folder + "/target.sock");
    ASSERT_EQ(::symlink((folder + "/target.sock").c_str(), pipe('f').c_str()), 0);
    leaveAbandonedSocket(pipe('A'));
    leaveAbandonedSocket(folder + "/PelaxonCore_" + std::string(33, '1') + ".sock");
    // Only root can give a file to another account.
    if (::geteuid() == 0) {
        leaveAbandonedSocket(pipe('9'));
        ASSERT_EQ(::lchown(pipe('9').c_str(), 65534, 65534), 0);
        cases.push_back({"of another account", pipe('9'), true});
    }

    EXPECT_EQ(removeAbandonedPipes(temporary.path()), 1);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        struct stat status {};
        EXPECT_EQ(::lstat(row.path.c_str(), &status) == 0, row.kept);
    }
}

TEST(PipeFolder, RemovesNothingFromAFolderOthersMayWrite)
{
    QTemporaryDir temporary(QStringLiteral("/tmp/pipe_folder_test-XXXXXX"));
    ASSERT_TRUE(temporary.isValid());
    const std::string abandoned =
        temporary.path().toStdString() + "/PelaxonCore_" + std::string(32, 'a') + ".sock";
    leaveAbandonedSocket(abandoned);
    ASSERT_EQ(::chmod(temporary.path().toLocal8Bit().constData(), 0777), 0);

    EXPECT_EQ(removeAbandonedPipes(temporary.path()), 0);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(abandoned)));
}

// Beside other accounts (a parent like /tmp) only a folder of this account with mode 0700 is
// used as it is found; in a parent of the account's alone an open folder of its own is closed.
TEST(PipeFolder, UsesAFolderFoundBesideOtherAccountsOnlyWhenItIsClosed)
{
    enum class Found { Nothing, Folder, LinkToClosedFolder };
    struct Case {
        const char* name;
        bool sharedParent;
        Found found;
        mode_t foundMode;
        bool refused;
        mode_t mode;
    };
    const Case cases[] = {
        {"a missing folder is made closed", true, Found::Nothing, 0, false, 0700},
        {"a closed folder is used", true, Found::Folder, 0700, false, 0700},
        {"an open folder is refused and left as it was", true, Found::Folder, 0755, true, 0755},
        {"a folder others may write is refused", true, Found::Folder, 0777, true, 0777},
        {"a folder the owner cannot write is refused", true, Found::Folder, 0500, true, 0500},
        {"a link to a closed folder is refused", true, Found::LinkToClosedFolder, 0700, true, 0},
        {"an open folder in the account's own folder is closed", false, Found::Folder, 0755, false,
         0700},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir parent(QStringLiteral("/tmp/pipe_folder_test-XXXXXX"));
        ASSERT_TRUE(parent.isValid());
        const std::string parentPath = parent.path().toStdString();
        ASSERT_EQ(::chmod(parentPath.c_str(), row.sharedParent ? 01777 : 0700), 0);
        const std::string folder = parentPath + "/pelaxon-test";
        if (row.found == Found::Folder) {
            ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
            ASSERT_EQ(::chmod(folder.c_str(), row.foundMode), 0);
        } else if (row.found == Found::LinkToClosedFolder) {
            const std::string target = parentPath + "/elsewhere";
            ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
            ASSERT_EQ(::symlink(target.c_str(), folder.c_str()), 0);
        }

        bool refused = false;
        try {
            preparePipeFolder(QString::fromStdString(folder + "/core.sock"));
        } catch (const records::CodedFailure& failure) {
            refused = true;
            EXPECT_EQ(failure.code(), "pipe_folder_refused");
            EXPECT_NE(std::string(failure.what()).find(folder), std::string::npos);
        }

        EXPECT_EQ(refused, row.refused);
        struct stat status {};
        ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
        if (row.found != Found::LinkToClosedFolder)
            EXPECT_EQ(status.st_mode & 07777, row.mode);
        ::chmod(folder.c_str(), 0700);
    }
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
