/*
 * Runs a group's latency test and derives the button's text and enabled state from two things: the
 * map of running tests and the seconds left of the shared cooldown. A press enters test(), which
 * records progress, runs the hook and then stamps the end on the shared notifier. That change
 * comes back through cooldownChanged(), also in actions that started no test. From there a
 * one-second timer re-arms itself until the count is 0.
 */
#include "app/xboard/view_models/xb_group_delay_action.h"

#include "app/xboard/view_models/latency_test_rules.h"
#include "app/xboard/view_models/xb_group_test_cooldown.h"

#include "reactive/container.h"

#include <exception>
#include <memory>
#include <utility>

namespace xbpanel {

XbGroupDelayAction::XbGroupDelayAction(reactive::Container& container, XbDelayActionForm form,
                                       Hooks hooks)
    : m_container(container), m_form(form), m_hooks(std::move(hooks))
{
    m_cooldown = container.listen(xbGroupTestCooldownProvider,
                                  [this](const auto*, const auto&) { cooldownChanged(); });
    // A button built during a cooldown counts down at once.
    m_remaining = container.notifier(xbGroupTestCooldownProvider)->secondsLeft();
    restartTicker();
}

QCoro::Task<void> XbGroupDelayAction::test(std::string groupName, std::size_t nodeCount)
{
    // Judged by the cooldown as it stands now, not by m_remaining, which is only as fresh as the
    // last tick.
    const XbGroupTestPress press =
        groupTestPress(m_progress.contains(groupName), m_form == XbDelayActionForm::Header,
                       m_container.notifier(xbGroupTestCooldownProvider)->secondsLeft(), nodeCount);
    if (press != XbGroupTestPress::Run) {
        std::string message = groupTestPressMessage(press);
        if (!message.empty() && m_hooks.showToast)
            m_hooks.showToast(shortToast(std::move(message)));
        co_return;
    }
    // Entered before the first suspension, so a second press on the same group finds its test
    // running.
    setProgress(groupName, XbGroupTestProgress{0, static_cast<int>(nodeCount)});

    const auto watch = m_lifetime.watch();
    // Taken now: the container may go during the test with the screen that lent it, and the
    // notifier it hands out outlives it, ignoring the write.
    const std::shared_ptr<XbGroupTestCooldownNotifier> cooldown =
        m_container.notifier(xbGroupTestCooldownProvider);
    // A copy in the coroutine's own frame: m_hooks goes with the action, while the test may still
    // need the function object and its captures.
    const GroupTest run = m_hooks.testGroup;
    Progress progress = [this, watch, groupName](int done, int total) {
        if (watch.isAlive())
            setProgress(groupName, XbGroupTestProgress{done, total});
    };
    try {
        QCoro::Task<void> running = run(groupName, std::move(progress));
        co_await std::move(running);
    } catch (const std::exception&) {
        // The cooldown below is the only answer to a failed test.
    }
    // Stamped before the progress is removed. The other way round, the changed hook would run with
    // neither progress nor cooldown set, and the button would look ready.
    cooldown->markEnded();
    if (watch.isAlive())
        setProgress(groupName, std::nullopt);
}

std::optional<XbGroupTestProgress>
XbGroupDelayAction::progressOf(const std::string& groupName) const
{
    const auto found = m_progress.find(groupName);
    if (found == m_progress.end())
        return std::nullopt;
    return found->second;
}

bool XbGroupDelayAction::isCooling(const std::string& groupName) const
{
    // A group still testing is not cooling, even when another group's test has already started the
    // countdown.
    return !m_progress.contains(groupName) && m_remaining > 0;
}

std::string XbGroupDelayAction::label(const std::string& groupName) const
{
    // Progress wins over the countdown: a list button reads "测速中 3/12" during its test, whatever
    // m_remaining says, and "测延迟 42s" once only the cooldown is left.
    if (const auto progress = progressOf(groupName)) {
        if (m_form == XbDelayActionForm::Header)
            return "测速中";
        return "测速中 " + std::to_string(progress->done) + "/" + std::to_string(progress->total);
    }
    if (m_remaining > 0)
        return "测延迟 " + std::to_string(m_remaining) + "s";
    return "测延迟";
}

std::string XbGroupDelayAction::tooltip(const std::string& groupName) const
{
    return groupName + " · " + label(groupName);
}

// The cooldown does not disable the button: the press still reaches test(), which can answer it
// with a message.
bool XbGroupDelayAction::isEnabled(const std::string& groupName, std::size_t nodeCount) const
{
    if (nodeCount == 0)
        return false;
    return m_form == XbDelayActionForm::Header || !m_progress.contains(groupName);
}

void XbGroupDelayAction::cooldownChanged()
{
    m_remaining = m_container.notifier(xbGroupTestCooldownProvider)->secondsLeft();
    changed();
    restartTicker();
}

void XbGroupDelayAction::restartTicker()
{
    // Cancelled first, so that a cooldown restarted midway leaves one timer. At 0 none is armed
    // and the countdown stops.
    m_ticker.cancel();
    if (m_remaining != 0)
        m_ticker = m_container.timers().schedule(std::chrono::seconds(1), [this] { tick(); });
}

void XbGroupDelayAction::tick()
{
    // Read from the clock instead of subtracting one, so a late tick catches up: 3 s late, 42 is
    // followed by 38.
    m_remaining = m_container.notifier(xbGroupTestCooldownProvider)->secondsLeft();
    changed();
    restartTicker();
}

// nullopt removes the entry, so contains() on the map means that the group is being tested.
void XbGroupDelayAction::setProgress(const std::string& groupName,
                                     std::optional<XbGroupTestProgress> progress)
{
    if (progress)
        m_progress[groupName] = *progress;
    else
        m_progress.erase(groupName);
    changed();
}

void XbGroupDelayAction::changed()
{
    if (m_hooks.changed)
        m_hooks.changed();
}

} // namespace xbpanel
