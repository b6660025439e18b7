#pragma once

#include "app/xboard/shell/adapters/xb_connect_adapter.h"
#include "app/xboard/shell/adapters/xb_connect_block.h"
#include "app/xboard/view_models/xb_press_lock.h"

#include "reactive/lifetime_token.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>

namespace xbpanel {

struct XbConnectTapHooks {
    // The Home tab's guard; it shows its own toast when it refuses.
    std::function<std::optional<XbConnectBlock>()> checkConnectBlock;
    std::function<void(const std::string&)> showToast;
    // Starts measuring the node in use for the Home tab, without waiting for it.
    std::function<void()> measureHomeLatency;
    std::function<void(const std::string&)> debugLog;
    // The orb's look depends on connectRequested().
    std::function<void()> changed;
};

// What a press of the connect orb does. Owned by the orb: once it is gone, late results of
// its actions touch nothing.
class XbConnectTap final {
public:
    XbConnectTap(XbConnectAdapter& adapter, reactive::TimerService& timers,
                 XbConnectTapHooks hooks);

    QCoro::Task<void> onTap();
    // The orb's last action was a connect that has not failed.
    [[nodiscard]] bool connectRequested() const { return m_connectRequested; }
    [[nodiscard]] XbConnState shownState() const
    {
        return m_adapter.shownState(m_connectRequested);
    }

private:
    void reportFailure(bool connect);

    XbConnectAdapter& m_adapter;
    XbPressLock m_lock;
    XbConnectTapHooks m_hooks;
    bool m_connectRequested = false;
    reactive::LifetimeToken m_lifetime;
};

} // namespace xbpanel
