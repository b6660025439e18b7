#include "helper/src/platform/service_host.h"

#include "helper/src/platform/executable_path.h"
#include "helper/src/platform/linux/service_root.h"
#include "helper/src/platform/linux/service_status_file.h"
#include "helper/src/platform/os_error.h"
#include "helper/src/platform/owner_key.h"
#include "helper/src/platform/process_owner.h"
#include "helper/src/service/helper_error.h"
#include "helper/src/service/windows/service_status.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace helper {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kServiceWait = std::chrono::seconds(10);
constexpr auto kServicePollInterval = std::chrono::milliseconds(100);

// SIGTERM stands in for the STOP control; SIGINT does the same for a console run. A stop that
// arrives before the handler is registered is held for it rather than lost.
class LinuxServiceControl final : public ServiceControlPort {
public:
    bool registerHandler(ControlHandler handler) override
    {
        const std::lock_guard lock(m_mutex);
        m_handler = std::move(handler);
        if (std::exchange(m_stopPending, false))
            m_handler(kControlStop);
        return true;
    }

    bool reportStatus(const ServiceStatus& status) override
    {
        try {
            writeServiceStatus({status.state, status.win32ExitCode, ::getpid()});
            return true;
        } catch (const OsError&) {
            return false;
        }
    }

    void deliverStop()
    {
        const std::lock_guard lock(m_mutex);
        if (m_handler)
            m_handler(kControlStop);
        else
            m_stopPending = true;
    }

private:
    std::mutex m_mutex;
    ControlHandler m_handler;
    bool m_stopPending = false;
};

sigset_t controlSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGUSR1);
    return signals;
}

template <typename Step>
auto withCause(const std::string& message, Step step)
{
    try {
        return step();
    } catch (const HelperError&) {
        throw;
    } catch (const std::exception& error) {
        throw HelperError::withCause(message, error);
    }
}

std::filesystem::path recordPath(const std::filesystem::path& root)
{
    return root / "service";
}

// The root holds what the service trusts (its record, its port), so only an administrator may
// write it.
void openServiceRoot(const std::filesystem::path& root)
{
    if (::mkdir(root.c_str(), 0755) != 0 && errno != EEXIST)
        throw lastOsError();
    struct stat status {};
    if (::stat(root.c_str(), &status) != 0)
        throw lastOsError();
    if ((status.st_uid != 0 && status.st_uid != ::geteuid()) ||
        (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        throw std::runtime_error("the service root can be changed by non-administrators: " +
                                 root.string());
}

std::optional<std::filesystem::path> recordedExecutable(const std::filesystem::path& root)
{
    std::ifstream record(recordPath(root));
    std::string executable;
    if (!std::getline(record, executable) || executable.empty())
        return std::nullopt;
    return executable;
}

// Only a process still running the recorded executable is the service: a pid in a stale status
// may belong to anyone by now.
bool isServiceProcess(pid_t pid, const std::optional<std::filesystem::path>& executable)
{
    if (pid <= 0 || !executable)
        return false;
    std::error_code error;
    const auto running =
        std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    return !error && running == *executable;
}

void removeFile(const std::filesystem::path& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw lastOsError();
}

void removeService(const std::filesystem::path& root)
{
    const auto executable = recordedExecutable(root);
    const auto start = Clock::now();
    bool signalled = false;
    for (;;) {
        const auto status = readServiceStatus();
        if (!status || status->state == ServiceState::Stopped ||
            !isServiceProcess(status->pid, executable))
            break;
        if (!signalled && status->state != ServiceState::StopPending) {
            if (::kill(status->pid, SIGTERM) != 0 && errno != ESRCH)
                throw HelperError::withCause("stop helper service", lastOsError());
            signalled = true;
        }
        if (Clock::now() - start >= kServiceWait)
            throw HelperError("timed out waiting for helper service to stop from " +
                              std::string(serviceStateName(status->state)));
        std::this_thread::sleep_for(kServicePollInterval);
    }
    withCause("delete helper service", [&] {
        removeFile(recordPath(root));
        removeFile(serviceStatusPath());
        removeOwnerKey();
    });
}

// Starts the daemon detached from the installer's session; an exec failure comes back through a
// pipe that closes on a successful exec.
void startDaemon(const std::filesystem::path& executable, const std::string& ownerSid)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        throw lastOsError();
    std::string program = executable.string();
    std::string option = "--owner-sid";
    std::string owner = ownerSid;
    char* argv[] = {program.data(), option.data(), owner.data(), nullptr};

    const pid_t child = ::fork();
    if (child < 0) {
        const OsError error = lastOsError();
        ::close(report[0]);
        ::close(report[1]);
        throw error;
    }
    if (child == 0) {
        ::setsid();
        if (::fork() == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::syscall(SYS_close_range, 3u, ~0u, 0u);
            ::chdir("/");
            ::execv(program.c_str(), argv);
            const int error = errno;
            [[maybe_unused]] const auto written = ::write(report[1], &error, sizeof error);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    int execError = 0;
    const auto reported = ::read(report[0], &execError, sizeof execError);
    ::close(report[0]);
    if (reported == static_cast<ssize_t>(sizeof execError))
        throw OsError(execError);
}

void waitUntilRunning()
{
    const auto start = Clock::now();
    for (;;) {
        const auto status = readServiceStatus();
        const ServiceState state = status ? status->state : ServiceState::StartPending;
        if (state == ServiceState::Running)
            return;
        if (state == ServiceState::Stopped)
            throw HelperError("helper service stopped during startup");
        if (Clock::now() - start >= kServiceWait)
            throw HelperError("timed out waiting for helper service to run from " +
                              std::string(serviceStateName(state)));
        std::this_thread::sleep_for(kServicePollInterval);
    }
}

} // namespace

void runServiceDispatcher(const std::function<void(ServiceControlPort&)>& serviceMain)
{
    // Blocked before any thread exists, so every thread leaves the control signals to the one
    // thread that waits for them.
    const sigset_t signals = controlSignals();
    if (const int error = ::pthread_sigmask(SIG_BLOCK, &signals, nullptr); error != 0)
        throw OsError(error);

    LinuxServiceControl control;
    std::atomic<bool> finished{false};
    std::thread controls([&] {
        while (!finished) {
            int signal = 0;
            if (::sigwait(&signals, &signal) == 0 && (signal == SIGTERM || signal == SIGINT))
                control.deliverStop();
        }
    });
    serviceMain(control);
    finished = true;
    ::pthread_kill(controls.native_handle(), SIGUSR1);
    controls.join();
}

void dropInheritedDescriptors() noexcept
{
    ::syscall(SYS_close_range, 3u, ~0u, 0u);
}

void installService(std::uint32_t ownerPid)
{
    const std::string ownerSid =
        withCause("read the account of process " + std::to_string(ownerPid),
                  [&] { return processOwnerSid(ownerPid); });
    const auto root = serviceRoot();
    withCause("open helper service root", [&] { openServiceRoot(root); });
    removeService(root);
    const auto executable =
        withCause("resolve helper executable path", [] { return ownExecutablePath(); });
    withCause("create helper service", [&] {
        writeFileAtomically(recordPath(root), executable.string() + "\n" + ownerSid + "\n");
        createOwnerKey(ownerSid);
    });
    withCause("start helper service", [&] { startDaemon(executable, ownerSid); });
    waitUntilRunning();
}

void uninstallService()
{
    const auto root = serviceRoot();
    withCause("open existing helper service", [&] {
        if (::access(root.c_str(), W_OK) != 0 && errno != ENOENT)
            throw lastOsError();
    });
    removeService(root);
}

} // namespace helper
