#include "helper/src/platform/core_process.h"

#include "helper/src/platform/core_file.h"
#include "helper/src/platform/os_error.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <future>
#include <linux/close_range.h>
#include <mutex>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace helper {

namespace {

// Every core is forked from this one thread, which lives as long as the helper: the kernel
// delivers a core's parent-death signal when the thread that forked it ends, not the process.
class SpawnerThread final {
public:
    static SpawnerThread& instance()
    {
        static SpawnerThread spawner;
        return spawner;
    }

    template <typename Work>
    auto run(Work work) -> decltype(work())
    {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        {
            const std::lock_guard lock(m_mutex);
            m_queue.emplace_back([task] { (*task)(); });
        }
        m_wake.notify_one();
        return result.get();
    }

    ~SpawnerThread()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    SpawnerThread() : m_thread([this] { serve(); }) {}

    void serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            auto work = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

class FileDescriptor final {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() { reset(); }

    [[nodiscard]] int get() const noexcept { return m_fd; }
    void reset() noexcept
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
    }

private:
    int m_fd;
};

// What the child reports through its status pipe when it cannot become the core.
struct ChildFailure {
    char stage; // 'C' confinement, 'L' launch
    int error;
};

[[noreturn]] void failChild(int statusFd, char stage)
{
    const ChildFailure failure{stage, errno};
    [[maybe_unused]] const auto written = ::write(statusFd, &failure, sizeof failure);
    ::_exit(127);
}

// Runs in the forked child: only async-signal-safe calls from here on.
[[noreturn]] void becomeCore(int coreFd, int stderrFd, int statusFd, pid_t spawner,
                             const char* workingDirectory, char* const* argv)
{
    if (::setpgid(0, 0) != 0 || ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        failChild(statusFd, 'C');
    if (::getppid() != spawner) {
        errno = ESRCH;
        failChild(statusFd, 'C');
    }
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &defaultAction, nullptr);
    if (::dup2(stderrFd, STDERR_FILENO) < 0 || ::chdir(workingDirectory) != 0)
        failChild(statusFd, 'L');
    // Whatever the helper holds (sockets of other callers, the listener, files) ends at exec:
    // the core keeps its standard streams alone. The executable's own descriptor may close
    // too, since the kernel has opened the image by then.
    if (::syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC) != 0)
        failChild(statusFd, 'L');
    ::fexecve(coreFd, argv, environ);
    failChild(statusFd, 'L');
}

std::uint32_t exitCodeOf(int status)
{
    if (WIFEXITED(status))
        return static_cast<std::uint32_t>(WEXITSTATUS(status));
    return 128u + static_cast<std::uint32_t>(WTERMSIG(status));
}

void reap(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

class LinuxCoreOutput final : public CoreOutput {
public:
    LinuxCoreOutput(FileDescriptor stream, FileDescriptor exitWatch)
        : m_stream(std::move(stream)), m_exitWatch(std::move(exitWatch))
    {}

    std::size_t read(char* buffer, std::size_t size) override
    {
        for (;;) {
            pollfd watched[2] = {{m_stream.get(), POLLIN, 0}, {m_exitWatch.get(), POLLIN, 0}};
            if (::poll(watched, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                throw lastOsError();
            }
            if (watched[0].revents == 0) {
                // The core has exited and nothing is buffered; whatever still holds the pipe
                // open is not the core.
                return 0;
            }
            const ssize_t count = ::read(m_stream.get(), buffer, size);
            if (count >= 0)
                return static_cast<std::size_t>(count);
            if (errno != EINTR)
                throw lastOsError();
        }
    }

    void awaitExit() override
    {
        pollfd watched{m_exitWatch.get(), POLLIN, 0};
        while (::poll(&watched, 1, -1) < 0 && errno == EINTR) {
        }
    }

private:
    FileDescriptor m_stream;
    FileDescriptor m_exitWatch;
};

class LinuxCoreProcess final : public CoreProcess {
public:
    explicit LinuxCoreProcess(pid_t pid) : m_pid(pid) {}

    std::uint32_t pid() const override { return static_cast<std::uint32_t>(m_pid); }
    void resume() override {}

    // The core leads its own process group; the group dies with it. The pid cannot be reused
    // while the core is unreaped, and only pollExit reaps it.
    void terminate() noexcept override { ::kill(-m_pid, SIGKILL); }

    std::optional<std::uint32_t> pollExit() override
    {
        int status = 0;
        for (;;) {
            const pid_t result = ::waitpid(m_pid, &status, WNOHANG);
            if (result == m_pid)
                return exitCodeOf(status);
            if (result == 0)
                return std::nullopt;
            if (errno != EINTR)
                throw lastOsError();
        }
    }

private:
    pid_t m_pid;
};

std::pair<FileDescriptor, FileDescriptor> makePipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw CoreLaunchError(lastOsError().what(), errno);
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

} // namespace

CoreProcess::Launched CoreProcess::launch(const CoreFile& file,
                                          const std::filesystem::path& corePath,
                                          const std::string& address)
{
    std::string program = corePath.string();
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    const std::string workingDirectory = corePath.parent_path().string();

    auto [stderrRead, stderrWrite] = makePipe();
    auto [statusRead, statusWrite] = makePipe();

    const int coreFd = file.handle();
    const int stderrFd = stderrWrite.get();
    const int statusFd = statusWrite.get();
    const auto forked = SpawnerThread::instance().run([&]() -> std::pair<pid_t, int> {
        const pid_t spawner = ::getpid();
        const pid_t pid = ::fork();
        if (pid == 0)
            becomeCore(coreFd, stderrFd, statusFd, spawner, workingDirectory.c_str(), argv);
        return {pid, errno};
    });
    const pid_t pid = forked.first;
    if (pid < 0)
        throw CoreLaunchError(OsError(forked.second).what(), forked.second);
    stderrWrite.reset();
    statusWrite.reset();

    ChildFailure failure{};
    ssize_t reported = 0;
    while ((reported = ::read(statusRead.get(), &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    if (reported == static_cast<ssize_t>(sizeof failure)) {
        reap(pid);
        if (failure.stage == 'C')
            throw CoreConfinementError(OsError(failure.error).what());
        throw CoreLaunchError(OsError(failure.error).what(), failure.error);
    }

    FileDescriptor exitWatch(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    if (exitWatch.get() < 0) {
        const OsError error = lastOsError();
        ::kill(-pid, SIGKILL);
        reap(pid);
        throw CoreConfinementError(error.what());
    }
    return {std::make_unique<LinuxCoreProcess>(pid),
            std::make_unique<LinuxCoreOutput>(std::move(stderrRead), std::move(exitWatch))};
}

} // namespace helper
