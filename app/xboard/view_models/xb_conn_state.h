#pragma once

namespace xbpanel {

// The connection state the connect orb shows.
enum class XbConnState { Booting, Disconnected, Connecting, Connected, Paused };

// What the core client reports, as the orb needs it.
struct XbCoreRunState {
    bool bootstrapReady = false;
    bool coreConnecting = false;
    bool started = false;
    bool suspended = false;
    friend bool operator==(const XbCoreRunState&, const XbCoreRunState&) = default;
};

// Checked in this order: booting, connecting, disconnected, paused, connected. A core that
// reports connecting while nothing is started and the orb asked for nothing is shown as
// booting, so that a start the user did not ask for cannot be cancelled by a press.
[[nodiscard]] XbConnState connStateOf(const XbCoreRunState& core, bool connectRequested);

// Whether a press connects (rather than disconnects): only while the core client is stopped.
[[nodiscard]] inline bool shouldConnect(const XbCoreRunState& core)
{
    return !core.started;
}

} // namespace xbpanel
