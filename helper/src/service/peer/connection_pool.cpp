#include "helper/src/service/peer/connection_pool.h"

#include "helper/src/platform/listener_socket.h"

namespace helper {

void ConnectionPool::Connection::setPhase(ConnectionPhase next)
{
    const std::lock_guard lock(pool.m_mutex);
    phase = next;
    phaseSince = std::chrono::steady_clock::now();
}

ConnectionPool::ConnectionPool(std::size_t limit) : m_limit(limit) {}

ConnectionPool::~ConnectionPool()
{
    drain(std::chrono::milliseconds(0));
    std::unique_lock lock(m_mutex);
    for (auto& connection : m_connections) {
        lock.unlock();
        connection.thread.join();
        lock.lock();
    }
}

bool ConnectionPool::makeRoom(std::chrono::milliseconds timeout)
{
    evictLongestWaiting();
    std::unique_lock lock(m_mutex);
    const bool room = m_changed.wait_for(lock, timeout, [this] { return m_active < m_limit; });
    lock.unlock();
    joinFinished();
    return room;
}

void ConnectionPool::evictLongestWaiting()
{
    const std::lock_guard lock(m_mutex);
    std::size_t leaving = 0;
    Connection* longest = nullptr;
    for (auto& connection : m_connections) {
        if (connection.finished)
            continue;
        if (connection.evicted) {
            ++leaving;
            continue;
        }
        if (connection.phase == ConnectionPhase::AwaitingHead &&
            (longest == nullptr || connection.phaseSince < longest->phaseSince))
            longest = &connection;
    }
    // One eviction is enough for one new connection; another is already on its way out.
    if (m_active - leaving < m_limit || longest == nullptr)
        return;
    longest->evicted = true;
    shutdownSocket(longest->socket);
}

void ConnectionPool::run(NativeSocket socket, std::chrono::steady_clock::time_point arrived,
                         std::function<void(ConnectionSlot&)> serve)
{
    const std::lock_guard lock(m_mutex);
    auto& connection = m_connections.emplace_back(*this, socket, arrived);
    try {
        connection.thread = std::thread([this, &connection, serve = std::move(serve)] {
            serve(connection);
            {
                const std::lock_guard lock(m_mutex);
                shutdownSocket(connection.socket);
                closeSocket(connection.socket);
                connection.finished = true;
                --m_active;
            }
            m_changed.notify_all();
        });
    } catch (...) {
        m_connections.pop_back();
        throw;
    }
    ++m_active;
}

bool ConnectionPool::drain(std::chrono::milliseconds timeout)
{
    m_stopping = true;
    std::unique_lock lock(m_mutex);
    if (m_changed.wait_for(lock, timeout, [this] { return m_active == 0; }))
        return true;
    // Unblocks the reads and writes of whatever is left; a start or stop in progress still
    // finishes its work, only its reply is lost.
    for (const auto& connection : m_connections) {
        if (!connection.finished)
            shutdownSocket(connection.socket);
    }
    return false;
}

void ConnectionPool::joinFinished()
{
    std::list<Connection> finished;
    {
        const std::lock_guard lock(m_mutex);
        for (auto it = m_connections.begin(); it != m_connections.end();) {
            const auto next = std::next(it);
            if (it->finished)
                finished.splice(finished.end(), m_connections, it);
            it = next;
        }
    }
    for (auto& connection : finished)
        connection.thread.join();
}

} // namespace helper
