#pragma once

#include "helper/src/platform/native_handle.h"
#include "helper/src/service/hub/request_head.h"

#include <httplib.h>

#include <chrono>
#include <string>

namespace helper {

// A connection as the server library's stream. The helper reads each request's head itself,
// within its bounds and its deadline, before the library sees a byte of it; the library then
// parses that head again from the buffer and reads the body under the body's deadline.
class SocketStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    explicit SocketStream(NativeSocket socket);

    // Reads until the buffer holds a whole head, a bound is crossed, the peer ends the
    // connection or `deadline` passes; then tells which.
    enum class HeadResult { Complete, TooLarge, Malformed, Ended };
    [[nodiscard]] HeadResult readHead(Clock::time_point deadline);
    // The head that readHead() found complete, exactly as received.
    [[nodiscard]] std::string_view rawHead() const noexcept;
    // Reads after the head (the body) fail once `deadline` passes.
    void setBodyDeadline(Clock::time_point deadline) noexcept { m_deadline = deadline; }
    // A read of the body failed: the peer ended the connection or the deadline passed.
    [[nodiscard]] bool bodyReadFailed() const noexcept { return m_bodyReadFailed; }
    // True when bytes are buffered or arrive before `deadline`.
    [[nodiscard]] bool waitReadable(Clock::time_point deadline) const;
    // Writes all of `bytes` within the write time limit; false when that failed.
    bool writeAll(std::string_view bytes);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return static_cast<socket_t>(m_socket); }

private:
    // Appends what the socket holds; false at the end of the connection or an error.
    bool receive();

    NativeSocket m_socket;
    std::string m_buffer;
    std::size_t m_consumed = 0;
    std::size_t m_headSize = 0;
    Clock::time_point m_deadline = Clock::time_point::max();
    bool m_bodyReadFailed = false;
};

} // namespace helper
