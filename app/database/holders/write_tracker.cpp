/*
 * Counts the writes in flight and holds back one read-back until the count returns to zero.
 */
#include "app/database/holders/write_tracker.h"

#include <cassert>

namespace database {

void WriteTracker::end()
{
    assert(m_inFlight > 0);
    --m_inFlight;
    if (m_inFlight == 0 && m_stale) {
        // Cleared before the callback, so a write that begins and fails inside it can set the flag
        // anew.
        m_stale = false;
        m_reread();
    }
}

bool WriteTracker::acceptStreamValue()
{
    if (m_inFlight != 0) {
        m_stale = true;
        return false;
    }
    return true;
}

} // namespace database
