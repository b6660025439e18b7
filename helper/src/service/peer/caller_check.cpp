#include "helper/src/service/peer/caller_check.h"

#include "helper/src/platform/caller_identity.h"
#include "helper/src/platform/listener_socket.h"
#include "helper/src/service/hub/helper_log.h"
#include "helper/src/service/hub/request_head.h"

namespace helper {

namespace {

// Far more than the owner's client ever opens at once; a flood beyond it loses its oldest.
constexpr std::size_t kMaxWaiting = 1024;

} // namespace

CallerCheck::CallerCheck(std::string ownerSid, HelperLog& log, Admitted admitted)
    : m_ownerSid(std::move(ownerSid)), m_log(log), m_admitted(std::move(admitted)),
      m_thread([this] { run(); })
{}

CallerCheck::~CallerCheck()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_queued.notify_one();
    m_thread.join();
    for (const Waiting& waiting : m_queue)
        closeSocket(waiting.socket);
}

void CallerCheck::submit(NativeSocket socket)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_queue.size() == kMaxWaiting) {
            closeSocket(m_queue.front().socket);
            m_queue.pop_front();
        }
        m_queue.push_back({socket, std::chrono::steady_clock::now()});
    }
    m_queued.notify_one();
}

void CallerCheck::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_queued.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;
        // Newest first: under a flood of connections the one that just arrived, the owner's
        // included, is checked at once, and the flood's oldest are what overflow drops.
        const Waiting waiting = m_queue.back();
        m_queue.pop_back();
        lock.unlock();
        if (admit(waiting.socket))
            m_admitted(waiting.socket, waiting.arrived);
        else
            closeSocket(waiting.socket);
        lock.lock();
    }
}

bool CallerCheck::admit(NativeSocket socket)
{
    const auto clientSid = connectionClientSid(socket);
    if (clientSid && equalsIgnoringAsciiCase(*clientSid, m_ownerSid))
        return true;
    if (!m_refusedBefore.exchange(true))
        m_log.push("Helper refused a connection from an account other than its owner");
    return false;
}

} // namespace helper
