#pragma once

namespace reactive {
class Container;
}

namespace xbpanel {

// Start-up is done and the user is signed in: the moment panel refreshes may run.
[[nodiscard]] bool isPanelSessionReady(reactive::Container& container);

// Forgets when the last resume refresh ran, so that the next resume refreshes at once.
void resetResumeClock();

} // namespace xbpanel
