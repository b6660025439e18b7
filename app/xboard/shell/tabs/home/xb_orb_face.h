#pragma once

#include "app/xboard/view_models/xb_conn_state.h"

#include <QString>

namespace xbpanel {

enum class XbOrbViewer { SignedIn, Guest };
enum class XbOrbLabels { Inside, Below };

// The words of the orb in one state: what a screen reader announces and the title and subtitle
// the user reads, inside the orb or below it.
struct XbOrbCaptions {
    QString longLabel;
    QString title;
    QString subtitle;

    bool operator==(const XbOrbCaptions&) const = default;
};

// A guest's disconnected orb asks for a login instead of a connect: inside the orb it says
// where to tap, below it what the login brings.
[[nodiscard]] XbOrbCaptions orbCaptionsOf(XbConnState state, XbOrbViewer viewer,
                                          XbOrbLabels labels);

// The orb core's scale at `t` (0..1) of the pop that greets a connection: eased out, from 0.9
// up to 1.08 in the first 45 % and settling back to 1.0.
[[nodiscard]] double orbPopScaleAt(double t);

// Connected or connecting: the orb is drawn in the primary colour.
[[nodiscard]] inline bool orbIsActive(XbConnState state)
{
    return state == XbConnState::Connected || state == XbConnState::Connecting;
}

} // namespace xbpanel
