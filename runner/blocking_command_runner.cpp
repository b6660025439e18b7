/*
 * Runs an external program to its end on the calling thread and gathers its exit code and both
 * output streams. run() finds the executable with locate(), starts it with its output connected to
 * two pipes, and hands the read ends to collect(), which reads, waits and kills an overdue child.
 * run() contains no co_await, so the caller is blocked meanwhile. Failures to find or start the
 * program return the result as it was initialised.
 */
#include "runner/blocking_command_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace runner {
namespace {

// Returns an empty string when nothing executable is found. A name containing a slash is checked
// as given, without searching PATH.
std::string locate(const QString& program)
{
    const std::string name = program.toStdString();
    if (name.find('/') != std::string::npos)
        return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The bound includes size() so that the last folder ends the loop by itself: "/a::/b" gives
    // /a, an empty entry that is skipped, and /b, after which start is 7, past the size of 6.
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty()) {
            const std::string candidate = folder + '/' + name;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

long long nowMs()
{
    // The monotonic clock keeps deadlines unaffected by changes to the system time.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Output beyond this is dropped: the settings tool prints one value.
constexpr std::size_t kOutputLimit = 1 << 20;
// How long one wait for output lasts before the child's end is looked at: a grandchild that
// keeps a pipe open (a bus the tool started) must not hold the run up to its time limit.
constexpr int kPollSliceMs = 50;

// Reads what is waiting on an open pipe; closes it at its end.
void readAvailable(int& fd, QByteArray& into)
{
    while (fd >= 0) {
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            // Reading goes on past the limit, since a full pipe would block the child. The check
            // precedes the append, so the result may exceed the limit by up to 4095 bytes.
            if (std::size_t(into.size()) < kOutputLimit)
                into.append(buffer, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return;
        close(fd);
        fd = -1;
    }
}

// Collects the child's output until it ended; none when it outlived the deadline and was
// killed. Closes both pipes.
std::optional<int> collect(pid_t child, std::array<int, 2> fds, std::array<QByteArray*, 2> into,
                           long long deadline)
{
    // readAvailable() reads until EAGAIN; on a blocking pipe it would hang while the child is
    // silent.
    for (int fd : fds)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    std::optional<int> status;
    bool reapedElsewhere = false;
    while (!status && !reapedElsewhere) {
        std::array<pollfd, 2> polled{};
        int watched = 0;
        for (int fd : fds)
            if (fd >= 0)
                polled[watched++] = {fd, POLLIN, 0};
        const long long left = deadline - nowMs();
        if (left <= 0)
            break;
        // With 30 ms left this waits at most 30 ms, with 2000 left at most 50.
        if (watched > 0)
            poll(polled.data(), nfds_t(watched), int(std::min<long long>(left, kPollSliceMs)));
        for (int i = 0; i < 2; ++i)
            readAvailable(fds[i], *into[i]);
        int exited = 0;
        const pid_t reaped = waitpid(child, &exited, watched > 0 ? WNOHANG : 0);
        if (reaped == child)
            status = exited;
        // ECHILD means the exit status was already taken elsewhere. The pid may by then belong to
        // another process, so the kill below is skipped and no status is returned.
        reapedElsewhere = reaped < 0 && errno == ECHILD;
    }
    if (!status && !reapedElsewhere) {
        kill(child, SIGKILL);
        int exited = 0;
        // Reaps the killed child, which would otherwise remain a zombie.
        while (waitpid(child, &exited, 0) < 0 && errno == EINTR) {
        }
    }
    // Picks up what the child wrote between the last read and its end. A pipe still held open by a
    // grandchild is closed regardless.
    for (int i = 0; i < 2; ++i) {
        readAvailable(fds[i], *into[i]);
        if (fds[i] >= 0)
            close(fds[i]);
    }
    return status;
}

} // namespace

BlockingCommandRunner::BlockingCommandRunner(std::chrono::milliseconds timeLimit)
    : m_timeLimit(timeLimit)
{}

QCoro::Task<plugins::CommandResult> BlockingCommandRunner::run(QString program,
                                                               QStringList arguments)
{
    plugins::CommandResult result;
    const std::string executable = locate(program);
    if (executable.empty())
        co_return result;
    std::vector<std::string> texts{executable};
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    // These pointers lead into texts, which must not grow any more: a reallocation would leave
    // them dangling.
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    if (pipe2(out, O_CLOEXEC) != 0)
        co_return result;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        co_return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads its input sees the end at once instead of waiting on the parent's.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The copies at 1 and 2 stay open across exec, while the pipe's own descriptors close through
    // O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or the pipes would never report their end.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        co_return result;
    }
    const std::optional<int> status =
        collect(child, {out[0], err[0]}, {&result.standardOutput, &result.standardError},
                nowMs() + m_timeLimit.count());
    // A child killed by a signal or at the deadline counts as unfinished with code -1; one that
    // calls exit(3) gives 3.
    result.finished = status && WIFEXITED(*status);
    result.exitCode = result.finished ? WEXITSTATUS(*status) : -1;
    co_return result;
}

bool BlockingCommandRunner::isExecutablePresent(const QString& program) const
{
    return !locate(program).empty();
}

} // namespace runner
