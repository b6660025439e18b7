#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace helper {

// The one-way channel from the control handler to the server: raised by a stop control, and
// counted as raised once the handler has given up its side.
class StopSignal final {
public:
    void raise();
    void close();
    [[nodiscard]] bool isRaised() const;
    // True when raised or closed within `timeout`.
    bool waitFor(std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_raised = false;
    bool m_closed = false;
};

} // namespace helper
