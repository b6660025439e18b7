#include "app/xboard/providers/subscription_triggers.h"

#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_holders.h"

#include "reactive/container.h"

#include <QElapsedTimer>

#include <optional>

namespace xbpanel {
namespace {

// Process-wide: a resume refresh runs at most once a day whichever session asks.
std::optional<QElapsedTimer>& resumeStopwatch()
{
    static std::optional<QElapsedTimer> stopwatch;
    return stopwatch;
}

} // namespace

bool isPanelSessionReady(reactive::Container& container)
{
    return container.read(bootstrapReadyProvider) &&
           container.read(authStateProvider) == AuthState::Authenticated;
}

void resetResumeClock()
{
    resumeStopwatch().reset();
}

} // namespace xbpanel
