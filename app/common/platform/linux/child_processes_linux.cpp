#include "app/common/child_processes.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace common {

namespace {

// Every thread's children: a child belongs to the thread that started it.
std::vector<pid_t> childProcesses()
{
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream list(task.path() / "children");
        pid_t pid = 0;
        while (list >> pid)
            children.push_back(pid);
    }
    return children;
}

} // namespace

void endChildProcesses(std::chrono::milliseconds limit)
{
    for (const pid_t pid : childProcesses()) {
        // Held by a descriptor, the process is the one listed even if another thread reaps it
        // meanwhile and its number goes to somebody else; waitid on the descriptor answers only
        // for a child of this process.
        const int child = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (child < 0)
            continue;
        siginfo_t state{};
        if (::waitid(P_PIDFD, static_cast<id_t>(child), &state, WEXITED | WNOHANG | WNOWAIT) == 0) {
            ::syscall(SYS_pidfd_send_signal, child, SIGKILL, nullptr, 0);
            pollfd ended{child, POLLIN, 0};
            while (::poll(&ended, 1, static_cast<int>(limit.count())) < 0 && errno == EINTR) {
            }
            while (::waitid(P_PIDFD, static_cast<id_t>(child), &state, WEXITED | WNOHANG) < 0 &&
                   errno == EINTR) {
            }
        }
        ::close(child);
    }
}

} // namespace common
