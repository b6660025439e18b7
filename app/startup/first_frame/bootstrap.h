#pragma once

#include "app/settings/boot_decision.h"

#include <QCoroTask>

namespace providers {
class GlobalState;
}

namespace first_frame {

class BootstrapSteps;

// Carries the boot guard's decision from the start-up to the first frame, and runs the
// first-frame initialisation once: tray, due profile updates, the update check, start at
// sign-in, window visibility, the preferences check, the disclaimer, the boot recovery notice,
// the core start and the launch-time setup, then marks the application initialised.
class Bootstrap final {
public:
    Bootstrap(BootstrapSteps& steps, providers::GlobalState& global);

    [[nodiscard]] const settings::BootDecision& bootDecision() const { return m_bootDecision; }
    void setBootDecision(settings::BootDecision decision) { m_bootDecision = std::move(decision); }

    // init unless it completed before in this process; a failed run may be repeated.
    QCoro::Task<void> initOnce();
    QCoro::Task<void> init();

private:
    QCoro::Task<void> checkPreferences();
    // Whether start-up may go on; false once the exit is under way.
    QCoro::Task<bool> passDisclaimer();
    QCoro::Task<void> showBootRecoveryNotice();

    BootstrapSteps& m_steps;
    providers::GlobalState& m_global;
    settings::BootDecision m_bootDecision;
};

} // namespace first_frame
