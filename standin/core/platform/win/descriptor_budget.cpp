#include "standin/core/descriptor_budget.h"

#include <winsock2.h>

// Sockets are handles here: there is no per-process limit to raise, and no spare is needed
// to turn away the clients waiting while the system has no buffers left.
namespace standin {

namespace {

constexpr std::size_t kMaxAccepted = 256;

} // namespace

void raiseDescriptorLimit() {}

int openSpareDescriptor()
{
    return -1;
}

void closeSpareDescriptor(int) {}

AcceptedClients acceptWaitingClients(qintptr listener)
{
    AcceptedClients accepted;
    while (accepted.descriptors.size() < kMaxAccepted) {
        const SOCKET client = ::accept(SOCKET(listener), nullptr, nullptr);
        if (client != INVALID_SOCKET) {
            accepted.descriptors.push_back(qintptr(client));
            continue;
        }
        const int error = ::WSAGetLastError();
        accepted.outOfDescriptors = error == WSAEMFILE || error == WSAENOBUFS;
        break;
    }
    return accepted;
}

int shedWaitingClients(qintptr listener, int spare)
{
    for (std::size_t shed = 0; shed < kMaxAccepted; ++shed) {
        const SOCKET client = ::accept(SOCKET(listener), nullptr, nullptr);
        if (client == INVALID_SOCKET)
            break;
        ::closesocket(client);
    }
    return spare;
}

} // namespace standin
