// Stands in for a hostile local account: holds <count> loopback connections open (to a listener
// of its own, so that the system's connection table is large) and, until it is killed, keeps
// opening connections to the helper at 127.0.0.1:<helper port>. Writes "ready\n" to standard
// output once all connections are held. The helper's tests run it under another account. The
// stream of connections to the helper is paced (about a thousand a second): enough to keep the
// caller check busy, short of filling the helper's listen backlog, which no program can defend.
#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

int connectLoopback(unsigned short port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const int count = std::atoi(argv[1]);
    const auto helperPort = static_cast<unsigned short>(std::atoi(argv[2]));
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 4096) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 2;
    std::vector<int> held;
    for (int i = 0; i < count; ++i) {
        const int client = connectLoopback(ntohs(address.sin_port));
        const int server = ::accept(listener, nullptr, nullptr);
        if (client < 0 || server < 0)
            return 2;
        held.push_back(client);
        held.push_back(server);
    }
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        const int fd = connectLoopback(helperPort);
        if (fd >= 0)
            ::close(fd);
        ::usleep(1000);
    }
}
