#pragma once

#include <functional>

namespace database {

// The writes of one holder that have started and not ended. While any is in flight, values of
// the holder's watched query are dropped (they may show the table between two writes of an
// edit); when the last write ends and a value was dropped, one read-back shows the rows as
// stored. Main thread only.
class WriteTracker final {
public:
    explicit WriteTracker(std::function<void()> reread) : m_reread(std::move(reread)) {}

    void begin() { ++m_inFlight; }
    // Ends one write; asks for the read-back when it was the last and a value was dropped.
    void end();
    // A write failed: whatever the state shows may differ from the rows, so the last write's
    // end reads them back. Only while a write is in flight.
    void markStale() { m_stale = true; }
    // Whether a value the watched query just produced may be shown; marks it dropped if not.
    [[nodiscard]] bool acceptStreamValue();

    [[nodiscard]] int inFlight() const { return m_inFlight; }
    [[nodiscard]] bool isStale() const { return m_stale; }

private:
    std::function<void()> m_reread;
    int m_inFlight = 0;
    // Only ever set while m_inFlight > 0, and cleared when it returns to 0.
    bool m_stale = false;
};

} // namespace database
