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

// What a connection is doing, as far as making room for another one goes.
enum class ConnectionPhase {
    // Waiting for, or reading, a request head: nobody has shown yet that it may use the helper.
    AwaitingHead,
    // Serving a request whose head passed every check.
    Serving,
};

// One running connection's view of its place in the pool.
class ConnectionSlot {
public:
    virtual ~ConnectionSlot() = default;
    virtual void setPhase(ConnectionPhase phase) = 0;
};

// Runs each admitted connection on a thread of its own, at most `limit` at a time, and drains
// them at shutdown. When every slot is taken, the connection that has waited longest for a
// request head gives up its slot: connections that stall before showing a head cannot keep a
// checked caller out, only requests that passed every check hold a slot for long.
class ConnectionPool final {
public:
    explicit ConnectionPool(std::size_t limit);
    // Closes what is still open and waits for every connection thread.
    ~ConnectionPool();

    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    // Waits until fewer than `limit` connections run, ending the longest-waiting connection
    // still awaiting a head when all are taken; false when `timeout` passed first.
    [[nodiscard]] bool makeRoom(std::chrono::milliseconds timeout);
    // Serves `socket`, which has waited for its first head since `arrived`, on a new thread and
    // closes it afterwards. Throws std::system_error when no thread can be made; the socket is
    // then the caller's to close.
    void run(NativeSocket socket, std::chrono::steady_clock::time_point arrived,
             std::function<void(ConnectionSlot&)> serve);

    // Set once shutdown begins: idle connections close, requests in progress finish.
    [[nodiscard]] const std::atomic<bool>& stopping() const noexcept { return m_stopping; }
    // Stops the connections, waits at most `timeout` for them to finish, then cuts the rest.
    // True when all finished in time.
    bool drain(std::chrono::milliseconds timeout);

private:
    struct Connection final : ConnectionSlot {
        Connection(ConnectionPool& pool, NativeSocket socket,
                   std::chrono::steady_clock::time_point arrived)
            : pool(pool), socket(socket), phaseSince(arrived)
        {}
        void setPhase(ConnectionPhase next) override;

        ConnectionPool& pool;
        NativeSocket socket;
        std::thread thread;
        ConnectionPhase phase = ConnectionPhase::AwaitingHead;
        // From the connection's arrival until its first head, so that neither the caller
        // check's order nor a thread that starts late makes a newer connection look older.
        std::chrono::steady_clock::time_point phaseSince;
        bool evicted = false;
        bool finished = false;
    };

    void evictLongestWaiting();
    void joinFinished();

    const std::size_t m_limit;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::list<Connection> m_connections;
    std::size_t m_active = 0;
};

} // namespace helper
