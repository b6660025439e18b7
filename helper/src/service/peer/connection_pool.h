#pragma once

#include "helper/src/platform/native_handle.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace helper {

// Runs each admitted connection on a thread of its own, at most `limit` at a time, and drains
// them at shutdown.
class ConnectionPool final {
public:
    explicit ConnectionPool(std::size_t limit);
    // Closes what is still open and waits for every connection thread.
    ~ConnectionPool();

    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    // Waits until fewer than `limit` connections run; false when `timeout` passed first.
    [[nodiscard]] bool waitForRoom(std::chrono::milliseconds timeout);
    // Serves `socket` on a new thread and closes it afterwards. Throws std::system_error when no
    // thread can be made; the socket is then the caller's to close.
    void run(NativeSocket socket, std::function<void()> serve);

    // Set once shutdown begins: idle connections close, requests in progress finish.
    [[nodiscard]] const std::atomic<bool>& stopping() const noexcept { return m_stopping; }
    // Stops the connections, waits at most `timeout` for them to finish, then cuts the rest.
    // True when all finished in time.
    bool drain(std::chrono::milliseconds timeout);

    [[nodiscard]] std::size_t active() const;

private:
    struct Connection {
        NativeSocket socket;
        std::thread thread;
        bool finished = false;
    };

    void joinFinished();

    const std::size_t m_limit;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::list<Connection> m_connections;
    std::size_t m_active = 0;
};

} // namespace helper
