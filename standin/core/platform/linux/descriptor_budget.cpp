#include "standin/core/descriptor_budget.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace standin {

namespace {

constexpr int kMaxShed = 1024;
// Per wake-up, so that a flood of clients cannot keep the event loop here.
constexpr std::size_t kMaxAccepted = 256;

} // namespace

void raiseDescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max)
        return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

int openSpareDescriptor()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void closeSpareDescriptor(int spare)
{
    if (spare >= 0)
        ::close(spare);
}

AcceptedClients acceptWaitingClients(qintptr listener)
{
    AcceptedClients accepted;
    while (accepted.descriptors.size() < kMaxAccepted) {
        const int client = ::accept4(int(listener), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client >= 0) {
            accepted.descriptors.push_back(client);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        accepted.outOfDescriptors =
            errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
        break;
    }
    return accepted;
}

int shedWaitingClients(qintptr listener, int spare)
{
    closeSpareDescriptor(spare);
    for (int shed = 0; shed < kMaxShed; ++shed) {
        const int client = ::accept4(int(listener), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            break;
        ::close(client);
    }
    return openSpareDescriptor();
}

} // namespace standin
