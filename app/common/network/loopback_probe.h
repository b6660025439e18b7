#pragma once

#include <QCoroTask>

#include <QtGlobal>

#include <chrono>

namespace network {

// How long a connection to a local listener may take before the port counts as unserved; a
// listener on this machine answers at once, so the wait only bounds a stalled one.
inline constexpr std::chrono::milliseconds kLoopbackProbeTimeout{2000};

// Whether something accepts connections on 127.0.0.1 at the port: a refused, failed or
// timed-out connection answers false, and port 0 is never served. The connection is closed
// again at once.
[[nodiscard]] QCoro::Task<bool> isLoopbackPortServed(quint16 port);

} // namespace network
