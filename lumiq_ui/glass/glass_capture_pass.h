#pragma once

namespace lumiq {

// The number of the glass capture pass in progress, or of the last one. A glass layer stamped
// with the current number was given its backdrop by a host in this pass; any other composes its
// body without a backdrop. Hosts advance it for every pass, and when they stop capturing, so
// that the layers they stamped fall back at once. UI thread only.
[[nodiscard]] int currentGlassCapturePass();
int advanceGlassCapturePass();

} // namespace lumiq
