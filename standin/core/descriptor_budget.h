#pragma once

#include <QtGlobal>

#include <vector>

namespace standin {

// The process's descriptors: each relayed connection holds six (two sockets, two pipes).
// Raises the soft limit to the hard one.
void raiseDescriptorLimit();

// A descriptor held in reserve for when the process runs out: answers it, or -1.
[[nodiscard]] int openSpareDescriptor();
void closeSpareDescriptor(int spare);
struct AcceptedClients {
    std::vector<qintptr> descriptors;
    // The process (or the system) has no descriptor left for the next client.
    bool outOfDescriptors = false;
};
// Accepts the clients waiting on a non-blocking listener, a bounded number at a time.
[[nodiscard]] AcceptedClients acceptWaitingClients(qintptr listener);
// Frees the spare, accepts and closes every client waiting on listener, and takes a fresh
// spare; answers it.
[[nodiscard]] int shedWaitingClients(qintptr listener, int spare);

} // namespace standin
