#pragma once

#include "helper/src/platform/native_handle.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace helper {

// The helper's listening socket on 127.0.0.1 at a port the system chooses, never inherited by
// a child (the core included).
class ListenerSocket final {
public:
    // Throws OsError.
    [[nodiscard]] static ListenerSocket bindLoopback();

    ListenerSocket(ListenerSocket&& other) noexcept;
    ListenerSocket& operator=(ListenerSocket&&) = delete;
    ~ListenerSocket();

    // The bound port. Throws OsError.
    [[nodiscard]] std::uint16_t port() const;
    // The next connection, in blocking mode, or nothing when none arrived within `timeout`.
    // Throws OsError on an accept error.
    [[nodiscard]] std::optional<NativeSocket> accept(std::chrono::milliseconds timeout);

private:
    explicit ListenerSocket(NativeSocket socket) : m_socket(socket) {}

    NativeSocket m_socket;
};

void closeSocket(NativeSocket socket) noexcept;
// Ends both directions so that a thread blocked on the socket returns.
void shutdownSocket(NativeSocket socket) noexcept;

} // namespace helper
