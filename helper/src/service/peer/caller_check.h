#pragma once

#include "helper/src/platform/native_handle.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace helper {

class HelperLog;

// Admits a connection only when the process at its client end runs as the owner account. The
// check runs on a thread of its own, so the accept loop never waits for it; connections wait
// for it in a bounded queue, newest checked first, whose oldest entry is closed when it
// overflows. The first refusal of
// the service's life is logged; later ones are not, so a hostile local account cannot flood the
// log.
class CallerCheck final {
public:
    // When a connection was submitted: its place in the order of arrival, which the check's
    // newest-first order does not keep.
    using Arrival = std::chrono::steady_clock::time_point;
    using Admitted = std::function<void(NativeSocket, Arrival)>;

    // `admitted` takes over each admitted socket; refused ones are closed.
    CallerCheck(std::string ownerSid, HelperLog& log, Admitted admitted);
    // Closes the sockets still waiting and ends the thread.
    ~CallerCheck();

    CallerCheck(const CallerCheck&) = delete;
    CallerCheck& operator=(const CallerCheck&) = delete;

    // Queues `socket` for the check; the check owns it from here on.
    void submit(NativeSocket socket);

private:
    [[nodiscard]] bool admit(NativeSocket socket);
    void run();

    std::string m_ownerSid;
    HelperLog& m_log;
    struct Waiting {
        NativeSocket socket;
        Arrival arrived;
    };

    Admitted m_admitted;
    std::atomic<bool> m_refusedBefore{false};
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<Waiting> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace helper
