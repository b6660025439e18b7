#pragma once

#include "helper/src/platform/native_handle.h"

#include <httplib.h>

#include <array>
#include <chrono>
#include <string>

namespace helper {

// A connection as the server library's stream, which also keeps the raw bytes of the current
// request's head: the guard judges those, not the library's decoded header values.
class SocketStream final : public httplib::Stream {
public:
    explicit SocketStream(NativeSocket socket);

    // Starts capturing the head of the next request.
    void beginRequest();
    [[nodiscard]] const std::string& rawHead() const noexcept { return m_head; }
    // True when a request's bytes arrived (or are buffered) within `timeout`.
    [[nodiscard]] bool waitReadable(std::chrono::milliseconds timeout) const;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return static_cast<socket_t>(m_socket); }

private:
    void capture(const char* bytes, std::size_t size);

    NativeSocket m_socket;
    std::array<char, 4096> m_buffer{};
    std::size_t m_bufferBegin = 0;
    std::size_t m_bufferEnd = 0;
    std::string m_head;
    bool m_capturing = false;
};

} // namespace helper
