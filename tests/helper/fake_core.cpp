// A stand-in for the proxy core in the helper's tests. It takes the pipe address as its only
// argument and behaves as FAKE_CORE_MODE says: "serve" (default) writes one line and runs until
// killed, "exit:<code>" writes one line and exits, "mixed-output" writes lines with bytes that
// are not UTF-8 and exits with 3, "close-stderr" closes its standard error and runs on,
// "leave-child" starts a child that keeps standard error open and exits with 0,
// "connect-on-signal" writes "core waiting", connects to the pipe on SIGUSR1 and writes the
// path the listener it reached is bound to ("core reached <path>") and runs until killed.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

void writeError(const char* text)
{
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text, std::strlen(text));
}

std::string reachedPath(const char* pipe)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, pipe, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return std::string("nothing: ") + std::strerror(errno);
    sockaddr_un peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return std::string("an unnamed peer: ") + std::strerror(errno);
    return peer.sun_path;
}

[[noreturn]] void runForever()
{
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 64;
    const char* modeVariable = std::getenv("FAKE_CORE_MODE");
    const std::string mode = modeVariable != nullptr ? modeVariable : "serve";
    if (mode == "serve") {
        const std::string line = std::string("core listening on ") + argv[1] + "\n";
        writeError(line.c_str());
        runForever();
    }
    if (mode.starts_with("exit:")) {
        writeError("core leaving\n");
        return std::atoi(mode.c_str() + 5);
    }
    if (mode == "mixed-output") {
        writeError("first\r\n\n");
        writeError("bad \xff\xfe bytes\n");
        writeError("carriage\rinside\n");
        writeError("no newline at the end");
        return 3;
    }
    if (mode == "connect-on-signal") {
        sigset_t wake;
        ::sigemptyset(&wake);
        ::sigaddset(&wake, SIGUSR1);
        ::sigprocmask(SIG_BLOCK, &wake, nullptr);
        writeError("core waiting\n");
        int signal = 0;
        ::sigwait(&wake, &signal);
        writeError(("core reached " + reachedPath(argv[1]) + "\n").c_str());
        runForever();
    }
    if (mode == "close-stderr") {
        ::close(STDERR_FILENO);
        runForever();
    }
    if (mode == "leave-child") {
        if (::fork() == 0) {
            // Only standard error stays open, so nothing but the helper waits for this child.
            ::close(STDIN_FILENO);
            ::close(STDOUT_FILENO);
            ::setsid();
            ::sleep(5);
            return 0;
        }
        writeError("parent leaving\n");
        return 0;
    }
    return 65;
}
