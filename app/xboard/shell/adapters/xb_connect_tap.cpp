/*
 * Runs one press of the orb: lock, guard, switch, then either a latency measurement or a failure
 * toast. The coroutine can outlive the orb, so what it needs right after the wait is taken before
 * it.
 */
#include "app/xboard/shell/adapters/xb_connect_tap.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace xbpanel {

XbConnectTap::XbConnectTap(XbConnectAdapter& adapter, reactive::TimerService& timers,
                           XbConnectTapHooks hooks)
    : m_adapter(adapter), m_lock(timers), m_hooks(std::move(hooks))
{}

QCoro::Task<void> XbConnectTap::onTap()
{
    if (!m_lock.tryPress() || !m_adapter.canToggle())
        co_return;
    const bool connect = m_adapter.wantsToConnect();
    if (connect && m_hooks.checkConnectBlock && m_hooks.checkConnectBlock())
        co_return;
    // Set before the wait, so that a core seen connecting meanwhile is shown as connecting and not
    // as booting.
    m_connectRequested = connect;
    const long long generation = m_lock.beginAction();
    const auto watch = m_lifetime.watch();
    // Kept aside: a failure is logged even after the orb is gone, the one place it still shows.
    const auto debugLog = m_hooks.debugLog;
    std::optional<std::string> failure;
    try {
        co_await m_adapter.setConnected(connect);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (failure && debugLog)
        debugLog("[Xboard connection] action failed: " + *failure);
    // The lifetime is checked first, since m_lock is a member and goes with the orb; an older
    // action must not report over a newer one.
    if (!watch.isAlive() || !m_lock.isNewest(generation))
        co_return;
    if (failure)
        reportFailure(connect);
    else if (connect && m_hooks.measureHomeLatency)
        m_hooks.measureHomeLatency();
}

void XbConnectTap::reportFailure(bool connect)
{
    m_connectRequested = false;
    if (m_hooks.changed)
        m_hooks.changed();
    if (m_hooks.showToast)
        m_hooks.showToast(connect ? "连接失败，请重试；如持续失败，请联系客服。"
                                  : "断开失败，请重试；请确认 VPN 已停止。");
}

} // namespace xbpanel
